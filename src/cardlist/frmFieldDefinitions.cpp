/*
 * A dialog with one digit-only box per column label from FieldDefinitions. It fills the boxes from
 * the database when it is built. On OK it parses every box and saves the widths, then reloads them
 * into ProgramState and signals listLayoutChanged. A parse failure shows a message and focuses the
 * first bad box. A save failure shows the error and keeps the dialog open; a load failure at start
 * only reports and leaves the boxes blank.
 */
#include "cardlist/frmFieldDefinitions.h"

#include "cardlist/FieldDefinitions.h"
#include "data/AppError.h"
#include "shell/AppVersion.h"
#include "shell/CollectionEvents.h"
#include "shell/ErrorBox.h"
#include "shell/MessageBox.h"
#include "shell/OkCancelButtons.h"
#include "shell/ProgramState.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

frmFieldDefinitions::frmFieldDefinitions(ProgramState& state, CollectionEvents& events,
                                         QWidget* parent)
    : QDialog(parent), m_state(state), m_events(events) {
    setObjectName(QStringLiteral("frmFieldDefinitions"));
    setWindowTitle(caption());
    auto* grid = new QGridLayout(this);
    // Only digits can be typed; every other key is dropped.
    auto* digits = new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(FieldDefinitions::maximumDigits)),
        this);
    const QStringList labels = FieldDefinitions::labels();
    for (int i = 0; i < labels.size(); ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("mskFieldDef%1").arg(i));
        // A width stored outside the program may be longer than three digits: it is shown
        // whole, and OK refuses it.
        box->setMaxLength(FieldDefinitions::maximumStoredDigits);
        // One validator, owned by the dialog, is shared by every box.
        box->setValidator(digits);
        // Room for four characters plus a 12-pixel margin, so an over-long stored width still
        // shows whole.
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
        auto* label = new QLabel(labels.at(i), this);
        label->setBuddy(box);
        grid->addWidget(label, i, 0);
        grid->addWidget(box, i, 1);
        m_boxes << box;
    }
    auto* help = new QLabel(FieldDefinitions::helpText(), this);
    help->setObjectName(QStringLiteral("lblHelp"));
    help->setWordWrap(true);
    help->setFixedWidth(200);
    // The help text sits in column 2 and spans every box row, top-aligned.
    grid->addWidget(help, 0, 2, labels.size(), 1, Qt::AlignTop);

    auto* applies = new QLabel(appliesText(), this);
    applies->setObjectName(QStringLiteral("lblApplies"));
    applies->setWordWrap(true);
    // The note goes in the row after the last box: with 11 labels it lands in row 11, and the
    // buttons go in row 12.
    grid->addWidget(applies, int(labels.size()), 0, 1, 3);

    auto* okCancel = new OkCancelButtons(this);
    connect(okCancel->okButton(), &QPushButton::clicked, this, &frmFieldDefinitions::cmdOK_Click);
    grid->addWidget(okCancel, int(labels.size()) + 1, 0, 1, 3);

    // Called last, once m_boxes holds every box, because loadWidths writes into them by index.
    loadWidths();
}

void frmFieldDefinitions::loadWidths() {
    try {
        // Box i shows widths[i], so Widths needs at least as many entries as there are boxes.
        const FieldDefinitions::Widths widths = FieldDefinitions::load(*m_state.database());
        for (int i = 0; i < m_boxes.size(); ++i)
            m_boxes.at(i)->setText(QString::number(widths[size_t(i)]));
    } catch (const AppError& error) {
        ErrorBox::showInModule(this, error, QStringLiteral("Form_Load"));
    }
}

void frmFieldDefinitions::cmdOK_Click() {
    QStringList texts;
    for (QLineEdit* box : m_boxes)
        texts << box->text();
    // Gives no value when any text fails to parse; nothing is saved then.
    const auto widths = FieldDefinitions::parse(texts);
    if (!widths) {
        MessageBox::show(this, AppVersion::applicationTitle(), emptyBoxText(),
                         MessageBox::Icon::Exclamation);
        // The index is checked against the box count, so a negative or out-of-range result only
        // skips the focus.
        const int wrong = FieldDefinitions::firstInvalid(texts);
        if (wrong >= 0 && wrong < m_boxes.size()) {
            m_boxes.at(wrong)->setFocus();
            m_boxes.at(wrong)->selectAll();
        }
        return;
    }
    ProgramState& state = m_state;
    try {
        // On failure the dialog stays open with the typed values, and nothing further runs.
        FieldDefinitions::save(*state.database(), *widths);
    } catch (const AppError& error) {
        ErrorBox::showInModule(this, error, QStringLiteral("cmdOK_Click"));
        return;
    }
    // Lets pending events run before the widths are read back.
    QCoreApplication::processEvents();
    try {
        // The state takes what the database now holds, not the parsed values. If this read fails,
        // the signal and accept() still follow.
        state.setColumnWidths(FieldDefinitions::load(*state.database()));
    } catch (const AppError& error) {
        ErrorBox::showInModule(this, error, QStringLiteral("LoadGridDefs"));
    }
    // Listeners rebuild the list's columns, which is when new widths take effect.
    Q_EMIT m_events.listLayoutChanged();
    accept();
}

QString frmFieldDefinitions::caption() {
    return tr("Grid Field Definitions");
}

QString frmFieldDefinitions::emptyBoxText() {
    return tr("Every column needs a width: type a number from 0 to 999 in each "
              "box.");
}

QString frmFieldDefinitions::appliesText() {
    return tr("New widths apply when the list's columns are next rebuilt (Grid "
              "Setup, or reopening the list).");
}
