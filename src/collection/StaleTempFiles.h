#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The hidden temporary files of a backup, a restore, a new collection or a picture copy that were
// cut short (a crash, a kill, a power cut) are removed at the next start: those in the
// collection's folder, its backups folder and its pictures folder last changed before `before`.
class StaleTempFiles {
public:
    // Returns the paths removed.
    static QStringList remove(const QString& collectionFolder, const QDateTime& before);

private:
    static void removeIn(const QString& folder, const QDateTime& before, QStringList& removed);
};
