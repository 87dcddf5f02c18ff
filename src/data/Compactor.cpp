/*
 * Compacts the database by writing a VACUUM INTO copy while holding the original exclusively. The
 * copy is then forced to disk, checked with quick_check and a schema-object count, renamed over
 * the original, and the folder is synced. compact() runs these steps in that order. Any exception
 * removes the target file and is thrown on, so the original changes only if the final rename
 * happened.
 */
#include "data/Compactor.h"

#include "data/AppError.h"
#include "data/Database.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
// Reads errno, so it must be called right after the call that failed; errno is also the error's
// code.
AppError fileError(const QString& what, const QString& path) {
    return AppError::program(errno, what + QStringLiteral(" ") + QFileInfo(path).fileName() +
                                        QStringLiteral(": ") +
                                        QString::fromLocal8Bit(std::strerror(errno)));
}

// Counts every row of sqlite_master: tables, indexes, views and triggers alike.
int tableCount(Database& db) {
    return db.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master")).toInt();
}
} // namespace

void Compactor::compact(const QString& databasePath, const QString& targetPath) {
    // VACUUM INTO needs a target that is absent or empty, and a stale copy must not be checked or
    // renamed in.
    removeLeftover(targetPath);
    try {
        const int tables = writeCompactCopy(databasePath, targetPath);
        // Syncing before the rename ensures the name never points at content that is not yet on
        // disk.
        syncFile(targetPath);
        checkCopy(targetPath, tables);
        replace(targetPath, databasePath);
    } catch (...) {
        QFile::remove(targetPath);
        throw;
    }
}

void Compactor::removeLeftover(const QString& targetPath) {
    // Both the copy and a journal the engine may have left beside it.
    for (const QString& suffix : {QString(), QStringLiteral("-journal")}) {
        const QString path = targetPath + suffix;
        if (QFileInfo::exists(path) && !QFile::remove(path))
            throw fileError(QStringLiteral("Cannot remove"), path);
    }
}

int Compactor::writeCompactCopy(const QString& databasePath, const QString& targetPath) {
    Database source(databasePath, Database::Mode::ReadWrite);
    // A WAL file would be lost by the rename below: fold it back into the file first.
    source.exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
    // Lock out every other writer while the copy is taken, so nothing committed after the
    // copy can be lost when the copy replaces the file.
    source.holdExclusively();
    // The target path is a bound parameter, so any path text is passed as is.
    source.exec(QStringLiteral("VACUUM INTO ?"), {targetPath});
    // Counted on the source while it is still held, so the number matches what the copy was taken
    // from.
    return tableCount(source);
}

void Compactor::checkCopy(const QString& targetPath, int expectedTables) {
    // Read-only, and closed at the end of this scope, before replace() renames the file.
    Database copy(targetPath, Database::Mode::ReadOnly);
    const QString check = copy.scalar(QStringLiteral("PRAGMA quick_check")).toString();
    if (check != QLatin1String("ok") || tableCount(copy) != expectedTables)
        throw AppError::program(
            AppError::NoCurrentRow,
            QStringLiteral("The compacted copy of the database is incomplete."));
}

void Compactor::syncFile(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw fileError(QStringLiteral("Cannot open"), path);
    // The descriptor is closed before rc is examined, so a failed sync does not leak it.
    const int rc = ::fsync(fd);
    ::close(fd);
    if (rc != 0)
        throw fileError(QStringLiteral("Cannot write"), path);
}

void Compactor::syncDirectoryOf(const QString& path) {
    const QString dir = QFileInfo(path).absolutePath();
    const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return; // Some file systems cannot open a folder; the rename itself is still atomic.
    ::fsync(fd);
    ::close(fd);
}

void Compactor::replace(const QString& targetPath, const QString& databasePath) {
    if (std::rename(QFile::encodeName(targetPath).constData(),
                    QFile::encodeName(databasePath).constData()) != 0)
        throw fileError(QStringLiteral("Cannot replace"), databasePath);
    // Syncing the folder makes the rename itself durable; failures are ignored.
    syncDirectoryOf(databasePath);
}
