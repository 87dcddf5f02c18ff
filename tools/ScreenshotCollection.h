#pragma once

#include <QString>
#include <QTemporaryDir>

class Database;

// The collection the manual's pictures show, in a temporary program directory that the program
// directory points at for as long as the object lives: the invented sample of
// `ruviziz-tool init --sample`, in the program's own light colours and in English, with the
// manual beside it, half a year of value snapshots, two automatic backups and a small CSV file
// to import. Every date in it is fixed, so that the pictures come out the same on every run.
class ScreenshotCollection {
public:
    // Throws AppError.
    ScreenshotCollection();
    ~ScreenshotCollection();
    ScreenshotCollection(const ScreenshotCollection&) = delete;
    ScreenshotCollection& operator=(const ScreenshotCollection&) = delete;

    QString path() const { return m_dir.path(); }
    QString importFile() const;
    // The manual's folder beside the program.
    QString helpFolder() const;

private:
    void recordValueHistory(Database& db);
    void makeBackups(Database& db);
    void writeImportFile() const;
    void copyManual() const;

    QTemporaryDir m_dir;
};
