/*
 * Writes checked copies of the open database. write reserves a temporary name beside the target
 * and has the engine write the copy there with VACUUM INTO. It flushes the copy to disk and
 * reopens it read-only. If its damage check or any table's row count differs from the source, the
 * copy is refused; otherwise it is renamed over the target. automatic and kept use writeInto,
 * which adds a free-space check and a time-stamped name in the backups folder. Only automatic
 * removes older backups of its kind. simulatedFreeSpace is process-wide state that replaces the
 * disk's real free space in every check.
 */
#include "collection/CollectionBackup.h"

#include "collection/Compactor.h"
#include "data/AppError.h"
#include "data/CollectionFiles.h"
#include "data/Database.h"
#include "data/UserFileWriter.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStorageInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
// A fresh name beside the target that nothing else uses; the engine creates the file itself.
QString temporaryName(const QString& target) {
    // Opening the QTemporaryFile creates it, so the random name is reserved in the target's
    // folder.
    QTemporaryFile reserve(
        QFileInfo(target).absoluteDir().filePath(QStringLiteral(".ruviziz-backup-XXXXXX.mdb")));
    if (!reserve.open())
        throw UserFileWriter::writeError(target, reserve.errorString());
    return reserve.fileName(); // removed again when `reserve` goes
}

void syncFile(const QString& path, const QString& target) {
    // fsync flushes the copy to disk before it is checked and renamed into place.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        if (fd >= 0)
            ::close(fd);
        throw UserFileWriter::writeError(target, reason);
    }
    ::close(fd);
}
// -1 means each check asks the disk itself.
qint64 simulatedFreeSpace = -1;
} // namespace

bool CollectionBackup::isNoRoomForBackup(const AppError& error) {
    // Both the source and the number must match, so an error numbered 61 from another source is
    // not taken for a full disk.
    return error.source() == AppError::programSource() && error.number() == NoRoomForBackup;
}

void CollectionBackup::simulateFreeSpace(qint64 bytes) {
    simulatedFreeSpace = bytes;
}

void CollectionBackup::checkFreeSpace(const Database& db, const QString& folder) {
    // A 100 MiB collection needs about 116 MiB: its size plus the 16 MiB margin.
    const qint64 needed = QFileInfo(db.path()).size() + spaceMargin;
    const qint64 free =
        simulatedFreeSpace >= 0 ? simulatedFreeSpace : QStorageInfo(folder).bytesAvailable();
    // A disk whose free space cannot be told (-1) is tried: the copy is checked anyway.
    if (free < 0 || free >= needed)
        return;
    // Sizes are formatted in English notation whatever the system's locale is.
    const QLocale english(QLocale::English);
    throw AppError::program(
        NoRoomForBackup,
        tr("There is not enough free space on the disk for an automatic backup of "
           "the collection in %1: it needs about %2, and %3 are free. Free some space "
           "on that disk, or go on without a backup.")
            .arg(QDir::toNativeSeparators(folder), english.formattedDataSize(needed),
                 english.formattedDataSize(free)));
}

QString CollectionBackup::automaticFolder(const Database& db) {
    return QFileInfo(db.path()).absoluteDir().filePath(QStringLiteral("backups"));
}

namespace {
const QString automaticPrefix = QStringLiteral("RUVIZIZ auto ");
const QString keptPrefix = QStringLiteral("RUVIZIZ kept ");
} // namespace

QStringList CollectionBackup::backupPatterns() {
    return {automaticPrefix + QStringLiteral("*.mdb"), keptPrefix + QStringLiteral("*.mdb")};
}

QString CollectionBackup::stampOf(const QString& fileName) {
    // The first matching prefix is stripped; a name with neither prefix is returned whole.
    for (const QString& prefix : {automaticPrefix, keptPrefix}) {
        if (fileName.startsWith(prefix))
            return fileName.mid(prefix.size());
    }
    return fileName;
}

QString CollectionBackup::writeInto(Database& db, const QString& prefix) {
    const QDir folder(automaticFolder(db));
    // mkpath also creates missing parent folders. The space check follows, before any name is
    // chosen or file written.
    if (!folder.exists() && !QDir().mkpath(folder.path()))
        throw UserFileWriter::writeError(folder.path(), tr("the folder cannot be created"));
    checkFreeSpace(db, folder.path());
    // Names sort by time; a second backup within the same millisecond gets a suffix that sorts
    // after the plain name ("_" comes after ".").
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss-zzz"));
    QString target = folder.filePath(QStringLiteral("%1%2.mdb").arg(prefix, stamp));
    // If the plain name exists, the suffix starts at "_02", then "_03", and so on until a free
    // name is found.
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = folder.filePath(
            QStringLiteral("%1%2_%3.mdb").arg(prefix, stamp).arg(n, 2, 10, QLatin1Char('0')));
    // The collection's folder is passed so checkTarget can refuse the collection's own files as a
    // target.
    write(db, target, CollectionFiles(QFileInfo(db.path()).absolutePath()));
    return target;
}

QString CollectionBackup::automatic(Database& db, int keep) {
    const QString target = writeInto(db, automaticPrefix);
    // Only the automatic ones rotate: a copy kept by a restore or an upgrade stays.
    const QDir folder(automaticFolder(db));
    // Sorted by name in reverse, newest first, since the stamps sort by time; the new backup is
    // counted. With keep 10 and 12 automatic files, the two oldest are removed.
    const QStringList backups = folder.entryList({automaticPrefix + QStringLiteral("*.mdb")},
                                                 QDir::Files, QDir::Name | QDir::Reversed);
    for (qsizetype i = keep; i < backups.size(); ++i)
        QFile::remove(folder.filePath(backups.at(i)));
    return target;
}

QString CollectionBackup::kept(Database& db) {
    return writeInto(db, keptPrefix);
}

bool CollectionBackup::automaticOrAsk(
    Database& db, const std::function<bool(const AppError& reason)>& goOnWithout) {
    try {
        automatic(db);
    } catch (const AppError& error) {
        if (!isNoRoomForBackup(error))
            throw;
        // Only a full disk reaches the callback, and its answer is returned; every other error
        // propagates.
        return goOnWithout(error);
    }
    return true;
}

QString CollectionBackup::defaultFileName() {
    return QStringLiteral("RUVIZIZ backup %1.mdb")
        .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
}

qint64 CollectionBackup::write(Database& db, const QString& target,
                               const CollectionFiles& collection) {
    UserFileWriter::checkTarget(target, collection);
    const QString temporary = temporaryName(target);
    try {
        // The counts come from the source before the copy is made, and the copy is compared
        // against them.
        const QMap<QString, qint64> counts = Compactor::rowCounts(db);
        db.exec(QStringLiteral("VACUUM INTO ?"), {temporary});
        syncFile(temporary, target);
        {
            // The copy is opened in its own scope, so it is closed again before the rename.
            Database copy(temporary, Database::Mode::ReadOnly);
            if (!Compactor::damage(copy).isEmpty() || Compactor::rowCounts(copy) != counts)
                throw UserFileWriter::writeError(target,
                                                 tr("the copy did not match the collection"));
        }
        if (std::rename(QFile::encodeName(temporary).constData(),
                        QFile::encodeName(target).constData()) != 0)
            throw UserFileWriter::writeError(target, QString::fromLocal8Bit(std::strerror(errno)));
        // QMap::value gives 0 when there is no Card_Info count.
        return counts.value(QStringLiteral("Card_Info"));
    } catch (...) {
        // Any failure, including the rename, removes the temporary file before rethrowing; the
        // target is only touched by the final rename.
        QFile::remove(temporary);
        throw;
    }
}
