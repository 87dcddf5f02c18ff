// A collection file (KR_VELOR.mdb) as `ruviziz-tool check` and every other tool command open it:
// the instance lock, the engine's check, the schema version, the tables and their columns. An
// input holding a line "%%journal%%" is the collection before the line and an unfinished change
// (KR_VELOR.mdb-journal) after it, which the check plays back only in a copy elsewhere. Whether
// refused or accepted, the files are never written.
#include "FuzzTarget.h"
#include "collection/CheckedCollection.h"
#include "collection/CollectionCheck.h"
#include "data/AppError.h"
#include "data/Database.h"
#include "data/ProgramDirectory.h"

#include <QDir>

int fuzzOne(const std::uint8_t* data, std::size_t size) {
    const Fuzz::Split parts =
        Fuzz::split(Fuzz::bytes(data, size), QByteArrayLiteral("\n%%journal%%\n"));
    const QString dir = Fuzz::scratchPath(QStringLiteral("collection"));
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    const QString file = QDir(dir).filePath(ProgramDirectory::databaseFileName());
    const QString journal = file + QStringLiteral("-journal");
    Fuzz::writeFile(file, parts.first);
    if (parts.found)
        Fuzz::writeFile(journal, parts.rest);
    Fuzz::writeFile(QDir(dir).filePath(ProgramDirectory::workgroupFileName()), {});

    const CollectionCheckResult result = CollectionCheck::run(file);
    (void)result.text();
    if (Fuzz::readFile(file) != parts.first || Fuzz::readFile(journal) != parts.rest)
        Fuzz::fail("the check changed the collection or its journal");

    // Opened as the other commands open it; an unfinished change is recovered in place there.
    if (!parts.found) {
        try {
            CheckedCollection collection(dir, Database::Mode::ReadOnly);
            (void)collection.db().userVersion();
        } catch (const AppError&) {
            // Refused: damaged, not a collection, or newer than this program.
        }
        if (Fuzz::readFile(file) != parts.first)
            Fuzz::fail("opening the collection read-only changed it");
    }
    return 0;
}
