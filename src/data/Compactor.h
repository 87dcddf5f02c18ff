#pragma once

#include <QString>

// Compacts a database file without ever leaving the collection only under a temporary name:
// the compacted copy is written beside the original, made durable, checked and then put in
// place with one atomic rename.
class Compactor {
public:
    // Throws AppError; on failure the original is untouched and the temporary file is removed.
    static void compact(const QString& databasePath, const QString& targetPath);

    // Removes the remains of an interrupted compaction. Such a file is never trusted or reused.
    static void removeLeftover(const QString& targetPath);

private:
    // Returns the number of schema objects of the original, to check the copy against.
    static int writeCompactCopy(const QString& databasePath, const QString& targetPath);
    static void checkCopy(const QString& targetPath, int expectedTables);
    static void syncFile(const QString& path);
    static void syncDirectoryOf(const QString& path);
    static void replace(const QString& targetPath, const QString& databasePath);
};
