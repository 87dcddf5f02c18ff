#pragma once

#include <QString>

class CollectionFiles;
class Database;

// A consistent copy of the open collection in a file of the user's choice. The copy is written
// by the engine (VACUUM INTO, never a copy of the open file's bytes) to a temporary file in the
// target's folder, checked (the engine's check, every table's row count) and only then renamed
// over the target; the collection's own files are never a target.
class CollectionBackup {
public:
    // "RUVIZIZ backup YYYY-MM-DD.mdb" for today.
    static QString defaultFileName();
    // Throws AppError; on failure an existing target is left as it was. Returns the cards copied.
    static qint64 write(Database& db, const QString& target, const CollectionFiles& collection);

    // Before a change that rewrites many cards at once (a lookup entry renamed or deleted, a
    // set renamed): a backup into the "backups" folder beside the collection, of which the
    // newest `keep` are kept. Returns the file written. Throws AppError.
    static QString automatic(Database& db, int keep = automaticKept);
    static constexpr int automaticKept = 10;
    static QString automaticFolder(const Database& db);
};
