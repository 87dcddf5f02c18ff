/*
 * Restores a backup over the open collection in two phases. With the collection open, open()
 * unpacks a picture archive into a hidden folder beside it. prepare() then verifies the chosen
 * collection file, writes a checked copy ".ruviziz-restore.mdb" beside the collection and, when
 * asked, keeps the current collection as a backup. With the collection closed, replace() moves the
 * unpacked pictures folder into place and renames the copy over the collection file. The discard()
 * overloads remove the copy and the unpacked folder whenever a step fails or the restore does not
 * go ahead.
 */
#include "collection/CollectionRestore.h"

#include "collection/CollectionBackup.h"
#include "collection/CollectionCheck.h"
#include "collection/CollectionPictures.h"
#include "collection/PictureArchive.h"
#include "data/AppError.h"
#include "data/CollectionFiles.h"
#include "data/Database.h"
#include "data/UserFileWriter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {
// Returns -1 for a file that cannot be opened or queried as a database; Backup.cards uses -1 to
// mean the file could not be read.
qint64 cardCount(const QString& file) {
    try {
        Database db(file, Database::Mode::ReadOnly);
        return db.scalar(QStringLiteral("SELECT count(*) FROM Card_Info")).toLongLong();
    } catch (const AppError&) {
        return -1;
    }
}

QString refusal(const QString& file, const QString& reason) {
    return CollectionRestore::tr("%1 cannot replace your collection: %2. Nothing has been changed.")
        .arg(QDir::toNativeSeparators(file), reason);
}

bool renamed(const QString& from, const QString& to) {
    // Returns false on failure and leaves errno set; callers read errno at once to report the
    // reason.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// A free name in the backups folder for the pictures folder the restore replaces.
QString keptPicturesName(const Database& db) {
    const QDir folder(CollectionBackup::automaticFolder(db));
    // The stamp runs to milliseconds. A name already taken gets "_2", "_3" and so on after the
    // stamp.
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss-zzz"));
    QString name = folder.filePath(QStringLiteral("RUVIZIZ pictures %1").arg(stamp));
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = folder.filePath(QStringLiteral("RUVIZIZ pictures %1_%2").arg(stamp).arg(n));
    return name;
}
} // namespace

QList<CollectionRestore::Backup> CollectionRestore::automaticBackups(const Database& db) {
    QList<Backup> backups;
    const QDir folder(CollectionBackup::automaticFolder(db));
    QFileInfoList files = folder.entryInfoList(CollectionBackup::backupPatterns(), QDir::Files);
    // Orders by the stamp in each file name, not by modification time, largest first.
    std::sort(files.begin(), files.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return CollectionBackup::stampOf(a.fileName()) > CollectionBackup::stampOf(b.fileName());
    });
    for (const QFileInfo& info : files)
        backups.append(
            {info.absoluteFilePath(), info.lastModified(), cardCount(info.absoluteFilePath())});
    return backups;
}

CollectionRestore::Source CollectionRestore::open(const Database& db, const QString& file) {
    // For a plain collection file, `file` and `collection` are the same, there are no pictures and
    // nothing is unpacked.
    Source source{file, file, {}, {}, 0};
    if (!PictureArchive::isArchive(file))
        return source;
    // Beside the collection, so that the pictures are renamed into place on the same disk; a
    // folder left by a crash goes at the next start (StaleTempFiles).
    QTemporaryDir unpacked(
        QFileInfo(db.path()).absoluteDir().filePath(QStringLiteral(".ruviziz-unpack-XXXXXX")));
    if (!unpacked.isValid())
        throw UserFileWriter::writeError(unpacked.path(), unpacked.errorString());
    const PictureArchive::Contents contents = PictureArchive::unpack(file, unpacked.path());
    // Auto-removal is switched off only after unpack() succeeds. If unpack() throws, QTemporaryDir
    // deletes the folder and nothing is left behind. From here on the Source owns the folder, and
    // discard() or replace() removes it.
    unpacked.setAutoRemove(false);
    source.collection = contents.collection;
    source.pictures = contents.pictures;
    source.unpacked = unpacked.path();
    source.pictureCount = contents.pictureCount;
    return source;
}

void CollectionRestore::discard(const Source& source) {
    if (!source.unpacked.isEmpty())
        QDir(source.unpacked).removeRecursively();
}

CollectionCheckResult CollectionRestore::verify(const Source& source) {
    return verify(source.collection, source.file);
}

