/*
 * Builds and drives a dialog that steps through the cards of a chosen set one card at a time, with
 * up to slotCount amount boxes per card. The constructor builds every control, puts the window in
 * its idle state and fills the set chooser. Start asks QuickEntryRun for the set's cards in the
 * chosen order, and Next hands the typed texts of all slots to the run, which stores them or names
 * a refused slot. Back and Stop only move or end the run. The names of stored cards collect in
 * m_storedCards and are emitted once through CollectionEvents when the dialog finishes.
 */
#include "quickentry/frmQuickEntry.h"

#include "data/AppError.h"
#include "data/Currency.h"
#include "quickentry/AmountBox.h"
#include "quickentry/QuickAmount.h"
#include "shell/AppVersion.h"
#include "shell/CollectionEvents.h"
#include "shell/ErrorBox.h"
#include "shell/MessageBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <utility>

namespace {
constexpr int dropDownWidth = 200;

// The parent takes ownership, so no label made here is deleted by hand.
QLabel* label(QWidget* parent, const QString& name, const QString& text = {}) {
    auto* result = new QLabel(text, parent);
    result->setObjectName(name);
    return result;
}

// Hidden slots keep their room, so the window does not jump from card to card.
void keepRoomWhenHidden(QWidget* widget) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

// Works on a copy: a 10 point font with factor 1.5 comes back as 15 points.
QFont withPointSize(QFont font, double factor, bool bold) {
    font.setPointSizeF(font.pointSizeF() * factor);
    font.setBold(bold);
    return font;
}
} // namespace

// The mode is held by reference, so it must outlive the dialog; the controls must exist before
// setRunning, which enables, disables and hides them.
frmQuickEntry::frmQuickEntry(const QuickEntryMode& mode, Database& db, CollectionEvents& events,
                             QWidget* parent)
    : QDialog(parent), m_mode(mode), m_db(db), m_events(events) {
    setObjectName(mode.windowName);
    setWindowTitle(mode.caption);
    createControls();
    setRunning(false);
    m_status->setText(tr("Choose a card set and press Start."));
    loadSets();
}

void frmQuickEntry::createControls() {
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(createChooserRow());
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    layout->addWidget(line);
    layout->addLayout(createCardArea());
    layout->addLayout(createSlotRows());
    layout->addStretch();
    layout->addLayout(createButtonRow());

    // The amounts first, then the buttons that act on them; hidden boxes are skipped.
    QWidget* previous = m_chooser;
    for (QWidget* next : std::initializer_list<QWidget*>{
             m_sort[0], m_sort[1], m_start, m_slots[0].amount, m_slots[1].amount, m_slots[2].amount,
             m_next, m_back, m_stop}) {
        setTabOrder(previous, next);
        previous = next;
    }
}

QLayout* frmQuickEntry::createChooserRow() {
    auto* row = new QHBoxLayout;
    m_chooser = new QComboBox(this);
    m_chooser->setObjectName(QStringLiteral("cmbCardSet"));
    // Twenty characters keep the box narrow, while the open list is at least dropDownWidth pixels
    // wide for long set names.
    m_chooser->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_chooser->setMinimumContentsLength(20);
    m_chooser->view()->setMinimumWidth(dropDownWidth);
    connect(m_chooser, &QComboBox::currentTextChanged, this,
            [this](const QString& set) { m_chooser->setToolTip(u' ' + set + u' '); });
    auto* chooserLabel = label(this, QStringLiteral("lblCardSetChooser"), tr("Card &Set"));
    chooserLabel->setBuddy(m_chooser);
    auto* chooser = new QVBoxLayout;
    chooser->addWidget(chooserLabel);
    chooser->addWidget(m_chooser);
    row->addLayout(chooser);

    auto* options = new QGroupBox(tr("Options"), this);
    options->setObjectName(QStringLiteral("fraOptions"));
    auto* optionsLayout = new QVBoxLayout(options);
    const QStringList captions{tr("Sort By &Name"), tr("Sort By &Type")};
    for (int i = 0; i < 2; ++i) {
        m_sort[size_t(i)] = new QRadioButton(captions.at(i), options);
        m_sort[size_t(i)]->setObjectName(QStringLiteral("optSort%1").arg(i));
        optionsLayout->addWidget(m_sort[size_t(i)]);
    }
    // Type order is the default, so order() gives ByType unless the name option is chosen.
    m_sort[1]->setChecked(true);
    row->addWidget(options);

    m_start = createButton(QStringLiteral("cmdStart"), tr("Start"), &frmQuickEntry::cmdStart_Click);
    row->addWidget(m_start, 0, Qt::AlignBottom);
    return row;
}

