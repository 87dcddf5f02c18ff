/*
 * A dialog that chooses the card list's columns and their order. The left list shows every field
 * from GridFieldCatalogue. The right list is a view redrawn by showLayout from m_layout, the
 * GridLayoutList loaded from GridSetupStore. Every button, and a drop onto the right list, edits
 * m_layout first and then redraws. The widget itself is never edited directly. OK saves m_layout's
 * entries, hides the dialog, emits listLayoutChanged and accepts; a save error keeps it open.
 */
#include "cardlist/frmGridSetup.h"

#include "cardlist/AvailableFieldList.h"
#include "cardlist/GridFieldCatalogue.h"
#include "cardlist/GridSetupStore.h"
#include "cardlist/LayoutFieldList.h"
#include "data/AppError.h"
#include "shell/CollectionEvents.h"
#include "shell/ErrorBox.h"
#include "shell/OkCancelButtons.h"
#include "shell/ProgramState.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

frmGridSetup::frmGridSetup(ProgramState& state, CollectionEvents& events, QWidget* parent)
    : QDialog(parent), m_state(state), m_events(events) {
    setObjectName(QStringLiteral("frmGridSetup"));
    setWindowTitle(caption());
    m_available = new AvailableFieldList(this);
    m_available->setObjectName(QStringLiteral("lstAvailableFields"));
    m_selected = new LayoutFieldList(this);
    m_selected->setObjectName(QStringLiteral("lstSelectedFields"));

    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    // Each button is created with its object name, icon, tooltip and the member function its click
    // runs.
    buttons->addWidget(createButton(QStringLiteral("cmdAddOne"), QStyle::SP_ArrowRight,
                                    tr("Add the selected field"), &frmGridSetup::cmdAddOne_Click));
    buttons->addWidget(createButton(QStringLiteral("cmdAddAll"), QStyle::SP_MediaSeekForward,
                                    tr("Add all fields"), &frmGridSetup::cmdAddAll_Click));
    buttons->addWidget(createButton(QStringLiteral("cmdRemoveOne"), QStyle::SP_ArrowLeft,
                                    tr("Remove the selected field"),
                                    &frmGridSetup::cmdRemoveOne_Click));
    buttons->addWidget(createButton(QStringLiteral("cmdRemoveAll"), QStyle::SP_MediaSeekBackward,
                                    tr("Remove all fields"), &frmGridSetup::cmdRemoveAll_Click));
    buttons->addSpacing(12);
    buttons->addWidget(createButton(QStringLiteral("cmdMoveUp"), QStyle::SP_ArrowUp,
                                    tr("Move the selected field up"),
                                    &frmGridSetup::cmdMoveUp_Click));
    buttons->addWidget(createButton(QStringLiteral("cmdMoveDown"), QStyle::SP_ArrowDown,
                                    tr("Move the selected field down"),
                                    &frmGridSetup::cmdMoveDown_Click));
    buttons->addStretch();

    auto* okCancel = new OkCancelButtons(this);
    connect(okCancel->okButton(), &QPushButton::clicked, this, &frmGridSetup::cmdOK_Click);

    auto* grid = new QGridLayout(this);
    auto* availableLabel = new QLabel(tr("&Available Fields"), this);
    availableLabel->setBuddy(m_available);
    auto* selectedLabel = new QLabel(tr("C&urrent Grid Setup"), this);
    selectedLabel->setBuddy(m_selected);
    grid->addWidget(availableLabel, 0, 0);
    grid->addWidget(selectedLabel, 0, 2);
    grid->addWidget(m_available, 1, 0);
    grid->addLayout(buttons, 1, 1);
    grid->addWidget(m_selected, 1, 2);
    grid->addWidget(okCancel, 2, 0, 1, 3);
    resize(420, 460);

    // A row the user picks becomes the layout's selection, which the remove and move commands act
    // on.
    connect(m_selected, &QListWidget::currentRowChanged, this,
            [this](int row) { m_layout.select(row); });
    // A dropped field is added by its stored name, as Add One does, and the list is redrawn.
    connect(m_selected, &LayoutFieldList::fieldDropped, this, [this](const QString& name) {
        m_layout.addOne(name);
        showLayout();
    });

    // The selected list is filled after the available one, and the first available row is made
    // current so Add One has a field to take.
    LoadAvailableFields();
    LoadSelectedFields();
    m_available->setCurrentRow(0);
}

