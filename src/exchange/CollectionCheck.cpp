/*
 * Opens a collection file read-only and fills a CollectionCheckResult with the engine's integrity
 * check, the schema version, the schema tables the file lacks, and the row counts of cards, sets
 * and each lookup list. run turns a missing file or a failed open into an integrity text. text()
 * renders the result as lines for the user and shows the counts only when the integrity is "ok".
 */
#include "exchange/CollectionCheck.h"

#include "data/AppError.h"
#include "data/Compactor.h"
#include "data/Database.h"
#include "data/LookupCatalogue.h"
#include "data/Schema.h"

#include <QFileInfo>
#include <QLocale>

namespace {
QString counted(qint64 number) {
    // Grouped the English way whatever the user's locale: 12345 becomes "12,345".
    return QLocale(QLocale::English).toString(number);
}

qint64 rowCount(Database& db, const QString& table) {
    // The table name comes from the schema's own list, never from the file.
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toLongLong();
}

void inspect(Database& db, CollectionCheckResult& result) {
    const QString damage = Compactor::damage(db);
    // This "ok" text is what text() and run test later to decide whether counts are shown and
    // whether the file is sound.
    result.integrity = damage.isEmpty() ? QStringLiteral("ok") : damage;
    result.schemaVersion = db.userVersion();
    for (const QString& table : Schema::tableNames()) {
        // Start-up adds the options table to a file that lacks it.
        if (table != QLatin1String("Prog_Options") && !db.tableExists(table))
            result.missingTables << table;
    }
    // After this early return the counts stay at 0, and text() leaves them out because integrity
    // is not "ok".
    if (!damage.isEmpty())
        return; // counting a damaged file may only add confusing errors
    if (db.tableExists(QStringLiteral("Card_Info")))
        result.cards = rowCount(db, QStringLiteral("Card_Info"));
    if (db.tableExists(QStringLiteral("Card_Set")))
        result.sets = rowCount(db, QStringLiteral("Card_Set"));
    for (const LookupList& list : LookupCatalogue::all()) {
        if (db.tableExists(list.table))
            result.lookupCounts.append({list.caption, rowCount(db, list.table)});
    }
}
} // namespace

QString CollectionCheckResult::text() const {
    QStringList lines;
    lines << (sound ? QStringLiteral("The collection is sound.")
                    : QStringLiteral("The collection is NOT sound."));
    lines << QStringLiteral("Database check: %1").arg(integrity);
    // The note appears only when the file's version is above this program's; an older version is
    // shown plainly.
    lines << QStringLiteral("Schema version: %1 (this program: %2)%3")
                 .arg(schemaVersion)
                 .arg(Schema::currentVersion)
                 .arg(schemaVersion > Schema::currentVersion
                          ? QStringLiteral(" - written by a newer version of RUVIZIZ")
                          : QString());
    if (!missingTables.isEmpty())
        lines << QStringLiteral("Missing tables: %1").arg(missingTables.join(QStringLiteral(", ")));
    if (integrity == QLatin1String("ok")) {
        lines << QStringLiteral("Cards: %1").arg(counted(cards));
        lines << QStringLiteral("Card sets: %1").arg(counted(sets));
        for (const auto& [caption, count] : lookupCounts)
            lines << QStringLiteral("%1: %2").arg(caption, counted(count));
    }
    return lines.join(QLatin1Char('\n'));
}

CollectionCheckResult CollectionCheck::run(const QString& databaseFile) {
    CollectionCheckResult result;
    // A missing path or a folder stops here, with sound still false.
    if (!QFileInfo(databaseFile).isFile()) {
        result.integrity = QStringLiteral("there is no such file");
        return result;
    }
    try {
        Database db(databaseFile, Database::Mode::ReadOnly);
        inspect(db, result);
    } catch (const AppError& error) {
        // Not a database at all, one the engine cannot read, or one held by a running program.
        result.integrity = error.isBusy() ? QStringLiteral("the file is in use by another program "
                                                           "and cannot be checked now")
                                          : error.description();
        return result;
    }
    // Reached only when the file opened; a file newer than this program is not sound even when its
    // check passes.
    result.sound = result.integrity == QLatin1String("ok") && result.missingTables.isEmpty() &&
                   result.schemaVersion <= Schema::currentVersion;
    return result;
}
