#include "collection/StaleTempFiles.h"

#include <QDir>
#include <QFileInfo>

QStringList StaleTempFiles::remove(const QString& collectionFolder, const QDateTime& before) {
    QStringList removed;
    removeIn(collectionFolder, before, removed);
    removeIn(QDir(collectionFolder).filePath(QStringLiteral("backups")), before, removed);
    removeIn(QDir(collectionFolder).filePath(QStringLiteral("pictures")), before, removed);
    return removed;
}

void StaleTempFiles::removeIn(const QString& folder, const QDateTime& before,
                              QStringList& removed) {
    // The names the backup, the restore (and its unpacked archive), the creation of a collection
    // and a picture copied in write to first.
    const QStringList patterns{
        QStringLiteral(".ruviziz-backup-*"), QStringLiteral(".ruviziz-restore.mdb*"),
        QStringLiteral(".ruviziz-new-*"), QStringLiteral(".ruviziz-unpack-*"),
        QStringLiteral(".ruviziz-picture-*")};
    const QFileInfoList found =
        QDir(folder).entryInfoList(patterns, QDir::Files | QDir::Dirs | QDir::Hidden |
                                                 QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo& info : found) {
        if (info.lastModified() >= before)
            continue; // another program's file in the making
        const bool gone = info.isDir() ? QDir(info.filePath()).removeRecursively()
                                       : QFile::remove(info.filePath());
        if (gone)
            removed << info.filePath();
    }
}
