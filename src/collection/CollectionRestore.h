#pragma once

#include "collection/CollectionCheck.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>

class Database;

// Puts a backup in the place of the open collection. The backup is checked first (a file that is
// not a sound collection this program can read is refused and nothing changes); the current
// collection is kept as an automatic backup; a checked copy of the backup is made by the engine
// beside the collection; only then, with the collection closed, is the copy renamed over it.
// A backup with pictures (PictureArchive) is unpacked into a hidden folder beside the collection
// first; its pictures folder takes the place of the current one, which is kept aside in the
// backups folder.
class CollectionRestore {
    Q_DECLARE_TR_FUNCTIONS(CollectionRestore)
public:
    struct Backup {
        QString file;
        QDateTime written;
        qint64 cards = -1; // -1: the file could not be read
    };

    // The automatic backups beside the collection, newest first, with their card counts.
    static QList<Backup> automaticBackups(const Database& db);

    // What the user chose, ready to be verified and restored.
    struct Source {
        QString file;       // as chosen
        QString collection; // the collection file in it: the file itself, or the unpacked one
        QString pictures;   // the unpacked pictures folder; empty: the current one stays
        QString unpacked;   // the temporary folder an archive was unpacked into
        int pictureCount = 0;
    };
    // A collection file as it is; an archive unpacked beside the collection. Throws AppError
    // (FileAccess) when an archive is refused; nothing is then left behind.
    static Source open(const Database& db, const QString& file);
    // Removes what open() unpacked, when the restore does not go ahead.
    static void discard(const Source& source);
    static CollectionCheckResult verify(const Source& source);

    // Throws AppError (NotACollection, DamagedDatabase, NewerDatabase or FileAccess) with a text
    // saying what is wrong when `file` cannot replace the collection.
    static CollectionCheckResult verify(const QString& file, const QString& shownAs = {});

    struct Prepared {
        QString copy;       // the checked copy beside the collection, renamed in by replace()
        QString keptBackup; // where the current collection was kept
        qint64 cards = 0;
        QString pictures;     // the pictures folder put in place by replace(), or empty
        QString keptPictures; // where replace() keeps the current pictures folder
        QString unpacked;     // removed by replace() and discard()
    };
    // With the collection open: verifies `file`, keeps the collection as an automatic backup
    // (unless keepCurrent is false: the user chose to go on without one when the disk had no
    // room for it) and writes the checked copy. Throws AppError; on failure the collection is
    // unchanged.
    static Prepared prepare(Database& db, const QString& file, bool keepCurrent = true);
    static Prepared prepare(Database& db, const Source& source, bool keepCurrent = true);
    // With the collection closed: renames the copy over it. Throws AppError; the copy is removed
    // on failure and the collection is then still the old one.
    // With pictures, the current pictures folder goes aside first and is put back on failure.
    static void replace(const Prepared& prepared, const QString& collectionFile);
    // Removes a prepared copy that will not be used.
    static void discard(const Prepared& prepared);

private:
    static void putPicturesInPlace(const Prepared& prepared, const QString& current);
    static void putPicturesBack(const Prepared& prepared, const QString& current);
};