QLayout* frmQuickEntry::createCardArea() {
    auto* area = new QVBoxLayout;
    // Only quick inventory gets one card-set label; price entry shows a set per slot, so m_cardSet
    // stays null there and its users test it.
    if (!m_mode.isPrice()) {
        m_cardSet = label(this, QStringLiteral("lblCardSet"));
        area->addWidget(m_cardSet);
    }
    m_name = label(this, QStringLiteral("lblCardName"));
    m_name->setFont(withPointSize(font(), 1.5, true));
    m_name->setTextInteractionFlags(Qt::TextSelectableByMouse);
    area->addWidget(m_name);
    auto* details = new QHBoxLayout;
    m_type = label(this, QStringLiteral("lblCardType"));
    m_rarity = label(this, QStringLiteral("lblRarity"));
    m_affiliation = label(this, QStringLiteral("lblAffiliation"));
    for (QLabel* detail : {m_type, m_rarity, m_affiliation}) {
        detail->setMinimumWidth(120);
        details->addWidget(detail);
    }
    details->addStretch();
    area->addLayout(details);
    return area;
}

QLayout* frmQuickEntry::createSlotRows() {
    auto* grid = new QGridLayout;
    QFont amountFont(QStringLiteral("Arial"));
    amountFont.setPointSizeF(font().pointSizeF() * 1.6);
    amountFont.setBold(true);
    // The price boxes carry the collection's currency symbol on its side.
    const Currency currency = m_mode.isPrice() ? Currency::stored(m_db) : Currency();
    for (int i = 0; i < QuickEntryCard::slotCount; ++i) {
        const QString n = QString::number(i + 1);
        Slot& slot = m_slots[size_t(i)];
        slot.amount = new AmountBox(m_mode, this);
        slot.amount->setObjectName(QStringLiteral("txtAmount") + n);
        slot.amount->setFont(amountFont);
        // Fits maxLength plus two zeros in the amount font plus 16 pixels: with maxLength 6 that
        // is the width of eight zeros plus 16.
        slot.amount->setFixedWidth(
            slot.amount->fontMetrics().horizontalAdvance(QString(m_mode.maxLength + 2, u'0')) + 16);
        slot.amount->setAccessibleName(
            (m_mode.isPrice() ? tr("Value, slot %1") : tr("Count, slot %1")).arg(n));
        slot.border = label(this, QStringLiteral("lblBorder") + n);
        slot.border->setMinimumWidth(140);
        // Counts columns as widgets are added. Price entry with the symbol in front: set 0, border
        // 1, price 2, symbol 3, amount 4; with it after: amount 3, symbol 4. Inventory: border 0,
        // amount 1.
        int column = 0;
        if (m_mode.isPrice()) {
            slot.set = label(this, QStringLiteral("lblCardSet") + n);
            slot.set->setMinimumWidth(140);
            slot.price = label(this, QStringLiteral("lblPrice") + n, tr("Price:"));
            slot.dollar = label(this, QStringLiteral("lblDollar") + n, currency.symbol());
            slot.price->setBuddy(slot.amount);
            grid->addWidget(slot.set, i, column++);
        } else {
            // In inventory the border label is the box's buddy; in price entry the "Price:" label
            // is.
            slot.border->setBuddy(slot.amount);
        }
        grid->addWidget(slot.border, i, column++);
        if (m_mode.isPrice()) {
            grid->addWidget(slot.price, i, column++);
            if (!currency.after())
                grid->addWidget(slot.dollar, i, column++);
        }
        grid->addWidget(slot.amount, i, column++);
        if (m_mode.isPrice() && currency.after())
            grid->addWidget(slot.dollar, i, column++);
        // The set, price and symbol labels are null in inventory mode, hence the test.
        for (QWidget* widget :
             {static_cast<QWidget*>(slot.set), static_cast<QWidget*>(slot.border),
              static_cast<QWidget*>(slot.price), static_cast<QWidget*>(slot.dollar),
              static_cast<QWidget*>(slot.amount)}) {
            if (widget)
                keepRoomWhenHidden(widget);
        }
    }
    // A stretching empty column after the last used one keeps the slots packed to the left.
    grid->setColumnStretch(grid->columnCount(), 1);
    return grid;
}

