#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <functional>

class AppError;
class CollectionFiles;
class Database;

// A consistent copy of the open collection in a file of the user's choice. The copy is written
// by the engine (VACUUM INTO, never a copy of the open file's bytes) to a temporary file in the
// target's folder, checked (the engine's check, every table's row count) and only then renamed
// over the target; the collection's own files are never a target.
class CollectionBackup {
    Q_DECLARE_TR_FUNCTIONS(CollectionBackup)
public:
    // "RUVIZIZ backup YYYY-MM-DD.mdb" for today.
    static QString defaultFileName();
    // Throws AppError; on failure an existing target is left as it was. Returns the cards copied.
    static qint64 write(Database& db, const QString& target, const CollectionFiles& collection);

    // Before a change that rewrites many cards at once (a lookup entry renamed or deleted, a
    // set renamed): a backup into the "backups" folder beside the collection, of which the
    // newest `keep` are kept. Returns the file written. Throws AppError; NoRoomForBackup, before
    // anything is written, when the disk has less free space than the collection's size and a
    // margin (the caller may then ask whether to go on without a backup).
    static QString automatic(Database& db, int keep = automaticKept);
    static constexpr int automaticKept = 10;
    // The collection as it was before a restore or an upgrade replaced it: a backup in the same
    // folder under a name of its own ("RUVIZIZ kept ..."), which the rotation of the automatic
    // ones never removes. The same space check; throws AppError as automatic() does.
    static QString kept(Database& db);
    // The names of both kinds of backup in the backups folder.
    static QStringList backupPatterns();
    // The time part of such a name, by which backups of both kinds sort.
    static QString stampOf(const QString& fileName);
    // The same, but a disk too full for it asks `goOnWithout` (the window's question) whether
    // the change may go ahead without a backup. False: the change must not be made.
    static bool automaticOrAsk(Database& db,
                               const std::function<bool(const AppError& reason)>& goOnWithout);
    static QString automaticFolder(const Database& db);

    // The error number of a disk too full for the automatic backup.
    static constexpr int NoRoomForBackup = 61;
    static bool isNoRoomForBackup(const AppError& error);
    // Free space kept beyond the collection's size: the engine's temporary files and whatever
    // else the change itself writes.
    static constexpr qint64 spaceMargin = 16 * 1024 * 1024;
    // Tests stand in for a full disk: the free space every check then finds (-1: the real one).
    static void simulateFreeSpace(qint64 bytes);

private:
    static void checkFreeSpace(const Database& db, const QString& folder);
    static QString writeInto(Database& db, const QString& prefix);
};
