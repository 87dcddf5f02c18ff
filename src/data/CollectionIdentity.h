#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

class Database;

// A random number that tells one collection from another made alike, kept in the file's header
// (the application id on the first page). Every recorded change writes it again first, so the
// engine's journal of an unfinished change holds the first page as it was, with the number of
// the collection the change was made on: a journal beside a collection whose number differs
// belongs to another collection and must not be played back into it. (A report, which writes
// only temporary tables, leaves the file untouched.)
class CollectionIdentity {
public:
    static quint32 of(Database& db);
    // Gives the collection a number when it has none (a new or an older collection).
    static void ensure(Database& db);
    // Rewrites the number inside the caller's transaction, so that its first page is journaled.
    static void touch(Database& db);

    // The number in the header of the file at `databasePath`; nothing when it cannot be read.
    static std::optional<quint32> inFile(const QString& databasePath);
    // The number on the first page as the rollback journal at `journalPath` saved it; nothing
    // when the journal holds no first page (or is not a rollback journal).
    static std::optional<quint32> inJournal(const QString& journalPath);
    // True when the journal provably belongs to another collection than the file.
    static bool isForeign(const QString& databasePath, const QString& journalPath);
};
