#include "journal/ChangeJournal.h"

#include "data/AppError.h"
#include "data/Database.h"
#include "data/Schema.h"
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

SQLite::Statement& ChangeJournal::restoreStatement(const QString& table, const QString& action) {
    const QString id = table + QLatin1Char('/') + action;
    if (auto found = m_statements.find(id); found != m_statements.end())
        return **found;
    const QStringList columns = Schema::columnsOf(table);
    QString sql;
    if (action == QLatin1String("I")) {
        sql = QStringLiteral("DELETE FROM main.%1 WHERE %2 = ?2").arg(table, columns.first());
    } else {
        QStringList values;
        for (const QString& column : columns)
            values << QStringLiteral("json_extract(?1, '$.%1')").arg(column);
        sql =
            QStringLiteral("INSERT INTO main.%1 (%2) VALUES (%3)")
                .arg(table, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
    }
    auto statement = std::shared_ptr<SQLite::Statement>(m_db.statement(sql));
    m_statements.insert(id, statement);
    return *statement;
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
    const QStringList columns = Schema::columnsOf(table);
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
            sets << QStringLiteral("%1 = ?%2").arg(changed.at(i)).arg(i + 1);
        found = m_statements.insert(
            id, std::shared_ptr<SQLite::Statement>(
                    m_db.statement(QStringLiteral("UPDATE main.%1 SET %2 WHERE %3 = ?%4")
                                       .arg(table, sets.join(QStringLiteral(", ")), columns.first())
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
    const QStringList columns = Schema::columnsOf(table);
    auto statement = std::shared_ptr<SQLite::Statement>(
        m_db.statement(QStringLiteral("SELECT %1 FROM main.%2 WHERE %3 = ?")
                           .arg(columns.join(QStringLiteral(", ")), table, columns.first())));
    m_statements.insert(id, statement);
    return *statement;
}

void ChangeJournal::restore(const QString& table, const QString& action, const QVariant& key,
                            const QVariant& before) {
    refuseForeign(table, action);
    // Each row is where the change left it, or the collection changed in a way the journal
    // did not see; then nothing is undone rather than something half.
    if (!(action == QLatin1String("U") ? restoreChangedColumns(table, key, before)
                                       : restoreRow(table, action, key, before)))
        throw AppError::program(AppError::NoCurrentRow,
                                tr("The collection no longer holds what the change "
                                   "left in %1 (%2). Nothing was changed.")
                                    .arg(table, key.toString()));
}

bool ChangeJournal::restoreRow(const QString& table, const QString& action, const QVariant& key,
                               const QVariant& before) {
    SQLite::Statement& statement = restoreStatement(table, action);
    statement.tryReset();
    if (action == QLatin1String("I"))
        Database::bind(statement, 2, key);
    else
        Database::bind(statement, 1, before);
    Database::run(statement);
    return m_db.handle().getChanges() == 1;
}
