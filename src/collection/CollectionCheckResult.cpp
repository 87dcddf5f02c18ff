/*
 * Turns a CollectionCheckResult into a plain report, one fact per line joined by newlines. The
 * report gives the verdict, any interruption, the engine's check, the file's schema version
 * against this program's, and any missing tables and columns. The card, set and lookup counts
 * follow only when the check reported "ok".
 */
#include "collection/CollectionCheckResult.h"

#include "data/Schema.h"

#include <QLocale>

namespace {
QString counted(qint64 number) {
    // A fixed English locale gives the same grouping on every system: 12345 becomes "12,345".
    return QLocale(QLocale::English).toString(number);
}
} // namespace

QString CollectionCheckResult::text() const {
    QStringList lines;
    lines << (sound ? QStringLiteral("The collection is sound.")
                    : QStringLiteral("The collection is NOT sound."));
    if (!interruption.isEmpty())
        lines << interruption;
    lines << QStringLiteral("Database check: %1").arg(integrity);
    // The third part depends on how the versions compare. With the file at 3 and the program at 4
    // it is the upgrade hint; at 5 it is the newer-version note; when they are equal it is empty.
    lines << QStringLiteral("Schema version: %1 (this program: %2)%3")
                 .arg(schemaVersion)
                 .arg(Schema::currentVersion)
                 .arg(schemaVersion > Schema::currentVersion
                          ? QStringLiteral(" - written by a newer version of RUVIZIZ")
                      : schemaVersion < Schema::currentVersion
                          ? QStringLiteral(" - This collection is from an older version of "
                                           "RUVIZIZ; start RUVIZIZ once to upgrade it (a backup "
                                           "is written first)")
                          : QString());
    if (!missingTables.isEmpty())
        lines << QStringLiteral("Missing tables: %1").arg(missingTables.join(QStringLiteral(", ")));
    if (!missingColumns.isEmpty())
        lines
            << QStringLiteral("Missing columns: %1").arg(missingColumns.join(QStringLiteral(", ")));
    // The counts are listed only when the engine's check reported exactly "ok". After any other
    // report the text ends with the missing columns.
    if (integrity == QLatin1String("ok")) {
        lines << QStringLiteral("Cards: %1").arg(counted(cards));
        lines << QStringLiteral("Card sets: %1").arg(counted(sets));
        for (const auto& [caption, count] : lookupCounts)
            lines << QStringLiteral("%1: %2").arg(caption, counted(count));
    }
    return lines.join(QLatin1Char('\n'));
}
