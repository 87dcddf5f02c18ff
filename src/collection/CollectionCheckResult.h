#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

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
