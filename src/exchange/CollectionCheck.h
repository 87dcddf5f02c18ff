#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class Database;

// What a look at a collection file found. `sound` is false when the engine's check fails, the
// file is newer than this program, a table or a column is missing or the file is not a database
// at all.
struct CollectionCheckResult {
    bool sound = false;
    QString integrity; // "ok" or what the engine's check reported
    int schemaVersion = 0;
    QStringList missingTables;
    QStringList missingColumns; // "Table.Column", of the tables that are there
    // What an unfinished change beside the file means; empty when there is none.
    QString interruption;
    qint64 cards = 0;
    qint64 sets = 0;
    QList<QPair<QString, qint64>> lookupCounts; // (list caption, entries)
    QString text() const;
};

// Looks at a collection file without changing it: opened read-only. An unfinished change beside
// it (a crash during a change) is played back in a copy elsewhere, and the collection is checked
// as the next open will find it.
class CollectionCheck {
public:
    static CollectionCheckResult run(const QString& databaseFile);

    // The columns of this program's tables that the file's tables lack, as "Table.Column". A
    // table missing as a whole is not listed here.
    static QStringList missingColumns(Database& db);

private:
    static CollectionCheckResult checkFile(const QString& file, bool playBack);
    static CollectionCheckResult checkInterrupted(const QString& file, const QStringList& pending);
};
