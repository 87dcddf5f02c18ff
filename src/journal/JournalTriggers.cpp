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
// The before-image of OLD as a JSON object. A value the engine cannot put into JSON (a blob,
// which this program never writes) is kept as its text rather than failing the change.
QString beforeImage(const QStringList& columns) {
    QStringList pairs;
    for (const QString& column : columns)
        pairs << QStringLiteral("'%1', CASE WHEN typeof(OLD.%1) = 'blob' THEN CAST(OLD.%1 AS "
                                "TEXT) ELSE OLD.%1 END")
                     .arg(column);
    return QStringLiteral("json_object(") + pairs.join(QStringLiteral(", ")) + QLatin1Char(')');
}
} // namespace

QStringList JournalTriggers::statementsFor(const QString& table) {
    // The table and column names are the program's own (Schema), never read from the file.
    const QStringList columns = Schema::columnsOf(table);
    const QString& key = columns.first();
    const QString head = QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS Journal_%1_%2 AFTER %3 "
                                        "ON main.%1 WHEN EXISTS (SELECT 1 FROM Journal_Now) BEGIN "
                                        "INSERT INTO Change_Rows (Change_ID, Table_Name, Action, "
                                        "Row_Key, Before_Image) SELECT Change_ID, '%1', '%4', ");
    const QString tail = QStringLiteral(" FROM Journal_Now; END");
    return {
        head.arg(table, QStringLiteral("Insert"), QStringLiteral("INSERT"), QStringLiteral("I")) +
            QStringLiteral("NEW.%1, NULL").arg(key) + tail,
        head.arg(table, QStringLiteral("Update"), QStringLiteral("UPDATE"), QStringLiteral("U")) +
            QStringLiteral("NEW.%1, ").arg(key) + beforeImage(columns) + tail,
        head.arg(table, QStringLiteral("Delete"), QStringLiteral("DELETE"), QStringLiteral("D")) +
            QStringLiteral("OLD.%1, ").arg(key) + beforeImage(columns) + tail,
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
