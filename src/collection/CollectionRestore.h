#pragma once

#include "collection/CollectionCheck.h"

#include <QDateTime>
#include <QList>
#include <QString>

class Database;

// Puts a backup in the place of the open collection. The backup is checked first (a file that is
// not a sound collection this program can read is refused and nothing changes); the current
// collection is kept as an automatic backup; a checked copy of the backup is made by the engine
// beside the collection; only then, with the collection closed, is the copy renamed over it.
class CollectionRestore {
public:
    struct Backup {
        QString file;
        QDateTime written;
        qint64 cards = -1; // -1: the file could not be read
    };

    // The automatic backups beside the collection, newest first, with their card counts.
    static QList<Backup> automaticBackups(const Database& db);

    // Throws AppError (NotACollection, DamagedDatabase, NewerDatabase or FileAccess) with a text
    // saying what is wrong when `file` cannot replace the collection.
    static CollectionCheckResult verify(const QString& file);

    struct Prepared {
        QString copy;       // the checked copy beside the collection, renamed in by replace()
        QString keptBackup; // where the current collection was kept
        qint64 cards = 0;
    };
    // With the collection open: verifies `file`, keeps the collection as an automatic backup
    // (unless keepCurrent is false: the user chose to go on without one when the disk had no
    // room for it) and writes the checked copy. Throws AppError; on failure the collection is
    // unchanged.
    static Prepared prepare(Database& db, const QString& file, bool keepCurrent = true);
    // With the collection closed: renames the copy over it. Throws AppError; the copy is removed
    // on failure and the collection is then still the old one.
    static void replace(const Prepared& prepared, const QString& collectionFile);
    // Removes a prepared copy that will not be used.
    static void discard(const Prepared& prepared);
};
