#include "journal/ChangeJournal.h"

#include "data/AppError.h"
#include "data/Database.h"
#include "data/Schema.h"
#include "journal/JournalPruning.h"
#include "journal/JournalTriggers.h"

#include <QJsonDocument>
#include <QJsonObject>

ChangeJournal::ChangeJournal(Database& db) : m_db(db) {}

ChangeJournal::~ChangeJournal() = default;

std::optional<JournalEntry> ChangeJournal::entry(const QString& sql) {
    const QList<QVariantList> rows = m_db.rows(sql);
    if (rows.isEmpty())
        return std::nullopt;
    return JournalEntry{rows.first().at(0).toLongLong(), rows.first().at(1).toString(),
                        rows.first().at(2).toString()};
}

std::optional<JournalEntry> ChangeJournal::nextUndo() {
    return entry(QStringLiteral("SELECT Change_ID, Label, Changed_At FROM Change_Log WHERE Undone "
                                "= 0 ORDER BY Change_ID DESC LIMIT 1"));
}

std::optional<JournalEntry> ChangeJournal::nextRedo() {
    return entry(QStringLiteral("SELECT Change_ID, Label, Changed_At FROM Change_Log WHERE Undone "
                                "= 1 ORDER BY Change_ID LIMIT 1"));
}

int ChangeJournal::size() {
    return m_db.scalar(QStringLiteral("SELECT count(*) FROM Change_Log WHERE Undone IN (0, 1)"))
        .toInt();
}

std::optional<JournalEntry> ChangeJournal::undo() {
    std::optional<JournalEntry> change = nextUndo();
    if (change)
        replay(*change, true);
    return change;
}

std::optional<JournalEntry> ChangeJournal::redo() {
    std::optional<JournalEntry> change = nextRedo();
    if (change)
        replay(*change, false);
    return change;
}

void ChangeJournal::replay(const JournalEntry& entry, bool undone) {
    // The statements follow the tables as this file holds them now.
    m_statements.clear();
    m_columns.clear();
    m_db.transaction([&] {
        JournalTriggers::ensureInstalled(m_db);
        // What the replay replaces is captured under the same change, with row numbers above
        // its present ones, which then go: undo's before-images are redo's, and the other way.
        // The replay reads only rows numbered below those it has read, so it never meets the
        // rows it writes.
        const qint64 last =
            m_db.scalar(QStringLiteral("SELECT max(Row_ID) FROM Change_Rows WHERE Change_ID = ?"),
                        {entry.id})
                .toLongLong();
        JournalTriggers::setCapturing(m_db, entry.id);
        replayRows(entry.id, last);
        JournalTriggers::setCapturing(m_db, 0);
        m_db.exec(QStringLiteral("DELETE FROM Change_Rows WHERE Change_ID = ? AND Row_ID <= ?"),
                  {entry.id, last});
        m_db.exec(QStringLiteral("UPDATE Change_Log SET Undone = ? WHERE Change_ID = ?"),
                  {undone ? 1 : 0, entry.id});
        JournalPruning::measure(m_db, entry.id);
    });
}

void ChangeJournal::replayRows(qint64 changeId, qint64 last) {
    // Newest row first, in batches read before they are replayed, so that a change of a
    // hundred thousand rows takes the memory of a batch and no read overlaps the writes.
    qint64 below = last + 1;
    for (;;) {
        const QList<QVariantList> batch = m_db.rows(
            QStringLiteral("SELECT Row_ID, Table_Name, Action, Row_Key, Before_Image FROM "
                           "Change_Rows WHERE Change_ID = ? AND Row_ID < ? ORDER BY Row_ID DESC "
                           "LIMIT 1000"),
            {changeId, below});
        if (batch.isEmpty())
            return;
        for (const QVariantList& row : batch)
            restore(row.at(1).toString(), row.at(2).toString(), row.at(3), row.at(4));
        below = batch.last().at(0).toLongLong();
    }
}

void ChangeJournal::refuseForeign(const QString& table, const QString& action) {
    // Only the program's own tables and columns make a statement; a journal naming another
    // table or action is refused.
    static const QStringList actions{QStringLiteral("I"), QStringLiteral("U"), QStringLiteral("D")};
    if (!JournalTriggers::journaledTables().contains(table) || !actions.contains(action))
        throw AppError::program(AppError::ItemNotFound,
                                tr("The change journal names the table %1 and the "
                                   "action %2, which it does not keep. Nothing was "
                                   "changed.")
                                    .arg(table, action));
}

