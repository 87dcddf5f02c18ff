/*
 * A dialog that sets the wanted and keep counts of many cards at once. The wanted box has one
 * name, "unchanged" (-1). The keep box has "default (N)" (-1) and "unchanged" (-2). Both boxes
 * start at their last name, so pressing OK at once changes nothing. showMeaning() updates an
 * explanation label whenever either box changes, and change() turns the boxes into a
 * CardWantChange. LoadTheForm() reads the default keep, shows the dialog modally and applies its
 * change through CardWants::change(). editDefaultKeep() asks for the default in an input dialog.
 * Both catch AppError and show it in an error box that names the module.
 */
#include "wants/frmWants.h"

#include "data/AppError.h"
#include "data/WantCounts.h"
#include "shell/ErrorBox.h"
#include "shell/ModalDialog.h"
#include "shell/OkCancelButtons.h"
#include "wants/CardWants.h"
#include "wants/NamedCountBox.h"

#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmWants::frmWants(int cards, int defaultKeep, QWidget* parent)
    : QDialog(parent), m_defaultKeep(defaultKeep) {
    setObjectName(QStringLiteral("frmWants"));
    setWindowTitle(caption());
    auto* layout = new QVBoxLayout(this);
    // One card gets its own text; a larger count is formatted for the locale by %L1.
    auto* intro = new QLabel(cards == 1 ? tr("The counts of the selected card:")
                                        : tr("The counts of the %L1 selected cards:").arg(cards),
                             this);
    intro->setObjectName(QStringLiteral("lblSelected"));
    layout->addWidget(intro);

    auto* form = new QFormLayout;
    // With "unchanged" as its only name, the wanted box starts at -1, unchanged.
    m_wanted = new NamedCountBox({unchangedText()}, CardWants::largestCount, this);
    m_wanted->setObjectName(QStringLiteral("spnWanted"));
    m_wanted->setToolTip(tr("How many copies of each card you want"));
    // The current default is shown in the name, so the user sees what -1 means.
    m_keep = new NamedCountBox({tr("default (%1)").arg(defaultKeep), unchangedText()},
                               CardWants::largestCount, this);
    m_keep->setObjectName(QStringLiteral("spnKeep"));
    m_keep->setToolTip(tr("How many copies of each card you keep before the rest may "
                          "be traded"));
    form->addRow(tr("&Wanted:"), m_wanted);
    form->addRow(tr("&Keep:"), m_keep);
    layout->addLayout(form);
    m_meaning = new QLabel(this);
    m_meaning->setObjectName(QStringLiteral("lblWantMeaning"));
    m_meaning->setWordWrap(true);
    layout->addWidget(m_meaning);
    // The label starts empty, which is what showMeaning() would give while both boxes read
    // "unchanged".
    connect(m_wanted, &QSpinBox::valueChanged, this, &frmWants::showMeaning);
    connect(m_keep, &QSpinBox::valueChanged, this, &frmWants::showMeaning);

    auto* buttons = new OkCancelButtons(this);
    connect(buttons->okButton(), &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(buttons);
}

void frmWants::showMeaning() {
    // An unchanged count differs from card to card: nothing can be said for all of them.
    const bool keepKnown = m_keep->isCount() || m_keep->value() == -1;
    // For example wanted 3 with keep on "default (1)" asks WantCounts::meaningForMany(3, 1).
    m_meaning->setText(m_wanted->isCount() && keepKnown
                           ? WantCounts::meaningForMany(m_wanted->value(), m_keep->isCount()
                                                                               ? m_keep->value()
                                                                               : m_defaultKeep)
                           : QString());
}

CardWantChange frmWants::change() const {
    CardWantChange change;
    // Wanted on "unchanged" leaves change.wanted empty, so each card keeps its own count.
    if (m_wanted->isCount())
        change.wanted = m_wanted->value();
    // Below 0: -1 is the collection's default, -2 "unchanged".
    change.changesKeep = m_keep->value() != -2;
    if (m_keep->isCount())
        change.keep = m_keep->value();
    return change;
}

int frmWants::LoadTheForm(QWidget* parent, Database& db, const QStringList& cards) {
    try {
        CardWants wants(db);
        frmWants window(static_cast<int>(cards.size()), wants.defaultKeep(), parent);
        // Cancelling returns 0 without writing anything.
        if (ModalDialog::exec(window) != QDialog::Accepted)
            return 0;
        // Returns only the number of cards whose bounded counts actually differed.
        return wants.change(cards, window.change());
    } catch (const AppError& error) {
        // The module name identifies the action in the error box.
        ErrorBox::showInModule(parent, error, QStringLiteral("SetWants"));
        return 0;
    }
}

bool frmWants::editDefaultKeep(QWidget* parent, Database& db) {
    try {
        CardWants wants(db);
        QInputDialog ask(parent);
        ask.setObjectName(QStringLiteral("frmDefaultKeep"));
        ask.setWindowTitle(tr("Default Keep Count"));
        ask.setInputMode(QInputDialog::IntInput);
        ask.setLabelText(tr("&Copies of each card to keep before the rest may be "
                            "traded\n(a card's own keep count comes first):"));
        // The range keeps the default from 0 up to the largest count CardWants allows.
        ask.setIntRange(0, CardWants::largestCount);
        ask.setIntValue(wants.defaultKeep());
        if (ModalDialog::exec(ask) != QDialog::Accepted)
            return false;
        // setDefaultKeep() bounds the count again before storing it.
        wants.setDefaultKeep(ask.intValue());
        return true;
    } catch (const AppError& error) {
        ErrorBox::showInModule(parent, error, QStringLiteral("SetDefaultKeep"));
        return false;
    }
}

QString frmWants::caption() {
    return tr("Wants of Selected Cards");
}

QString frmWants::unchangedText() {
    return tr("unchanged");
}
