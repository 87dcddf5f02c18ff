#include "journal/JournalTriggers.h"

#include "data/Database.h"
#include "data/LookupCatalogue.h"
#include "data/Schema.h"

const QStringList& JournalTriggers::journaledTables() {
    static const QStringList tables = [] {
        QStringList tables{QStringLiteral("Card_Info"),
                           QStringLiteral("Card_Info_Mission"),
                           QStringLiteral("Card_Info_Personnel"),
                           QStringLiteral("Card_Info_Ship"),
                           QStringLiteral("Card_Picture"),
                           QStringLiteral("Card_Wants"),
                           QStringLiteral("Card_Set"),
                           QStringLiteral("Set_Picture")};
        for (const LookupList& list : LookupCatalogue::all())
            tables << list.table;
        return tables;
    }();
    return tables;
}

namespace {
// A value the engine cannot put into JSON (a blob, which this program never writes) is kept as
// its text rather than failing the change.
QString jsonValue(const QString& column) {
    return QStringLiteral("CASE WHEN typeof(OLD.%1) = 'blob' THEN CAST(OLD.%1 AS TEXT) ELSE "
                          "OLD.%1 END")
        .arg(column);
}

// True when a column's value really changed: by its exact bytes, since text columns compare
// without regard to case and a change of case is a change, and by its type.
QString differs(const QString& column) {
    return QStringLiteral("(OLD.%1 IS NOT NEW.%1 COLLATE BINARY OR typeof(OLD.%1) <> "
                          "typeof(NEW.%1))")
        .arg(column);
}

// The before-image of a deleted row: every column, a JSON object by column name.
QString wholeImage(const QStringList& columns) {
    QStringList pairs;
    for (const QString& column : columns)
        pairs << QStringLiteral("'%1', ").arg(column) + jsonValue(column);
    return QStringLiteral("json_object(") + pairs.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// The before-image of a changed row: only the columns that changed, which is all a replay
// writes back and keeps a change of one field of many cards small.
QString changedImage(const QStringList& columns) {
    QStringList arms;
    for (const QString& column : columns)
        arms << QStringLiteral("SELECT '%1' AS k, ").arg(column) + jsonValue(column) +
                    QStringLiteral(" AS v WHERE ") + differs(column);
    return QStringLiteral("(SELECT json_group_object(k, v) FROM (") +
           arms.join(QStringLiteral(" UNION ALL ")) + QStringLiteral("))");
}

QString anyDiffers(const QStringList& columns) {
    QStringList tests;
    for (const QString& column : columns)
        tests << differs(column);
    return tests.join(QStringLiteral(" OR "));
}
} // namespace

QStringList JournalTriggers::statementsFor(const QString& table) {
    // The table and column names are the program's own (Schema), never read from the file.
    const QStringList columns = Schema::columnsOf(table);
    const QString& key = columns.first();
    const QString head = QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS Journal_%1_%2 AFTER %3 "
                                        "ON main.%1 WHEN EXISTS (SELECT 1 FROM Journal_Now)%5 "
                                        "BEGIN INSERT INTO Change_Rows (Change_ID, Table_Name, "
                                        "Action, Row_Key, Before_Image) SELECT Change_ID, '%1', "
                                        "'%4', ");
    const QString tail = QStringLiteral(" FROM Journal_Now; END");
    // An UPDATE that leaves every value as it was (a window's OK on an untouched card) leaves
    // no row, so a change that changes nothing records nothing and keeps Redo.
    const QString anyChange = QStringLiteral(" AND (%1)").arg(anyDiffers(columns));
    return {
        head.arg(table, QStringLiteral("Insert"), QStringLiteral("INSERT"), QStringLiteral("I"),
                 QString()) +
            QStringLiteral("NEW.%1, NULL").arg(key) + tail,
        head.arg(table, QStringLiteral("Update"), QStringLiteral("UPDATE"), QStringLiteral("U"),
                 anyChange) +
            QStringLiteral("NEW.%1, ").arg(key) + changedImage(columns) + tail,
        head.arg(table, QStringLiteral("Delete"), QStringLiteral("DELETE"), QStringLiteral("D"),
                 QString()) +
            QStringLiteral("OLD.%1, ").arg(key) + wholeImage(columns) + tail,
    };
}

void JournalTriggers::ensureInstalled(Database& db) {
    if (db.scalar(QStringLiteral("SELECT 1 FROM sqlite_temp_master WHERE type = 'table' AND name "
                                 "= 'Journal_Now'"))
            .isValid())
        return;
    db.exec(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS Journal_Now (Change_ID INTEGER NOT "
                           "NULL)"));
    // A row removed by INSERT OR REPLACE must reach the delete trigger too.
    db.exec(QStringLiteral("PRAGMA recursive_triggers = ON"));
    for (const QString& table : journaledTables())
        for (const QString& statement : statementsFor(table))
            db.exec(statement);
}

qint64 JournalTriggers::capturing(Database& db) {
    return db.scalar(QStringLiteral("SELECT Change_ID FROM Journal_Now")).toLongLong();
}

void JournalTriggers::setCapturing(Database& db, qint64 changeId) {
    db.exec(QStringLiteral("DELETE FROM Journal_Now"));
    if (changeId > 0)
        db.exec(QStringLiteral("INSERT INTO Journal_Now (Change_ID) VALUES (?)"), {changeId});
}