CollectionCheckResult CollectionRestore::verify(const QString& checked, const QString& shownAs) {
    // Messages name `shownAs`, so for an archive the user sees the archive's name rather than the
    // unpacked file inside it.
    const QString file = shownAs.isEmpty() ? checked : shownAs;
    if (!QFileInfo(checked).isFile())
        throw AppError::program(AppError::FileAccess, refusal(file, tr("the file does not exist")));
    const CollectionCheckResult check = CollectionCheck::run(checked);
    if (check.sound)
        return check;
    // The first matching case decides the error: missing tables, missing columns, "not a
    // database", any other report besides "ok" (damaged), and otherwise a newer schema. Example: a
    // missing Card_Info table gives NotACollection with "(the table(s) Card_Info are missing)".
    int number = AppError::NotACollection;
    QString reason = tr("it is not a RUVIZIZ collection");
    if (!check.missingTables.isEmpty()) {
        reason += tr(" (the table(s) %1 are missing)")
                      .arg(check.missingTables.join(QStringLiteral(", ")));
    } else if (!check.missingColumns.isEmpty()) {
        reason += tr(" (the column(s) %1 are missing)")
                      .arg(check.missingColumns.join(QStringLiteral(", ")));
    } else if (check.integrity.contains(QLatin1String("not a database"))) {
        reason += QStringLiteral(" (%1)").arg(check.integrity);
    } else if (check.integrity != QLatin1String("ok") && !check.integrity.isEmpty()) {
        number = AppError::DamagedDatabase;
        reason = tr("it is damaged (the database check reports: %1)").arg(check.integrity);
    } else {
        // Readable, complete and undamaged, so what is left is a newer schema.
        number = AppError::NewerDatabase;
        reason = tr("it was written by a newer version of RUVIZIZ");
    }
    throw AppError::program(number, refusal(file, reason));
}

CollectionRestore::Prepared CollectionRestore::prepare(Database& db, const QString& file,
                                                       bool keepCurrent) {
    return prepare(db, Source{file, file, {}, {}, 0}, keepCurrent);
}

CollectionRestore::Prepared CollectionRestore::prepare(Database& db, const Source& source,
                                                       bool keepCurrent) {
    const QFileInfo collection(db.path());
    const QString& file = source.collection;
    // Canonical paths catch the collection itself even when it is reached through another path or
    // a link.
    if (QFileInfo(file).canonicalFilePath() == collection.canonicalFilePath())
        throw AppError::program(AppError::FileAccess,
                                refusal(file, tr("it is the collection itself")));
    verify(source);
    Prepared prepared;
    prepared.pictures = source.pictures;
    prepared.unpacked = source.unpacked;
    // A name for the kept pictures is chosen only when the archive brought pictures.
    if (!prepared.pictures.isEmpty())
        prepared.keptPictures = keptPicturesName(db);
    prepared.copy = collection.absoluteDir().filePath(QStringLiteral(".ruviziz-restore.mdb"));
    // A copy left by an earlier attempt is removed before the new one is written.
    QFile::remove(prepared.copy);
    {
        // Copied first: a backup refused here leaves no kept copy behind.
        Database source(file, Database::Mode::ReadOnly);
        prepared.cards = CollectionBackup::write(source, prepared.copy,
                                                 CollectionFiles(collection.absolutePath()));
    }
    if (!keepCurrent)
        return prepared;
    // If keeping the current collection fails, the fresh copy is removed, so the collection's
    // folder is as it was.
    try {
        prepared.keptBackup = CollectionBackup::kept(db);
    } catch (...) {
        QFile::remove(prepared.copy);
        throw;
    }
    return prepared;
}

void CollectionRestore::replace(const Prepared& prepared, const QString& collectionFile) {
    const QString pictures =
        QFileInfo(collectionFile).absoluteDir().filePath(CollectionPictures::folderName());
    // Pictures go first: if that step throws, the collection file has not been touched yet.
    putPicturesInPlace(prepared, pictures);
    // The collection was closed cleanly, so a journal left beside it holds nothing to roll back;
    // it must never meet the new file.
    QFile::remove(collectionFile + QStringLiteral("-journal"));
    if (!renamed(prepared.copy, collectionFile)) {
        // errno is read before putPicturesBack() and discard() can change it.
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        putPicturesBack(prepared, pictures);
        discard(prepared);
        throw UserFileWriter::writeError(collectionFile, reason);
    }
    discard(prepared);
}

void CollectionRestore::putPicturesInPlace(const Prepared& prepared, const QString& current) {
    if (prepared.pictures.isEmpty())
        return;
    const QFileInfo existing(current);
    // A dangling symlink in the pictures folder's place is moved aside too. mkpath creates the
    // backups folder when it is missing.
    if (existing.exists() || existing.isSymLink()) {
        if (!QDir().mkpath(QFileInfo(prepared.keptPictures).absolutePath()) ||
            !renamed(current, prepared.keptPictures)) {
            const QString reason = QString::fromLocal8Bit(std::strerror(errno));
            discard(prepared);
            throw UserFileWriter::writeError(current, reason);
        }
    }
    if (!renamed(prepared.pictures, current)) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        // The folder moved aside, if any, is renamed back before the error is thrown.
        renamed(prepared.keptPictures, current);
        discard(prepared);
        throw UserFileWriter::writeError(current, reason);
    }
}

void CollectionRestore::putPicturesBack(const Prepared& prepared, const QString& current) {
    if (prepared.pictures.isEmpty())
        return;
    // The pictures folder put in place by the restore is deleted first, so the kept folder can be
    // renamed back under its name.
    QDir(current).removeRecursively();
    renamed(prepared.keptPictures, current);
}

void CollectionRestore::discard(const Prepared& prepared) {
    QFile::remove(prepared.copy);
    if (!prepared.unpacked.isEmpty())
        QDir(prepared.unpacked).removeRecursively();
}
