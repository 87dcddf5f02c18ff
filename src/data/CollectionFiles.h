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

private:
    QString m_directory;
};
