#pragma once

#include "collection/InstanceLock.h"
#include "data/CollectionFiles.h"
#include "data/Database.h"

#include <QCoreApplication>
#include <QString>
#include <memory>

// The collection of a folder, opened by a command that runs beside the program (ruviziz-tool)
// after the checks start-up makes: the instance lock, an unfinished change played back only under
// a kept copy, the engine's check, and the tables and columns of a collection this program can
// read. A file that fails them is refused before anything in it is written, and so is a
// collection of an older version (only the program upgrades one, after its backup) and, for a
// command that writes, a write-protected one.
class CheckedCollection {
    Q_DECLARE_TR_FUNCTIONS(CheckedCollection)
public:
    // Throws AppError. A refused file is left as it was (an unfinished change that does not
    // belong to it is moved aside, as at start-up).
    CheckedCollection(const QString& directory, Database::Mode mode);

    Database& db() { return *m_db; }
    const CollectionFiles& files() const { return m_files; }
    // Closes the database and keeps the instance lock: a restore renames files in its place.
    void closeDatabase() { m_db.reset(); }

    // Throws AppError unless the open file passes the engine's check and is a collection of this
    // program (or an older one) with every column. Reads only.
    static void checkSound(Database& db);

private:
    static std::unique_ptr<Database> open(const QString& path, Database::Mode mode);

    CollectionFiles m_files;
    InstanceLock m_lock;
    std::unique_ptr<Database> m_db;
};