QLayout* frmQuickEntry::createButtonRow() {
    auto* row = new QHBoxLayout;
    m_status = label(this, QStringLiteral("lblInventoryStatus"));
    row->addWidget(m_status, 1);
    m_back = createButton(QStringLiteral("cmdBack"), tr("<<BACK<<"), &frmQuickEntry::cmdBack_Click);
    m_next = createButton(QStringLiteral("cmdNext"), tr(">>NEXT>>"), &frmQuickEntry::cmdNext_Click);
    m_stop = createButton(QStringLiteral("cmdStop"), tr("!!STOP!!"), &frmQuickEntry::cmdStop_Click);
    // Enter in an amount box presses Next.
    m_next->setDefault(true);
    for (QPushButton* button : {m_back, m_next, m_stop})
        row->addWidget(button);
    return row;
}

QList<std::pair<QString, QKeySequence>> frmQuickEntry::handledKeys() {
    // Next is the default button (createButtonRow).
    const QString next = tr("Next: store the card and show the next one");
    // Both the main Return key and the keypad Enter key press the default button.
    return {{next, QKeySequence(Qt::Key_Return)}, {next, QKeySequence(Qt::Key_Enter)}};
}

QPushButton* frmQuickEntry::createButton(const QString& name, const QString& text,
                                         void (frmQuickEntry::*handler)()) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    connect(button, &QPushButton::clicked, this, handler);
    return button;
}

// When the names cannot be read, the error is shown and the chooser stays empty; index -1 then
// leaves currentText empty, which Start reports as no set to choose.
void frmQuickEntry::loadSets() {
    m_chooser->clear();
    try {
        m_chooser->addItems(QuickEntryRun::setNames(m_db));
    } catch (const AppError& error) {
        ErrorBox::showInModule(this, error, QStringLiteral("Form_Load"));
    }
    m_chooser->setCurrentIndex(m_chooser->count() > 0 ? 0 : -1);
}

// Read only when Start is pressed; the options are disabled while a run lasts.
QuickEntryRun::Order frmQuickEntry::order() const {
    return m_sort[0]->isChecked() ? QuickEntryRun::Order::ByName : QuickEntryRun::Order::ByType;
}

// Idle enables the chooser, options and Start and disables stepping; running does the reverse.
// Stopping hides the slots and affiliation, which keep their room.
void frmQuickEntry::setRunning(bool running) {
    m_running = running;
    m_chooser->setEnabled(!running);
    for (QRadioButton* option : m_sort)
        option->setEnabled(!running);
    m_start->setEnabled(!running);
    for (QPushButton* button : {m_next, m_back, m_stop})
        button->setEnabled(running);
    for (const Slot& slot : m_slots)
        slot.amount->setEnabled(running);
    if (!running) {
        for (int i = 0; i < QuickEntryCard::slotCount; ++i)
            showSlot(i, false);
        m_affiliation->hide();
    }
}

// Expects 0 <= slot < slotCount; labels the mode lacks are skipped.
void frmQuickEntry::showSlot(int slot, bool shown) {
    const Slot& controls = m_slots[size_t(slot)];
    for (QWidget* widget :
         {static_cast<QWidget*>(controls.set), static_cast<QWidget*>(controls.border),
          static_cast<QWidget*>(controls.price), static_cast<QWidget*>(controls.dollar),
          static_cast<QWidget*>(controls.amount)}) {
        if (widget)
            widget->setVisible(shown);
    }
}

// Needs a current card, so it is called only after a non-empty start or a successful forward or
// back. The status reads, say, "Viewing 3 of 40".
void frmQuickEntry::showCurrentCard() {
    const QuickEntryCard& card = m_run.current();
    if (m_cardSet)
        m_cardSet->setText(m_run.set());
    m_name->setText(card.name);
    m_type->setText(card.type);
    m_rarity->setText(card.rarity);
    for (int i = 0; i < QuickEntryCard::slotCount; ++i) {
        const Slot& slot = m_slots[size_t(i)];
        if (slot.set)
            slot.set->setText(card.sets[size_t(i)]);
        slot.border->setText(card.borders[size_t(i)]);
        slot.amount->showAmount(QuickAmount::display(m_mode, card.amounts[size_t(i)]));
        // The run decides per card which slots show; the others hide but keep their room.
        showSlot(i, m_run.showsSlot(i));
    }
    m_affiliation->setText(card.showsAffiliation() ? card.affiliation : QString());
    m_affiliation->setVisible(card.showsAffiliation());
    m_status->setText(tr("Viewing %1 of %2").arg(m_run.position()).arg(m_run.total()));
}

