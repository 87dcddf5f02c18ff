#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <functional>

class Database;

// An unfinished change left beside a collection (KR_VELOR.mdb-journal after a crash, or -wal)
// is played back by the engine's first read-write open. A journal that belongs to another file
// (a backup put back by hand beside an old journal) then destroys the collection. So before any
// open, the collection and its journal are copied aside (named with the date, beside them), the
// engine recovers, and the result is checked: when the check fails, the copy is put back, the
// journal stays aside and the caller is told what happened and where both files are.
class JournalRecovery {
    Q_DECLARE_TR_FUNCTIONS(JournalRecovery)
public:
    // Throws to say the recovered file is not sound (the collection's own checks).
    using Check = std::function<void(Database& recovered)>;

    // The journal and write-ahead log that may lie beside a collection.
    static QStringList pendingFiles(const QString& databasePath);

    // Does nothing when no journal lies beside the file. Throws AppError (DamagedDatabase) when
    // the recovered file failed the checks: the file is then as it was before, its journal moved
    // aside. The caller must hold the collection's instance lock.
    static void recover(const QString& path, const Check& check);

private:
    static QString keptName(const QString& path, const QString& stamp);
    static void copyFile(const QString& from, const QString& to);
    // Throws (moving the journals aside) when a journal was made on another collection.
    static void refuseForeign(const QString& databasePath, const QString& keptDatabase,
                              const QStringList& pending, const QStringList& keptJournals);
    static QString checkRecovered(const QString& databasePath, const Check& check);
    static void putBack(const QString& databasePath, const QString& kept,
                        const QStringList& pending);
};
