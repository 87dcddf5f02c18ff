#include "collection/CollectionRestore.h"

#include "collection/CollectionBackup.h"
#include "collection/CollectionCheck.h"
#include "data/AppError.h"
#include "data/CollectionFiles.h"
#include "data/Database.h"
#include "data/UserFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {
qint64 cardCount(const QString& file) {
    try {
        Database db(file, Database::Mode::ReadOnly);
        return db.scalar(QStringLiteral("SELECT count(*) FROM Card_Info")).toLongLong();
    } catch (const AppError&) {
        return -1;
    }
}

QString refusal(const QString& file, const QString& reason) {
    return QStringLiteral("%1 cannot replace your collection: %2. Nothing has been changed.")
        .arg(QDir::toNativeSeparators(file), reason);
}
} // namespace

QList<CollectionRestore::Backup> CollectionRestore::automaticBackups(const Database& db) {
    QList<Backup> backups;
    const QDir folder(CollectionBackup::automaticFolder(db));
    const QFileInfoList files = folder.entryInfoList({QStringLiteral("RUVIZIZ auto *.mdb")},
                                                     QDir::Files, QDir::Name | QDir::Reversed);
    for (const QFileInfo& info : files)
        backups.append(
            {info.absoluteFilePath(), info.lastModified(), cardCount(info.absoluteFilePath())});
    return backups;
}

CollectionCheckResult CollectionRestore::verify(const QString& file) {
    if (!QFileInfo(file).isFile())
        throw AppError::program(AppError::FileAccess,
                                refusal(file, QStringLiteral("the file does not exist")));
    const CollectionCheckResult check = CollectionCheck::run(file);
    if (check.sound)
        return check;
    int number = AppError::NotACollection;
    QString reason = QStringLiteral("it is not a RUVIZIZ collection");
    if (!check.missingTables.isEmpty()) {
        reason += QStringLiteral(" (the table(s) %1 are missing)")
                      .arg(check.missingTables.join(QStringLiteral(", ")));
    } else if (!check.missingColumns.isEmpty()) {
        reason += QStringLiteral(" (the column(s) %1 are missing)")
                      .arg(check.missingColumns.join(QStringLiteral(", ")));
    } else if (check.integrity.contains(QLatin1String("not a database"))) {
        reason += QStringLiteral(" (%1)").arg(check.integrity);
    } else if (check.integrity != QLatin1String("ok") && !check.integrity.isEmpty()) {
        number = AppError::DamagedDatabase;
        reason =
            QStringLiteral("it is damaged (the database check reports: %1)").arg(check.integrity);
    } else {
        // Readable, complete and undamaged, so what is left is a newer schema.
        number = AppError::NewerDatabase;
        reason = QStringLiteral("it was written by a newer version of RUVIZIZ");
    }
    throw AppError::program(number, refusal(file, reason));
}

CollectionRestore::Prepared CollectionRestore::prepare(Database& db, const QString& file,
                                                       bool keepCurrent) {
    const QFileInfo collection(db.path());
    if (QFileInfo(file).canonicalFilePath() == collection.canonicalFilePath())
        throw AppError::program(AppError::FileAccess,
                                refusal(file, QStringLiteral("it is the collection itself")));
    verify(file);
    Prepared prepared;
    prepared.copy = collection.absoluteDir().filePath(QStringLiteral(".ruviziz-restore.mdb"));
    QFile::remove(prepared.copy);
    {
        // Copied before the current collection is kept: keeping it may rotate the oldest
        // automatic backup away, which may be the very file chosen.
        Database source(file, Database::Mode::ReadOnly);
        prepared.cards = CollectionBackup::write(source, prepared.copy,
                                                 CollectionFiles(collection.absolutePath()));
    }
    if (!keepCurrent)
        return prepared;
    try {
        prepared.keptBackup = CollectionBackup::automatic(db);
    } catch (...) {
        discard(prepared);
        throw;
    }
    return prepared;
}

void CollectionRestore::replace(const Prepared& prepared, const QString& collectionFile) {
    // The collection was closed cleanly, so a journal left beside it holds nothing to roll back;
    // it must never meet the new file.
    QFile::remove(collectionFile + QStringLiteral("-journal"));
    if (std::rename(QFile::encodeName(prepared.copy).constData(),
                    QFile::encodeName(collectionFile).constData()) != 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        discard(prepared);
        throw UserFileWriter::writeError(collectionFile, reason);
    }
}

void CollectionRestore::discard(const Prepared& prepared) {
    QFile::remove(prepared.copy);
}
