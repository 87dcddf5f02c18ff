#pragma once

#include <QCoreApplication>
#include <QMap>
#include <QString>
#include <functional>

class Database;

// Compacts a database file without ever leaving the collection only under a temporary name,
// and without ever replacing a damaged collection by a copy of what could still be read:
// the original is locked, checked and counted, the compacted copy is written beside it, made
// durable, checked and counted in turn, and then put in place with one atomic rename. The
// original stays locked until the copy has replaced it.
class Compactor {
    Q_DECLARE_TR_FUNCTIONS(Compactor)
public:
    // Runs on the locked original before anything is written; throws to stop the compaction.
    using Inspect = std::function<void(Database& source)>;

    // Throws AppError; on failure the original is untouched and the temporary file is removed.
    // A symbolic link is followed: the copy is written and renamed in the link target's folder,
    // so the link stays valid. The file keeps its permissions (and owner, where allowed).
    static void compact(const QString& databasePath, const QString& targetPath,
                        const Inspect& inspect = {});

    // Removes the remains of an interrupted compaction. Such a file is never trusted or reused.
    static void removeLeftover(const QString& targetPath);

    // Rows of every table, to compare a copy with its source.
    static QMap<QString, qint64> rowCounts(Database& db);
    // Text of a damaged file's first complaint, or empty when the engine's check passes.
    static QString damage(Database& db);

private:
    static void checkSource(Database& source);
    static void checkCopy(const QString& targetPath, const QMap<QString, qint64>& expected);
    static void checkFolderWritable(const QString& databasePath);
    static void keepAttributes(const QString& databasePath, const QString& targetPath);
    static void syncFile(const QString& path);
    static void syncDirectoryOf(const QString& path);
    static void replace(const QString& targetPath, const QString& databasePath);
};
