/*
 * Keeps the journal's size in check: measure writes a change's row bytes into Change_Log.Bytes,
 * journalBytes adds them up, budget turns the file's in-use pages less that sum into the allowed
 * size, and prune drops older changes past the count or that size. Prune reads the newest change's
 * Bytes, so that change is measured before prune runs.
 */
#include "journal/JournalPruning.h"

#include "data/Database.h"
#include "data/Schema.h"

void JournalPruning::measure(Database& db, qint64 changeId) {
    db.exec(QStringLiteral("UPDATE Change_Log SET Bytes = (SELECT ") + Schema::rowBytesSql() +
                QStringLiteral(" FROM Change_Rows WHERE Change_ID = ?1) WHERE Change_ID = ?1"),
            {changeId});
}

qint64 JournalPruning::journalBytes(Database& db) {
    return db.scalar(QStringLiteral("SELECT coalesce(sum(Bytes), 0) FROM Change_Log")).toLongLong();
}

qint64 JournalPruning::budget(Database& db, const Limits& limits) {
    // The collection's own data: the pages in use less what the journal takes of them.
    const qint64 pageSize = db.scalar(QStringLiteral("PRAGMA page_size")).toLongLong();
    const qint64 used = db.scalar(QStringLiteral("PRAGMA page_count")).toLongLong() -
                        db.scalar(QStringLiteral("PRAGMA freelist_count")).toLongLong();
    const qint64 data = qMax<qint64>(0, used * pageSize - journalBytes(db));
    // With 4096-byte pages, 10000 in use and 1048576 journal bytes: 39911424 bytes of data, a
    // quarter is 9977856, under the 16 MB floor, so the floor wins.
    return qMax(limits.floorBytes, data * limits.dataPercent / 100);
}

void JournalPruning::prune(Database& db, const Limits& limits) {
    const QVariantList newest = db.rows(QStringLiteral("SELECT Change_ID, Bytes FROM Change_Log "
                                                       "ORDER BY Change_ID DESC LIMIT 1"))
                                    .value(0);
    if (newest.isEmpty())
        return;
    // A newest change whose Bytes were never measured counts as 0 here.
    const qint64 room = budget(db, limits) - newest.at(1).toLongLong();
    // Counted from the newest: a change goes when it is past the count or when it and the
    // newer ones take more than the room.
    const QList<QVariantList> old = db.rows(
        QStringLiteral("SELECT Change_ID FROM (SELECT Change_ID, row_number() OVER newer AS Rank, "
                       "sum(Bytes) OVER newer AS Running FROM Change_Log WINDOW newer AS (ORDER "
                       "BY Change_ID DESC)) WHERE Change_ID <> ? AND (Rank > ? OR Running > ?)"),
        {newest.at(0), limits.changes, room});
    for (const QVariantList& change : old) {
        // A dropped change's rows go, then its log entry, both inside the caller's transaction.
        db.exec(QStringLiteral("DELETE FROM Change_Rows WHERE Change_ID = ?"), {change.at(0)});
        db.exec(QStringLiteral("DELETE FROM Change_Log WHERE Change_ID = ?"), {change.at(0)});
    }
}

void JournalPruning::prune(Database& db) {
    prune(db, Limits());
}
