/*
 * Collects which card fields to set for a selection, shows live how many cards that would change,
 * and hands the choice to a BulkChange. LoadTheForm creates the BulkChange before the window,
 * because the constructor already counts through it. Every control change runs updateCount, which
 * rebuilds edits(), checks the list with BulkChange::refusal and only then asks changing(). On
 * acceptance the same edits() list is applied.
 */
#include "bulkchange/frmChangeCards.h"

#include "bulkchange/BulkChange.h"
#include "data/AmountBounds.h"
#include "data/AppError.h"
#include "data/ComboCatalogue.h"
#include "data/Currency.h"
#include "data/Database.h"
#include "shell/ErrorBox.h"
#include "shell/ModalDialog.h"
#include "shell/OkCancelButtons.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

frmChangeCards::frmChangeCards(Database& db, BulkChange& change, int selected, QWidget* parent)
    : QDialog(parent), m_change(change), m_selected(selected) {
    setObjectName(QStringLiteral("frmChangeCards"));
    setWindowTitle(caption());
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(tr("Set these fields of the %L1 selected cards; the "
                                "others stay as each card has them:")
                                 .arg(selected),
                             this);
    intro->setObjectName(QStringLiteral("lblSelected"));
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto* form = new QFormLayout;
    // The codes 3, 4 and 10 here, and 1 and 2 for Set and Border, are the comboCode of the same
    // fields in BulkField::all.
    m_type = lookupBox(db, QStringLiteral("cmbType"), 3);
    m_rarity = lookupBox(db, QStringLiteral("cmbRarity"), 4);
    m_affiliation = lookupBox(db, QStringLiteral("cmbAffiliation"), 10);
    m_affiliation->setToolTip(tr("The first affiliation of personnel and ship cards"));
    m_notes = new QComboBox(this);
    m_notes->setObjectName(QStringLiteral("cmbNotes"));
    // The box is editable so that its first entry can read "(unchanged)"; any other text, empty
    // included, becomes a SetTo edit.
    m_notes->setEditable(true);
    m_notes->addItem(unchangedText());
    m_notes->setToolTip(tr("Type the notes every selected card gets"));
    form->addRow(tr("&Type:"), m_type);
    form->addRow(tr("&Rarity:"), m_rarity);
    form->addRow(tr("&Affiliation:"), m_affiliation);
    form->addRow(tr("&Notes:"), m_notes);
    addSlotRows(form, db);
    layout->addLayout(form);

    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("lblChanging"));
    m_count->setWordWrap(true);
    layout->addWidget(m_count);
    auto* buttons = new OkCancelButtons(this);
    m_ok = buttons->okButton();
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(buttons);

    // These are connected only after addSlotRows, which creates the slot controls; connected
    // earlier, those pointers would still be null.
    for (QComboBox* box :
         {m_type, m_rarity, m_affiliation, m_notes, m_slot, m_set, m_border, m_copiesHow})
        connect(box, &QComboBox::currentTextChanged, this, &frmChangeCards::updateCount);
    connect(m_copies, &QSpinBox::valueChanged, this, &frmChangeCards::updateCount);
    connect(m_value, &QLineEdit::textChanged, this, &frmChangeCards::updateCount);
    connect(m_copiesHow, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_copies->setEnabled(index > 0); });
    // The box starts disabled because currentIndexChanged fires only on a change, and index 0
    // "(unchanged)" needs no number.
    m_copies->setEnabled(false);
    updateCount();
}

QComboBox* frmChangeCards::lookupBox(Database& db, const QString& name, int comboCode) {
    auto* box = new QComboBox(this);
    box->setObjectName(name);
    box->addItem(unchangedText());
    // An unknown code leaves only "(unchanged)"; with naFirst set, N/A comes before the database's
    // texts.
    if (const ComboList* list = ComboCatalogue::byCode(comboCode)) {
        if (list->naFirst)
            box->addItem(QStringLiteral("N/A"));
        box->addItems(db.texts(list->query()));
    }
    box->setMaxVisibleItems(20);
    return box;
}

