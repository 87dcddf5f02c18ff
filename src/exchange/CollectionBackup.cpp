/*
 * Writes copies of the open collection: to a chosen file through write, or to a time-stamped file
 * in a backups folder through automatic, which calls write and then prunes old copies. write has
 * the engine vacuum into a reserved temporary name beside the target and flushes it to disk. It
 * then reopens the copy read-only and compares its engine check and every table's row count with
 * the original, and only then renames it over the target. Any failure removes the temporary file
 * and rethrows.
 */
#include "exchange/CollectionBackup.h"

#include "data/AppError.h"
#include "data/CollectionFiles.h"
#include "data/Compactor.h"
#include "data/Database.h"
#include "data/UserFileWriter.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
// The message names the target by its absolute path, written with the platform's separators.
AppError cannotWrite(const QString& target, const QString& reason) {
    return AppError::program(
        AppError::FileAccess,
        QStringLiteral("The file %1 could not be written: %2")
            .arg(QDir::toNativeSeparators(QFileInfo(target).absoluteFilePath()), reason));
}

// A fresh name beside the target that nothing else uses; the engine creates the file itself.
QString temporaryName(const QString& target) {
    // Opening creates the file, which reserves a name no other file has; the file lives only as
    // long as `reserve`, so the name is free again when the engine writes to it.
    QTemporaryFile reserve(
        QFileInfo(target).absoluteDir().filePath(QStringLiteral(".ruviziz-backup-XXXXXX.mdb")));
    if (!reserve.open())
        throw cannotWrite(target, reserve.errorString());
    return reserve.fileName(); // removed again when `reserve` goes
}

void syncFile(const QString& path, const QString& target) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    // errno is read before close, which could overwrite it; the flush makes the copy's bytes
    // durable before the rename makes them visible under the target's name.
    if (fd < 0 || ::fsync(fd) != 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        if (fd >= 0)
            ::close(fd);
        throw cannotWrite(target, reason);
    }
    ::close(fd);
}
} // namespace

QString CollectionBackup::automaticFolder(const Database& db) {
    return QFileInfo(db.path()).absoluteDir().filePath(QStringLiteral("backups"));
}

QString CollectionBackup::automatic(Database& db, int keep) {
    const QDir folder(automaticFolder(db));
    if (!folder.exists() && !QDir().mkpath(folder.path()))
        throw cannotWrite(folder.path(), QStringLiteral("the folder cannot be created"));
    // Names sort by time; a second backup within the same millisecond gets a suffix.
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss-zzz"));
    QString target = folder.filePath(QStringLiteral("RUVIZIZ auto %1.mdb").arg(stamp));
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = folder.filePath(QStringLiteral("RUVIZIZ auto %1 %2.mdb").arg(stamp).arg(n));
    write(db, target, CollectionFiles(QFileInfo(db.path()).absolutePath()));
    // Reversed name order puts the newest stamp first, so every name from index `keep` on is an
    // older backup; with 12 backups and keep 10, the last two are removed. Failed removals are
    // ignored.
    const QStringList backups = folder.entryList({QStringLiteral("RUVIZIZ auto *.mdb")},
                                                 QDir::Files, QDir::Name | QDir::Reversed);
    for (qsizetype i = keep; i < backups.size(); ++i)
        QFile::remove(folder.filePath(backups.at(i)));
    return target;
}

QString CollectionBackup::defaultFileName() {
    return QStringLiteral("RUVIZIZ backup %1.mdb")
        .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
}

qint64 CollectionBackup::write(Database& db, const QString& target,
                               const CollectionFiles& collection) {
    if (collection.contains(target))
        throw AppError::program(AppError::FileAccess, UserFileWriter::refusedText(target));
    const QFileInfo existing(target);
    if (existing.exists() && !existing.isFile())
        throw cannotWrite(target, QStringLiteral("it is not a regular file"));
    const QString temporary = temporaryName(target);
    try {
        // Taken from the collection before the copy, so the copy's own counts can be compared with
        // them afterwards.
        const QMap<QString, qint64> counts = Compactor::rowCounts(db);
        db.exec(QStringLiteral("VACUUM INTO ?"), {temporary});
        syncFile(temporary, target);
        {
            // The copy is opened in its own scope so that it is closed again before the rename.
            Database copy(temporary, Database::Mode::ReadOnly);
            if (!Compactor::damage(copy).isEmpty() || Compactor::rowCounts(copy) != counts)
                throw cannotWrite(target, QStringLiteral("the copy did not match the collection"));
        }
        if (std::rename(QFile::encodeName(temporary).constData(),
                        QFile::encodeName(target).constData()) != 0)
            throw cannotWrite(target, QString::fromLocal8Bit(std::strerror(errno)));
        // QMap::value gives 0 when the counts hold no Card_Info entry.
        return counts.value(QStringLiteral("Card_Info"));
    } catch (...) {
        QFile::remove(temporary);
        throw;
    }
}
