/*
 * Adds Undo and Redo to the Edit menu and runs them through a ChangeJournal opened on the current
 * database for each call. The item captions and enabled states are refreshed only as the menu is
 * about to show, from the journal's next undo and redo entries. Outside the menu both items stay
 * enabled, so their shortcuts always reach replay. A replayed change raises changeReplayed on the
 * collection events and its label is reported through told.
 */
#include "mainwindow/UndoCommands.h"

#include "data/AppError.h"
#include "journal/ChangeJournal.h"
#include "shell/CollectionEvents.h"
#include "shell/ErrorBox.h"
#include "shell/ProgramState.h"

#include <QAction>
#include <QMenu>

UndoCommands::UndoCommands(QWidget* window, ProgramState& state, CollectionEvents& events)
    : QObject(window), m_window(window), m_state(state), m_events(events) {}

void UndoCommands::addTo(QMenu* edit) {
    // For an empty menu this is null, and insertAction with a null anchor appends, so the items
    // still land in the menu.
    QAction* first = edit->actions().value(0);
    m_undo = new QAction(tr("&Undo"), edit);
    m_undo->setObjectName(QStringLiteral("mnuEditUndo"));
    m_undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    m_redo = new QAction(tr("&Redo"), edit);
    m_redo->setObjectName(QStringLiteral("mnuEditRedo"));
    m_redo->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    edit->insertAction(first, m_undo);
    edit->insertAction(first, m_redo);
    edit->insertSeparator(first);
    connect(m_undo, &QAction::triggered, this, &UndoCommands::undo);
    connect(m_redo, &QAction::triggered, this, &UndoCommands::redo);
    connect(edit, &QMenu::aboutToShow, this, &UndoCommands::nameItems);
    // Enabled again once the menu closes, so the keys always reach the journal, which says
    // when there is nothing to do.
    connect(edit, &QMenu::aboutToHide, this, [this] {
        m_undo->setEnabled(true);
        m_redo->setEnabled(true);
    });
}

QString UndoCommands::itemText(const QString& pattern, const QString& label) {
    // Longer labels keep 59 characters plus an ellipsis, 60 in all: a 75-character name shows its
    // first 59 and then the ellipsis.
    constexpr int longest = 60;
    QString name = label;
    if (name.size() > longest)
        name = name.left(longest - 1) + QChar(0x2026);
    // An ampersand in a card's name is text, not a mnemonic.
    return pattern.arg(name.replace(QLatin1Char('&'), QStringLiteral("&&")));
}

void UndoCommands::nameItems() {
    Database* db = m_state.database();
    std::optional<JournalEntry> undo;
    std::optional<JournalEntry> redo;
    if (db) {
        try {
            // A journal is opened for each menu opening; nothing is cached between openings, so
            // the captions follow changes made elsewhere.
            ChangeJournal journal(*db);
            undo = journal.nextUndo();
            redo = journal.nextRedo();
        } catch (const AppError&) {
            // A journal that cannot be read offers nothing; the items say so.
        }
    }
    m_undo->setEnabled(bool(undo));
    m_undo->setText(undo ? itemText(tr("&Undo %1"), undo->label) : tr("&Undo"));
    m_redo->setEnabled(bool(redo));
    m_redo->setText(redo ? itemText(tr("&Redo %1"), redo->label) : tr("&Redo"));
}

void UndoCommands::undo() {
    replay(true);
}

void UndoCommands::redo() {
    replay(false);
}

void UndoCommands::replay(bool undo) {
    Database* db = m_state.database();
    if (!db)
        return;
    std::optional<JournalEntry> done;
    try {
        ChangeJournal journal(*db);
        // An empty result means there was nothing to replay, which is reported through told rather
        // than as an error.
        done = undo ? journal.undo() : journal.redo();
    } catch (const AppError& error) {
        ErrorBox::showInModule(m_window, error,
                               undo ? QStringLiteral("mnuEditUndo_Click")
                                    : QStringLiteral("mnuEditRedo_Click"));
        return;
    }
    if (!done) {
        Q_EMIT told(undo ? tr("Nothing to undo") : tr("Nothing to redo"));
        return;
    }
    // Listeners learn that the collection changed only after a change was actually replayed.
    Q_EMIT m_events.changeReplayed();
    Q_EMIT told((undo ? tr("Undid %1") : tr("Redid %1")).arg(done->label));
}