void frmChangeCards::addSlotRows(QFormLayout* form, Database& db) {
    m_slot = new QComboBox(this);
    m_slot->setObjectName(QStringLiteral("cmbSlot"));
    m_slot->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    m_slot->setToolTip(tr("Which of the three owned-copies slots the fields below "
                          "change"));
    form->addRow(tr("S&lot:"), m_slot);
    m_set = lookupBox(db, QStringLiteral("cmbSet"), 1);
    m_border = lookupBox(db, QStringLiteral("cmbBorder"), 2);
    form->addRow(tr("&Set:"), m_set);
    form->addRow(tr("&Border:"), m_border);

    m_copiesHow = new QComboBox(this);
    m_copiesHow->setObjectName(QStringLiteral("cmbCopiesHow"));
    // The order matters, because edits() maps index 1, 2 and 3 to SetTo, Add and Subtract.
    m_copiesHow->addItems({unchangedText(), tr("set to"), tr("add"), tr("take away")});
    m_copies = new QSpinBox(this);
    m_copies->setObjectName(QStringLiteral("spnCopies"));
    // The spin box by itself stops counts below 0 or above AmountBounds::maxCount.
    m_copies->setRange(0, int(AmountBounds::maxCount));
    auto* copiesNumber = new QLabel(tr("N&umber:"), this);
    copiesNumber->setBuddy(m_copies);
    auto* copiesRow = new QHBoxLayout;
    copiesRow->addWidget(m_copiesHow);
    copiesRow->addWidget(copiesNumber);
    copiesRow->addWidget(m_copies, 1);
    auto* copiesLabel = new QLabel(tr("&Copies:"), this);
    copiesLabel->setBuddy(m_copiesHow);
    form->addRow(copiesLabel, copiesRow);

    m_value = new QLineEdit(this);
    m_value->setObjectName(QStringLiteral("txtValue"));
    m_value->setPlaceholderText(unchangedText());
    m_value->setToolTip(tr("The value of one copy in %1, a number such as 1.50; empty "
                           "leaves each card's own")
                            .arg(Currency::stored(db).symbol()));
    form->addRow(tr("&Value:"), m_value);
}

// Field strings must equal BulkField labels. General fields use slot 1, while Set, Border, Copies
// and Value use the chosen slot (index + 1, so 1..3). For example, "add" with 5 in slot 2 gives
// {Copies, 2, Add, "5"}. Value is trimmed, and blank or spaces-only text gives no edit.
QList<BulkEdit> frmChangeCards::edits() const {
    QList<BulkEdit> edits;
    const auto chosen = [&](QComboBox* box, const QString& field, int slot = 1) {
        if (box->currentText() != unchangedText())
            edits << BulkEdit{field, slot, BulkEdit::Operation::SetTo, box->currentText()};
    };
    chosen(m_type, QStringLiteral("Type"));
    chosen(m_rarity, QStringLiteral("Rarity"));
    chosen(m_affiliation, QStringLiteral("Affiliation"));
    chosen(m_notes, QStringLiteral("Notes"));
    const int slot = m_slot->currentIndex() + 1;
    chosen(m_set, QStringLiteral("Set"), slot);
    chosen(m_border, QStringLiteral("Border"), slot);
    if (const int how = m_copiesHow->currentIndex(); how > 0) {
        const BulkEdit::Operation operation = how == 1   ? BulkEdit::Operation::SetTo
                                              : how == 2 ? BulkEdit::Operation::Add
                                                         : BulkEdit::Operation::Subtract;
        edits << BulkEdit{QStringLiteral("Copies"), slot, operation,
                          QString::number(m_copies->value())};
    }
    if (!m_value->text().trimmed().isEmpty())
        edits << BulkEdit{QStringLiteral("Value"), slot, BulkEdit::Operation::SetTo,
                          m_value->text().trimmed()};
    return edits;
}

void frmChangeCards::updateCount() {
    const QList<BulkEdit> chosen = edits();
    const QString refusal = BulkChange::refusal(chosen);
    int changing = 0;
    // changing() runs only for a non-empty, accepted list, so refused or empty choices never query
    // the database; a database error shows its description and turns OK off.
    if (refusal.isEmpty() && !chosen.isEmpty()) {
        try {
            changing = m_change.changing(chosen);
        } catch (const AppError& error) {
            m_count->setText(error.description());
            m_ok->setEnabled(false);
            return;
        }
    }
    m_count->setText(!refusal.isEmpty() ? refusal
                     : chosen.isEmpty() ? tr("Choose the fields to change.")
                                        : tr("%L1 of the %L2 selected cards will "
                                             "change.")
                                              .arg(changing)
                                              .arg(m_selected));
    // When changing is 0, for example "0 of the 12", OK stays off, as it also does for a refusal.
    m_ok->setEnabled(refusal.isEmpty() && changing > 0);
}

int frmChangeCards::LoadTheForm(QWidget* parent, Database& db, const QStringList& cards) {
    try {
        // The BulkChange stays on the stack through the modal loop and apply, so its table of
        // cards lasts as long as the window. Any AppError raised in this block, such as from
        // creating it or from apply, is shown and 0 is returned.
        BulkChange change(db, cards);
        frmChangeCards window(db, change, int(cards.size()), parent);
        // Cancel returns before apply, so no card changes.
        if (ModalDialog::exec(window) != QDialog::Accepted)
            return 0;
        // edits() is read from the accepted window, so the applied list matches the one last
        // counted.
        return change.apply(window.edits());
    } catch (const AppError& error) {
        ErrorBox::showInModule(parent, error, QStringLiteral("ChangeSelectedCards"));
        return 0;
    }
}

QString frmChangeCards::caption() {
    return tr("Change Selected Cards");
}

QString frmChangeCards::unchangedText() {
    return tr("(unchanged)");
}
