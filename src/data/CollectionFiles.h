#pragma once

#include <QString>
#include <QStringList>

// The files that make up the collection in one folder: the database, its journal, the account
// file and the compaction's temporary copy. Nothing the program writes on the user's behalf may
// ever land on one of them, whatever name, link or relative path leads there.
class CollectionFiles {
public:
    explicit CollectionFiles(const QString& directory);
    // The collection of the program folder.
    static CollectionFiles programCollection();

    QStringList paths() const;
    // True when target is one of the collection's files: the same canonical path, or the same
    // file (device and inode) reached through a hard link or a symbolic link.
    bool contains(const QString& target) const;

    // True when a file of this name would be taken for one of a collection's own files in any
    // folder: the database, the account file, their journals and the compaction's copy. Letter
    // case does not count.
    static bool isCollectionFileName(const QString& fileName);
    // True when path lies in the folder of another collection that a running program or tool
    // holds (its instance lock is taken). This collection's own folder never counts: whoever
    // writes for it holds that lock.
    bool inFolderOfCollectionInUse(const QString& path) const;

private:
    QString m_directory;
};
