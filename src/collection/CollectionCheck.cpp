#include "collection/CollectionCheck.h"

#include "collection/JournalRecovery.h"
#include "data/AppError.h"
#include "data/Database.h"
#include "data/LookupCatalogue.h"
#include "data/Schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>

namespace {
qint64 rowCount(Database& db, const QString& table) {
    // The table name comes from the schema's own list, never from the file.
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toLongLong();
}

void inspect(Database& db, CollectionCheckResult& result) {
    // The full check: an index that lacks entries passes the quick one.
    const QString check = db.scalar(QStringLiteral("PRAGMA integrity_check(1)")).toString();
    result.integrity = check;
    result.schemaVersion = db.userVersion();
    for (const QString& table : Schema::tableNames()) {
        // Start-up adds the options table to a file that lacks it.
        if (table != QLatin1String("Prog_Options") && !db.tableExists(table))
            result.missingTables << table;
    }
    if (check != QLatin1String("ok"))
        return; // counting a damaged file may only add confusing errors
    result.missingColumns = CollectionCheck::missingColumns(db);
    if (db.tableExists(QStringLiteral("Card_Info")))
        result.cards = rowCount(db, QStringLiteral("Card_Info"));
    if (db.tableExists(QStringLiteral("Card_Set")))
        result.sets = rowCount(db, QStringLiteral("Card_Set"));
    for (const LookupList& list : LookupCatalogue::all()) {
        if (db.tableExists(list.table))
            result.lookupCounts.append({list.caption, rowCount(db, list.table)});
    }
}

QStringList fileNames(const QStringList& paths) {
    QStringList names;
    for (const QString& path : paths)
        names << QFileInfo(path).fileName();
    return names;
}

// Why a played-back copy is not what the next open keeps (JournalRecovery's tests).
QString playBackProblem(const CollectionCheckResult& recovered) {
    if (recovered.integrity != QLatin1String("ok"))
        return recovered.integrity;
    if (!recovered.missingTables.isEmpty())
        return QStringLiteral("the table(s) %1 are missing")
            .arg(recovered.missingTables.join(QStringLiteral(", ")));
    if (recovered.schemaVersion > Schema::currentVersion)
        return QStringLiteral("it reads as written by a newer version of RUVIZIZ");
    return {};
}

// A copy the check may write to: the engine plays a journal back into it.
bool copyInto(const QString& from, const QString& to) {
    if (!QFile::copy(from, to))
        return false;
    return QFile::setPermissions(to, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
} // namespace

QStringList CollectionCheck::missingColumns(Database& db) {
    return Schema::missingColumns(db);
}

CollectionCheckResult CollectionCheck::run(const QString& databaseFile) {
    if (!QFileInfo(databaseFile).isFile()) {
        CollectionCheckResult result;
        result.integrity = tr("there is no such file");
        return result;
    }
    // The engine keeps the journal beside the file a symbolic link leads to.
    const QString file = QFileInfo(databaseFile).canonicalFilePath();
    const QStringList pending = JournalRecovery::pendingFiles(file);
    return pending.isEmpty() ? checkFile(file, false) : checkInterrupted(file, pending);
}

CollectionCheckResult CollectionCheck::checkFile(const QString& file, bool playBack) {
    CollectionCheckResult result;
    try {
        // Read-write only for a copy: its first read plays the journal beside it back.
        Database db(file, playBack ? Database::Mode::ReadWrite : Database::Mode::ReadOnly);
        inspect(db, result);
    } catch (const AppError& error) {
        // Not a database at all, one the engine cannot read, or one held by a running program.
        result.integrity = error.isBusy() ? tr("the file is in use by another program "
                                               "and cannot be checked now")
                                          : error.description();
        return result;
    }
    result.sound = result.integrity == QLatin1String("ok") && result.missingTables.isEmpty() &&
                   result.missingColumns.isEmpty() &&
                   result.schemaVersion <= Schema::currentVersion;
    return result;
}

CollectionCheckResult CollectionCheck::checkInterrupted(const QString& file,
                                                        const QStringList& pending) {
    const QString names = fileNames(pending).join(QStringLiteral(", "));
    // A read-only look cannot play the change back: a copy elsewhere takes it, as the next
    // open will take it in place.
    QTemporaryDir scratch;
    const QString copy = scratch.filePath(QFileInfo(file).fileName());
    bool copied = scratch.isValid() && copyInto(file, copy);
    for (const QString& journal : pending)
        copied = copied && copyInto(journal, copy + journal.mid(file.size()));
    if (!copied) {
        CollectionCheckResult result;
        result.integrity = QStringLiteral("not checked");
        result.interruption =
            QStringLiteral("The collection was interrupted during a change (%1) and is recovered "
                           "when it is next opened; there was no room for a copy to check it.")
                .arg(names);
        return result;
    }
    CollectionCheckResult recovered = checkFile(copy, true);
    const QString problem = playBackProblem(recovered);
    if (problem.isEmpty()) {
        recovered.interruption =
            QStringLiteral("The collection was interrupted during a change (%1); it is recovered "
                           "when it is next opened. Checked as it will be then:")
                .arg(names);
        return recovered;
    }
    // Not the collection's own change: the next open sets it aside and keeps the file as it is.
    QFile::remove(copy);
    for (const QString& journal : pending)
        QFile::remove(copy + journal.mid(file.size()));
    CollectionCheckResult asIs;
    if (copyInto(file, copy))
        asIs = checkFile(copy, false);
    asIs.interruption =
        QStringLiteral("An unfinished change lies beside the collection (%1), but playing it back "
                       "gives a damaged collection (%2): it does not belong to this file. The next "
                       "open moves it aside and keeps the collection as it is now. Checked as it "
                       "is now:")
            .arg(names, problem);
    return asIs;
}