QToolButton* frmGridSetup::createButton(const QString& name, QStyle::StandardPixmap icon,
                                        const QString& tip, void (frmGridSetup::*handler)()) {
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setIcon(style()->standardIcon(icon));
    button->setToolTip(tip);
    button->setAutoRaise(false);
    // The handler is a pointer to one of the cmd*_Click members, run on this dialog.
    connect(button, &QToolButton::clicked, this, handler);
    return button;
}

// Items show a field's name in the program's language and carry its stored English name, which
// the layout keeps.
void frmGridSetup::fill(QListWidget* list, const QStringList& names) {
    for (const QString& name : names) {
        // The caption is only for display; the name in Qt::UserRole is what the layout stores and
        // compares.
        auto* item = new QListWidgetItem(GridFieldCatalogue::caption(name), list);
        item->setData(Qt::UserRole, name);
    }
}

void frmGridSetup::LoadAvailableFields() {
    fill(m_available, GridFieldCatalogue::displayNames());
}

void frmGridSetup::LoadSelectedFields() {
    try {
        // On a load error m_layout stays as it was, and showLayout still draws it.
        m_layout = GridLayoutList(GridSetupStore::load(*m_state.database()));
    } catch (const AppError& error) {
        ErrorBox::showInModule(this, error, QStringLiteral("LoadSelectedFields"));
    }
    showLayout();
}

void frmGridSetup::showLayout() {
    // Without the blocker, clear() and setCurrentRow() would emit currentRowChanged, and the slot
    // would write those rows back into m_layout.select, replacing the layout's own selection.
    const QSignalBlocker block(m_selected);
    m_selected->clear();
    fill(m_selected, m_layout.entries());
    // The highlight is restored from the layout, so a moved field stays selected after a Move Up
    // or Move Down.
    m_selected->setCurrentRow(m_layout.selected());
}

void frmGridSetup::cmdAddOne_Click() {
    // With no current item nothing is added, but the list is still redrawn.
    if (QListWidgetItem* item = m_available->currentItem())
        m_layout.addOne(item->data(Qt::UserRole).toString());
    showLayout();
}

void frmGridSetup::cmdAddAll_Click() {
    // Every catalogue name is passed; what happens to names already in the layout is
    // GridLayoutList's rule.
    m_layout.addAll(GridFieldCatalogue::displayNames());
    showLayout();
}

void frmGridSetup::cmdRemoveOne_Click() {
    m_layout.removeOne();
    showLayout();
}

void frmGridSetup::cmdRemoveAll_Click() {
    m_layout.removeAll();
    showLayout();
}

void frmGridSetup::cmdMoveUp_Click() {
    m_layout.moveUp();
    showLayout();
}

void frmGridSetup::cmdMoveDown_Click() {
    m_layout.moveDown();
    showLayout();
}

void frmGridSetup::cmdOK_Click() {
    try {
        // On failure the dialog stays open and nothing is signalled.
        GridSetupStore::save(*m_state.database(), m_layout.entries());
    } catch (const AppError& error) {
        ErrorBox::showInModule(this, error, QStringLiteral("SaveGridSetup"));
        return;
    }
    // The dialog is hidden before listeners handle the signal and rebuild the list.
    hide();
    Q_EMIT m_events.listLayoutChanged();
    accept();
}

QString frmGridSetup::caption() {
    return tr("Card Grid Setup");
}