QString ChangeJournal::quoted(const QString& name) {
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

const QStringList& ChangeJournal::columnsHeld(const QString& table) {
    // The columns the table has in this file: a column added by a later upgrade is one a saved
    // row may not hold, and only what the saved row holds is written back.
    auto found = m_columns.find(table);
    if (found == m_columns.end())
        found = m_columns.insert(
            table,
            m_db.texts(QStringLiteral("SELECT name FROM pragma_table_info(?, 'main')"), {table}));
    return *found;
}

QString ChangeJournal::keyColumn(const QString& table) {
    return Schema::columnsOf(table).first();
}

bool ChangeJournal::undoInsert(const QString& table, const QVariant& key) {
    const QString id = table + QStringLiteral("/I");
    auto found = m_statements.find(id);
    if (found == m_statements.end())
        found = m_statements.insert(id, std::shared_ptr<SQLite::Statement>(m_db.statement(
                                            QStringLiteral("DELETE FROM main.%1 WHERE %2 = ?")
                                                .arg(table, quoted(keyColumn(table))))));
    SQLite::Statement& statement = **found;
    statement.tryReset();
    Database::bind(statement, 1, key);
    Database::run(statement);
    return m_db.handle().getChanges() == 1;
}

bool ChangeJournal::undoDelete(const QString& table, const QVariant& before) {
    // The saved row's columns that the table still has; the others take their defaults.
    const QJsonObject image = QJsonDocument::fromJson(before.toString().toUtf8()).object();
    QStringList columns;
    for (const QString& column : columnsHeld(table))
        if (image.contains(column))
            columns << column;
    if (columns.isEmpty())
        return false;
    const QString id = table + QStringLiteral("/D/") + columns.join(QLatin1Char(','));
    auto found = m_statements.find(id);
    if (found == m_statements.end()) {
        QStringList names;
        QStringList values;
        for (int i = 0; i < columns.size(); ++i) {
            names << quoted(columns.at(i));
            values << QStringLiteral("json_extract(?1, ?%1)").arg(i + 2);
        }
        found = m_statements.insert(id, std::shared_ptr<SQLite::Statement>(m_db.statement(
                                            QStringLiteral("INSERT INTO main.%1 (%2) VALUES (%3)")
                                                .arg(table, names.join(QStringLiteral(", ")),
                                                     values.join(QStringLiteral(", "))))));
    }
    SQLite::Statement& statement = **found;
    statement.tryReset();
    Database::bind(statement, 1, before);
    for (int i = 0; i < columns.size(); ++i)
        Database::bind(statement, i + 2, QStringLiteral("$.") + quoted(columns.at(i)));
    Database::run(statement);
    return m_db.handle().getChanges() == 1;
}

namespace {
QVariant fromJson(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return {};
    case QJsonValue::String:
        return value.toString();
    default:
        return value.toVariant(); // a whole number as qlonglong, else a double
    }
}

bool sameValue(const QVariant& a, const QVariant& b) {
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return a.typeId() == b.typeId() && a == b;
}
} // namespace

bool ChangeJournal::restoreChangedColumns(const QString& table, const QVariant& key,
                                          const QVariant& before) {
    // Only the columns the change altered are written back: a column named in an UPDATE
    // rewrites every index it is part of, even with the same value, and a change of many cards
    // touches one or two of a card's columns.
    const QJsonObject image = QJsonDocument::fromJson(before.toString().toUtf8()).object();
    const QStringList& columns = columnsHeld(table);
    if (image.isEmpty() || columns.isEmpty())
        return false;
    SQLite::Statement& current = readStatement(table);
    current.tryReset();
    Database::bind(current, 1, key);
    if (!Database::step(current))
        return false;
    QStringList changed;
    QVariantList values;
    for (int i = 0; i < columns.size(); ++i) {
        // A column the saved row does not hold was not changed by it (or came later).
        if (!image.contains(columns.at(i)))
            continue;
        const QVariant old = fromJson(image.value(columns.at(i)));
        if (!sameValue(old, Database::value(current.getColumn(i)))) {
            changed << columns.at(i);
            values << old;
        }
    }
    current.tryReset();
    if (changed.isEmpty())
        return true;
    const QString id = table + QStringLiteral("/U/") + changed.join(QLatin1Char(','));
    auto found = m_statements.find(id);
    if (found == m_statements.end()) {
        QStringList sets;
        for (int i = 0; i < changed.size(); ++i)
            sets << QStringLiteral("%1 = ?%2").arg(quoted(changed.at(i))).arg(i + 1);
        found = m_statements.insert(
            id, std::shared_ptr<SQLite::Statement>(m_db.statement(
                    QStringLiteral("UPDATE main.%1 SET %2 WHERE %3 = ?%4")
                        .arg(table, sets.join(QStringLiteral(", ")), quoted(keyColumn(table)))
                        .arg(changed.size() + 1))));
    }
    SQLite::Statement& update = **found;
    update.tryReset();
    for (int i = 0; i < values.size(); ++i)
        Database::bind(update, i + 1, values.at(i));
    Database::bind(update, int(values.size()) + 1, key);
    Database::run(update);
    return m_db.handle().getChanges() == 1;
}

SQLite::Statement& ChangeJournal::readStatement(const QString& table) {
    const QString id = table + QStringLiteral("/read");
    if (auto found = m_statements.find(id); found != m_statements.end())
        return **found;
    QStringList columns;
    for (const QString& column : columnsHeld(table))
        columns << quoted(column);
    auto statement = std::shared_ptr<SQLite::Statement>(m_db.statement(
        QStringLiteral("SELECT %1 FROM main.%2 WHERE %3 = ?")
            .arg(columns.join(QStringLiteral(", ")), table, quoted(keyColumn(table)))));
    m_statements.insert(id, statement);
    return *statement;
}

void ChangeJournal::restore(const QString& table, const QString& action, const QVariant& key,
                            const QVariant& before) {
    refuseForeign(table, action);
    // Each row is where the change left it, or the collection changed in a way the journal
    // did not see; then nothing is undone rather than something half.
    const bool restored = action == QLatin1String("U")   ? restoreChangedColumns(table, key, before)
                          : action == QLatin1String("I") ? undoInsert(table, key)
                                                         : undoDelete(table, before);
    if (!restored)
        throw AppError::program(AppError::NoCurrentRow,
                                tr("The collection no longer holds what the change "
                                   "left in %1 (%2). Nothing was changed.")
                                    .arg(table, key.toString()));
}
