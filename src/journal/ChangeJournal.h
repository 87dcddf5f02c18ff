#pragma once

#include "journal/JournalEntry.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>
#include <SQLiteCpp/Statement.h>
#include <memory>
#include <optional>

class Database;

// Undo and redo over the change journal, newest first, across restarts. Undoing a change puts
// back every row it touched as it was, in one transaction, and keeps what it replaced, so that
// redo can put that back in turn; a failure leaves the collection and the journal as they were.
class ChangeJournal {
    Q_DECLARE_TR_FUNCTIONS(ChangeJournal)
public:
    explicit ChangeJournal(Database& db);
    ~ChangeJournal();

    // The change Undo would undo: the newest one not undone.
    std::optional<JournalEntry> nextUndo();
    // The change Redo would redo: the one undone last.
    std::optional<JournalEntry> nextRedo();
    // Undo or redo that change; returns it, or nothing when there is none.
    std::optional<JournalEntry> undo();
    std::optional<JournalEntry> redo();
    // How many changes the journal holds.
    int size();

private:
    std::optional<JournalEntry> entry(const QString& sql);
    void replay(const JournalEntry& entry, bool undone);
    void replayRows(qint64 changeId, qint64 last);
    void restore(const QString& table, const QString& action, const QVariant& key,
                 const QVariant& before);
    static void refuseForeign(const QString& table, const QString& action);
    static QString quoted(const QString& name);
    static QString keyColumn(const QString& table);
    // The columns `table` has in this file, as the engine lists them.
    const QStringList& columnsHeld(const QString& table);
    // Takes back an insert (a delete by key) or a delete (an insert of the saved row's
    // columns); false when the row is not where the change left it.
    bool undoInsert(const QString& table, const QVariant& key);
    bool undoDelete(const QString& table, const QVariant& before);
    // Puts back the columns of a changed row that differ from its before-image, only those the
    // image holds; false when the row is not there.
    bool restoreChangedColumns(const QString& table, const QVariant& key, const QVariant& before);
    SQLite::Statement& readStatement(const QString& table);

    Database& m_db;
    QHash<QString, std::shared_ptr<SQLite::Statement>> m_statements;
    QHash<QString, QStringList> m_columns;
};
