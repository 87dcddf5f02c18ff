#include "collection/CheckedCollection.h"

#include "collection/CollectionCheck.h"
#include "collection/Compactor.h"
#include "collection/JournalRecovery.h"
#include "data/AppError.h"
#include "data/PageCache.h"
#include "data/ProgramDirectory.h"
#include "data/Schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

namespace {
AppError unsound(const QString& path, const QString& problem) {
    return AppError::program(
        AppError::DamagedDatabase,
        CheckedCollection::tr(
            "The collection %1 is damaged (the database check reports: %2). It has "
            "been left exactly as it was. Keep a copy of it and see \"A damaged "
            "collection\" in the manual's troubleshooting chapter.")
            .arg(QDir::toNativeSeparators(path), problem));
}

// A command that writes refuses a write-protected file before anything (a journal's playback,
// a backup, a restore's rename into its place) touches it. No write permission at all counts
// even for an administrator, who could write anyway.
void refuseWriteProtected(const QString& path) {
    struct stat info {};
    const QByteArray file = QFile::encodeName(path);
    if (::stat(file.constData(), &info) != 0 ||
        (::access(file.constData(), W_OK) == 0 && (info.st_mode & 0222) != 0))
        return;
    throw AppError::program(
        AppError::FileAccess,
        CheckedCollection::tr("The collection %1 is write-protected. Make the file writable (for "
                              "example with chmod u+w) and try again. Nothing has been changed.")
            .arg(QDir::toNativeSeparators(path)));
}

// Only the program upgrades a collection, after its backup and with the user's word when there is
// no room for one; a command works on the version it was written for, or on none.
void refuseOlder(Database& db) {
    if (db.userVersion() >= Schema::currentVersion)
        return;
    throw AppError::program(
        AppError::OlderDatabase,
        CheckedCollection::tr("This collection is from an older version of RUVIZIZ; start "
                              "RUVIZIZ once to upgrade it (a backup is written first)."));
}
} // namespace

CheckedCollection::CheckedCollection(const QString& directory, Database::Mode mode)
    : m_files(directory), m_lock(QDir(directory).filePath(ProgramDirectory::workgroupFileName())) {
    const QString path = QDir(directory).filePath(ProgramDirectory::databaseFileName());
    if (mode != Database::Mode::ReadOnly)
        refuseWriteProtected(path);
    // Before the first open: the engine would play any journal back unchecked.
    JournalRecovery::recover(path, &Schema::checkCollection);
    m_db = open(path, mode);
    checkSound(*m_db);
    refuseOlder(*m_db);
    // Only now, and only for a command that changes the collection: the checks, and a command
    // that only reads (an export), read each page once, and would fill a large cache for
    // nothing.
    if (mode != Database::Mode::ReadOnly)
        PageCache::sizeForCollection(*m_db);
}

std::unique_ptr<Database> CheckedCollection::open(const QString& path, Database::Mode mode) {
    try {
        return std::make_unique<Database>(path, mode);
    } catch (const AppError& error) {
        // Not a database at all, or one the engine cannot read.
        if (error.isBusy())
            throw;
        throw unsound(path, error.description());
    }
}

void CheckedCollection::checkSound(Database& db) {
    QString problem;
    try {
        problem = Compactor::damage(db);
    } catch (const AppError& error) {
        if (error.isBusy())
            throw;
        problem = error.description();
    }
    if (!problem.isEmpty())
        throw unsound(db.path(), problem);
    Schema::checkCollection(db);
    const QStringList missing = CollectionCheck::missingColumns(db);
    if (!missing.isEmpty())
        throw AppError::program(
            AppError::NotACollection,
            tr("%1 is not a RUVIZIZ collection: the column(s) %2 are missing. "
               "Nothing in it has been changed.")
                .arg(QFileInfo(db.path()).fileName(), missing.join(QStringLiteral(", "))));
}