// Slots and affiliation are left alone: setRunning(false) hides them.
void frmQuickEntry::clearCard() {
    for (QLabel* text : {m_cardSet, m_name, m_type, m_rarity}) {
        if (text)
            text->clear();
    }
}

// A negative slot means no slot is shown, and focus stays where it is.
void frmQuickEntry::focusFirstAmount() {
    const int slot = m_run.firstShownSlot();
    if (slot < 0)
        return;
    AmountBox* box = m_slots[size_t(slot)].amount;
    box->setFocus(Qt::OtherFocusReason);
    // Selecting the shown amount lets typing replace it.
    box->selectAll();
}

void frmQuickEntry::cmdStart_Click() {
    const QString set = m_chooser->currentText();
    try {
        // m_run is replaced only on success; after an error the earlier run and window state stay
        // as they were.
        m_run = QuickEntryRun::start(m_db, m_mode, set, order());
    } catch (const AppError& error) {
        ErrorBox::showInModule(this, error, QStringLiteral("cmdStart_Click"));
        return;
    }
    if (m_run.isEmpty()) {
        // Nothing to step through: the window stays ready for another set.
        clearCard();
        setRunning(false);
        m_status->setText(set.isEmpty() ? tr("There is no card set to choose.")
                                        : tr("The set %1 holds no cards.").arg(set));
        return;
    }
    setRunning(true);
    showCurrentCard();
    focusFirstAmount();
}

void frmQuickEntry::cmdNext_Click() {
    // The handlers are public, so each checks m_running itself.
    if (!m_running)
        return;
    // Hidden slots are collected too; the run is given all slotCount texts.
    QuickEntryRun::Texts texts;
    for (int i = 0; i < QuickEntryCard::slotCount; ++i)
        texts[size_t(i)] = m_slots[size_t(i)].amount->text();
    try {
        // A refused index of 0 or more names the slot whose text was not taken: with 1, the
        // message quotes texts[1] and the second box gets focus.
        const int refused = m_run.storeCurrent(m_db, texts);
        if (refused >= 0) {
            MessageBox::show(this, AppVersion::applicationTitle(),
                             QuickAmount::refusal(m_mode, texts.at(size_t(refused))),
                             MessageBox::Icon::Exclamation);
            AmountBox* box = m_slots[size_t(refused)].amount;
            box->setFocus(Qt::OtherFocusReason);
            box->selectAll();
            return;
        }
    } catch (const AppError& error) {
        // The card stays on screen with what was typed, so that Next can be pressed again.
        ErrorBox::showInModule(this, error, QStringLiteral("cmdNext_Click"));
        return;
    }
    // The name is taken after storing; the contains test keeps each card once, even when Back and
    // Next revisit it.
    const QString stored = m_run.current().name;
    if (!m_storedCards.contains(stored))
        m_storedCards << stored;
    // forward() is false at the last card, which ends the run.
    if (m_run.forward()) {
        showCurrentCard();
        focusFirstAmount();
        return;
    }
    setRunning(false);
    m_chooser->setFocus(Qt::OtherFocusReason);
    MessageBox::show(this, AppVersion::applicationTitle(), tr("End of Set!"));
}

void frmQuickEntry::cmdBack_Click() {
    // back() is false at the first card, and nothing changes.
    if (!m_running || !m_run.back())
        return;
    showCurrentCard();
    focusFirstAmount();
}

void frmQuickEntry::cmdStop_Click() {
    if (!m_running)
        return;
    setRunning(false);
    m_chooser->setFocus(Qt::OtherFocusReason);
}

// std::exchange empties the list, so a later close with nothing newly stored emits nothing.
void frmQuickEntry::done(int result) {
    QDialog::done(result);
    if (m_storedCards.isEmpty())
        return;
    const QStringList stored = std::exchange(m_storedCards, {});
    Q_EMIT m_events.quickEntryStored(stored);
}
