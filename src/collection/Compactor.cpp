#include "collection/Compactor.h"

#include "data/AppError.h"
#include "data/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// sentence: "... %1 ...: %2" with the file's name and the system's reason.
AppError fileError(const QString& sentence, const QString& path) {
    return AppError::program(
        AppError::FileAccess,
        sentence.arg(QFileInfo(path).fileName(), QString::fromLocal8Bit(std::strerror(errno))));
}

// The file a symbolic link leads to; the path itself for an ordinary file.
QString realPath(const QString& path) {
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    const QString target = info.canonicalFilePath();
    return target.isEmpty() ? path : target;
}
} // namespace

void Compactor::compact(const QString& databasePath, const QString& targetPath,
                        const Inspect& inspect) {
    const QString original = realPath(databasePath);
    const QString copy = QFileInfo(original).dir().filePath(QFileInfo(targetPath).fileName());
    checkFolderWritable(original);
    Database source(original, Database::Mode::ReadWrite);
    // Once read in this mode, the file stays locked against writers for as long as the
    // connection lives; the inspection reads it and writes nothing.
    source.exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"));
    if (inspect)
        inspect(source);
    checkSource(source);
    // A WAL file would be lost by the rename below: fold it back into the file first.
    source.exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
    // Every other connection stays locked out until the copy has replaced the file, so
    // nothing committed meanwhile can be lost by the rename.
    source.holdExclusively();
    const QMap<QString, qint64> counts = rowCounts(source);
    // The lock is ours: a copy lying there is the remains of an interrupted compaction.
    removeLeftover(copy);
    try {
        source.exec(QStringLiteral("VACUUM INTO ?"), {copy});
        syncFile(copy);
        checkCopy(copy, counts);
        keepAttributes(original, copy);
        // A journal beside the original belongs to the file being replaced (any hot one was
        // rolled back when the original was read); it must not meet the new file.
        removeLeftover(original + QStringLiteral("-journal"));
        replace(copy, original);
    } catch (...) {
        QFile::remove(copy);
        throw;
    }
}

void Compactor::removeLeftover(const QString& targetPath) {
    for (const QString& suffix : {QString(), QStringLiteral("-journal")}) {
        const QString path = targetPath + suffix;
        if (QFileInfo::exists(path) && !QFile::remove(path))
            throw fileError(Compactor::tr("Cannot remove %1: %2"), path);
    }
}

QMap<QString, qint64> Compactor::rowCounts(Database& db) {
    QMap<QString, qint64> counts;
    const auto tables = db.rows(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"));
    for (const QVariantList& row : tables) {
        const QString table = row.at(0).toString();
        // A table name cannot be bound; it comes from the file's own catalogue and is quoted.
        QString quoted = table;
        quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        counts.insert(
            table,
            db.scalar(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(quoted)).toLongLong());
    }
    return counts;
}

QString Compactor::damage(Database& db) {
    // The check reads every page once: mapped, the pages are not copied through the engine's
    // cache (a tenth of the check's time on a large collection). Only this connection maps,
    // and only while it holds the file locked against every other writer. Every mapped page
    // read counts as the program's memory: beyond the first 128 MB the pages are read as
    // usual, so that a large collection's check holds no more than its card list will.
    db.scalar(QStringLiteral("PRAGMA mmap_size = 134217728"));
    // The mapped pages stay resident while the connection lives: the source's would still be
    // there while its copy is written and checked, which doubled start-up's peak memory.
    const QString unmap = QStringLiteral("PRAGMA mmap_size = 0");
    QString check;
    try {
        check = db.scalar(QStringLiteral("PRAGMA quick_check(1)")).toString();
    } catch (const AppError&) {
        db.scalar(unmap);
        throw;
    }
    db.scalar(unmap);
    return check == QLatin1String("ok") ? QString() : check;
}

void Compactor::checkSource(Database& source) {
    QString problem;
    try {
        problem = damage(source);
    } catch (const AppError& error) {
        if (error.isBusy())
            throw;
        problem = error.description();
    }
    if (!problem.isEmpty())
        throw AppError::program(
            AppError::DamagedDatabase,
            tr("The collection %1 is damaged (the database check reports: %2). It "
               "has been left exactly as it was. Keep a copy of it and see "
               "\"A damaged collection\" in the manual's troubleshooting chapter.")
                .arg(QDir::toNativeSeparators(source.path()), problem));
}

void Compactor::checkCopy(const QString& targetPath, const QMap<QString, qint64>& expected) {
    Database copy(targetPath, Database::Mode::ReadOnly);
    if (!damage(copy).isEmpty() || rowCounts(copy) != expected)
        throw AppError::program(AppError::CompactIncomplete,
                                tr("The compacted copy of the database is incomplete."));
}

void Compactor::checkFolderWritable(const QString& databasePath) {
    const QString folder = QFileInfo(databasePath).absolutePath();
    if (::access(QFile::encodeName(folder).constData(), W_OK) != 0)
        throw AppError::program(
            AppError::FileAccess,
            tr("The folder %1 is read-only. RUVIZIZ compacts the collection in its "
               "own folder at every start and needs to write there.")
                .arg(QDir::toNativeSeparators(folder)));
    // A write-protected file would be compacted (keeping its protection) and then refuse every
    // change; no write permission at all counts even for an administrator, who could write.
    struct stat info {};
    const QByteArray file = QFile::encodeName(databasePath);
    if (::stat(file.constData(), &info) == 0 &&
        (::access(file.constData(), W_OK) != 0 || (info.st_mode & 0222) == 0))
        throw AppError::program(
            AppError::FileAccess,
            tr("The collection %1 is write-protected. RUVIZIZ stores every change in "
               "it and compacts it at every start; make the file writable (for "
               "example with chmod u+w) and start RUVIZIZ again.")
                .arg(QDir::toNativeSeparators(databasePath)));
}

void Compactor::keepAttributes(const QString& databasePath, const QString& targetPath) {
    struct stat original {};
    if (::stat(QFile::encodeName(databasePath).constData(), &original) != 0)
        throw fileError(Compactor::tr("Cannot read %1: %2"), databasePath);
    const QByteArray target = QFile::encodeName(targetPath);
    // The owner can only be kept where the system allows it; the permissions always can.
    if (::chown(target.constData(), original.st_uid, original.st_gid) != 0) {
    }
    if (::chmod(target.constData(), original.st_mode & 07777) != 0)
        throw fileError(Compactor::tr("Cannot set the permissions of %1: %2"), targetPath);
}

void Compactor::syncFile(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw fileError(Compactor::tr("Cannot open %1: %2"), path);
    const int rc = ::fsync(fd);
    ::close(fd);
    if (rc != 0)
        throw fileError(Compactor::tr("Cannot write %1: %2"), path);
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
        throw fileError(Compactor::tr("Cannot replace %1: %2"), databasePath);
    syncDirectoryOf(databasePath);
}
