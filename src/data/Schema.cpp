#include "data/Schema.h"

#include "data/AppError.h"
#include "data/CollectionIdentity.h"
#include "data/Database.h"
#include "data/LookupCatalogue.h"

#include <QFileInfo>
#include <QHash>

namespace {
QString textColumns(const QString& prefix, int first, int last) {
    QStringList parts;
    for (int i = first; i <= last; ++i)
        parts << prefix + QString::number(i) + QStringLiteral(" TEXT COLLATE NOCASE");
    return parts.join(QStringLiteral(", "));
}

QString cardInfoTable() {
    QString sql = QStringLiteral("CREATE TABLE Card_Info (Card_Name TEXT COLLATE NOCASE NOT NULL "
                                 "PRIMARY KEY, Card_Type TEXT COLLATE NOCASE, Rarity TEXT COLLATE "
                                 "NOCASE, Related_Affiliation TEXT COLLATE NOCASE, "
                                 "Related_Points INTEGER, Notes TEXT COLLATE NOCASE");
    for (int i = 1; i <= 3; ++i) {
        const QString n = QString::number(i);
        sql += QStringLiteral(", Owned_CardSet_%1 TEXT COLLATE NOCASE, Owned_BorderType_%1 TEXT "
                              "COLLATE NOCASE, Owned_%1 INTEGER, Owned_Value_%1 REAL")
                   .arg(n);
    }
    return sql + QStringLiteral(", ") + textColumns(QStringLiteral("Special_Icon_"), 1, 6) +
           QStringLiteral(")");
}

QString missionTable() {
    return QStringLiteral("CREATE TABLE Card_Info_Mission (Card_Name TEXT COLLATE NOCASE NOT NULL "
                          "PRIMARY KEY, Mission_Icon TEXT COLLATE NOCASE, ") +
           textColumns(QStringLiteral("Affiliation"), 1, 6) + QStringLiteral(", Span INTEGER)");
}

QString personnelTable() {
    return QStringLiteral("CREATE TABLE Card_Info_Personnel (Card_Name TEXT COLLATE NOCASE NOT "
                          "NULL PRIMARY KEY, Uniqueness TEXT COLLATE NOCASE, ") +
           textColumns(QStringLiteral("Affiliation"), 1, 3) + QStringLiteral(", ") +
           textColumns(QStringLiteral("Command_Ability_"), 1, 3) +
           QStringLiteral(", Personnel_Classification TEXT COLLATE NOCASE, ") +
           textColumns(QStringLiteral("Skill_"), 1, 10) +
           QStringLiteral(", Integrity INTEGER, Cunning INTEGER, Strength INTEGER, Lore_Words "
                          "TEXT COLLATE NOCASE)");
}

QString shipTable() {
    return QStringLiteral("CREATE TABLE Card_Info_Ship (Card_Name TEXT COLLATE NOCASE NOT NULL "
                          "PRIMARY KEY, Uniqueness TEXT COLLATE NOCASE, Ship_Classification TEXT "
                          "COLLATE NOCASE, ") +
           textColumns(QStringLiteral("Affiliation"), 1, 2) +
           QStringLiteral(", Commander TEXT COLLATE NOCASE, ") +
           textColumns(QStringLiteral("Command_Ability"), 1, 7) + QStringLiteral(", ") +
           textColumns(QStringLiteral("Ship_Equipment"), 1, 4) +
           QStringLiteral(", Range INTEGER, Weapons INTEGER, Shields INTEGER)");
}

QString lookupTable(const QString& table, const QString& column) {
    return QStringLiteral("CREATE TABLE %1 (%2 TEXT COLLATE NOCASE NOT NULL PRIMARY KEY)")
        .arg(table, column);
}
} // namespace

QStringList Schema::version1Statements() {
    QStringList sql{
        cardInfoTable(),
        missionTable(),
        personnelTable(),
        shipTable(),
        QStringLiteral("CREATE TABLE Card_Picture (Card_Name TEXT COLLATE NOCASE NOT NULL PRIMARY "
                       "KEY, Picture_Location TEXT COLLATE NOCASE)"),
        // Set_ID stays in front: the set editor reads the set's columns by position.
        QStringLiteral("CREATE TABLE Card_Set (Set_ID INTEGER PRIMARY KEY, Card_Set_Name TEXT "
                       "COLLATE NOCASE NOT NULL UNIQUE, Release_Date TEXT COLLATE NOCASE, "
                       "Number_Of_Cards INTEGER, Number_Cards_Needed INTEGER, Border_Type_1 TEXT "
                       "COLLATE NOCASE, Border_Type_1_Value REAL, Border_Type_2 TEXT COLLATE "
                       "NOCASE, Border_Type_2_Value REAL, Release_Options INTEGER, Notes TEXT "
                       "COLLATE NOCASE)"),
        QStringLiteral("CREATE TABLE Set_Picture (Set_Name TEXT COLLATE NOCASE NOT NULL PRIMARY "
                       "KEY, Picture TEXT COLLATE NOCASE)"),
        progOptionsTable(),
        QStringLiteral("CREATE TABLE Grid_Setup (Item_Number INTEGER NOT NULL, Grid_Field TEXT "
                       "COLLATE NOCASE NOT NULL)"),
    };
    QStringList widths;
    for (int i = 1; i <= 11; ++i)
        widths << QStringLiteral("Field_%1 INTEGER").arg(i);
    sql << QStringLiteral("CREATE TABLE Field_Definitions (") + widths.join(QStringLiteral(", ")) +
               QStringLiteral(")");
    for (const LookupList& list : LookupCatalogue::all())
        sql << lookupTable(list.table, list.column);
    return sql;
}

QString Schema::progOptionsTable() {
    return QStringLiteral("CREATE TABLE Prog_Options (Option TEXT COLLATE NOCASE CONSTRAINT "
                          "MyTableConstraint PRIMARY KEY, Setting TEXT COLLATE NOCASE)");
}

QStringList Schema::version2Statements() {
    // The card list's five orders, and the set and single-column lookups of the cascades.
    return {
        QStringLiteral("CREATE INDEX IF NOT EXISTS Card_Info_By_Type ON Card_Info (Card_Type, "
                       "Related_Affiliation, Card_Name)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS Card_Info_By_Set ON Card_Info "
                       "(Owned_CardSet_1, Card_Name)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS Card_Info_By_Set_Type ON Card_Info "
                       "(Owned_CardSet_1, Card_Type, Related_Affiliation, Card_Name)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS Card_Info_By_Type_Set ON Card_Info (Card_Type, "
                       "Owned_CardSet_1, Related_Affiliation, Card_Name)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS Card_Info_By_Set_2 ON Card_Info "
                       "(Owned_CardSet_2)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS Card_Info_By_Set_3 ON Card_Info "
                       "(Owned_CardSet_3)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS Card_Info_By_Rarity ON Card_Info (Rarity)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS Card_Info_By_Affiliation ON Card_Info "
                       "(Related_Affiliation)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS Grid_Setup_By_Item ON Grid_Setup "
                       "(Item_Number)"),
    };
}

QStringList Schema::version3Statements() {
    // A card's wants follow it by name (renamed and deleted with it); a history row holds one
    // day's figures of the whole collection (Set_Name '') or of one set, its date as
    // "YYYY-MM-DD" so that the rows sort by it.
    return {
        QStringLiteral("CREATE TABLE IF NOT EXISTS Card_Wants (Card_Name TEXT COLLATE NOCASE NOT "
                       "NULL PRIMARY KEY, Wanted INTEGER, Keep INTEGER)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS Value_History (Snapshot_Date TEXT NOT NULL, "
                       "Set_Name TEXT COLLATE NOCASE NOT NULL, Cards INTEGER, Copies INTEGER, "
                       "Total_Value REAL, PRIMARY KEY (Snapshot_Date, Set_Name))"),
    };
}

QStringList Schema::version4Statements() {
    // The change journal: one Change_Log row per change a user made (newest last), and the
    // rows it touched as they were before it (Change_Rows), so that it can be undone. Row_Key
    // has no type, so a set's number stays a number and a card's name a text.
    return {
        QStringLiteral("CREATE TABLE IF NOT EXISTS Change_Log (Change_ID INTEGER PRIMARY KEY, "
                       "Label TEXT NOT NULL, Changed_At TEXT NOT NULL, Undone INTEGER NOT NULL "
                       "DEFAULT 0)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS Change_Rows (Row_ID INTEGER PRIMARY KEY, "
                       "Change_ID INTEGER NOT NULL, Table_Name TEXT NOT NULL, Action TEXT NOT "
                       "NULL, Row_Key, Before_Image TEXT)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS Change_Rows_By_Change ON Change_Rows "
                       "(Change_ID, Row_ID)"),
    };
}

namespace {
// The columns a version added to a table that an older version already had: an older file
// lacks them until it is upgraded.
struct AddedColumn {
    const char* table;
    const char* column;
    const char* definition;
    int version;
};

const AddedColumn addedColumns[] = {
    // The version of the collection a change was made on (the older entries are version 4's),
    // and the bytes it takes, which the journal's size budget adds up.
    {"Change_Log", "Schema_Version", "INTEGER NOT NULL DEFAULT 4", 5},
    {"Change_Log", "Bytes", "INTEGER NOT NULL DEFAULT 0", 5},
};

bool hasColumn(Database& db, const QString& table, const QString& column) {
    return db
        .scalar(QStringLiteral("SELECT 1 FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE"),
                {table, column})
        .isValid();
}
} // namespace

void Schema::addVersion5Columns(Database& db) {
    for (const AddedColumn& added : addedColumns) {
        const QString table = QString::fromLatin1(added.table);
        const QString column = QString::fromLatin1(added.column);
        if (!hasColumn(db, table, column))
            db.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                        .arg(table, column, QString::fromLatin1(added.definition)));
    }
}

void Schema::upgradeJournal(Database& db, int fromVersion) {
    // The journal's entries are converted, not dropped, while they can still be replayed: a
    // replay writes only the columns a saved row holds, so a column added since is left alone.
    // Entries made before a version that renames or removes a journaled column could not be
    // replayed and are retired.
    db.exec(QStringLiteral("DELETE FROM Change_Rows WHERE Change_ID IN (SELECT Change_ID FROM "
                           "Change_Log WHERE Schema_Version < ?)"),
            {journalReadableFrom});
    db.exec(QStringLiteral("DELETE FROM Change_Log WHERE Schema_Version < ?"),
            {journalReadableFrom});
    if (fromVersion < 5)
        db.exec(QStringLiteral("UPDATE Change_Log SET Bytes = (SELECT ") + rowBytesSql() +
                QStringLiteral(" FROM Change_Rows WHERE Change_Rows.Change_ID = "
                               "Change_Log.Change_ID)"));
}

QString Schema::rowBytesSql() {
    // What a journal row takes in the file, near enough: its values and, for the row, its
    // index entry and the engine's bookkeeping, about 48 bytes.
    return QStringLiteral("coalesce(sum(48 + length(CAST(Table_Name AS BLOB)) + "
                          "coalesce(length(CAST(Row_Key AS BLOB)), 0) + "
                          "coalesce(length(CAST(Before_Image AS BLOB)), 0)), 0)");
}

void Schema::create(Database& db) {
    db.transaction([&] {
        for (const QString& statement : version1Statements())
            db.exec(statement);
        for (const QString& statement : version2Statements())
            db.exec(statement);
        for (const QString& statement : version3Statements())
            db.exec(statement);
        for (const QString& statement : version4Statements())
            db.exec(statement);
        addVersion5Columns(db);
        db.setUserVersion(currentVersion);
        CollectionIdentity::ensure(db);
    });
}

void Schema::upgrade(Database& db) {
    const int version = db.userVersion();
    if (version >= currentVersion)
        return;
    db.transaction([&] {
        // Version 1 (or an unversioned file) holds the tables; version 2 adds the indexes,
        // version 3 the tables of wants and history, version 4 the change journal, version 5
        // the journal's version and size of each change. Each step may be run again safely.
        if (version < 2)
            for (const QString& statement : version2Statements())
                db.exec(statement);
        for (const QString& statement : version3Statements())
            db.exec(statement);
        for (const QString& statement : version4Statements())
            db.exec(statement);
        addVersion5Columns(db);
        upgradeJournal(db, version);
        db.setUserVersion(currentVersion);
        CollectionIdentity::ensure(db);
    });
}

bool Schema::isNewer(Database& db) {
    return db.userVersion() > currentVersion;
}

void Schema::checkCollection(Database& db) {
    if (isNewer(db))
        throw AppError::program(AppError::NewerDatabase,
                                tr("The database was written by a newer version of "
                                   "RUVIZIZ than this one."));
    QStringList missing;
    QStringList required = tableNames();
    if (db.userVersion() >= 3)
        required << addedTables();
    if (db.userVersion() >= 4)
        required << journalTables();
    for (const QString& table : required) {
        if (table != QLatin1String("Prog_Options") && !db.tableExists(table))
            missing << table;
    }
    if (!missing.isEmpty())
        throw AppError::program(
            AppError::NotACollection,
            tr("%1 is not a RUVIZIZ collection: the table(s) %2 "
               "are missing. Nothing in it has been changed.")
                .arg(QFileInfo(db.path()).fileName(), missing.join(QStringLiteral(", "))));
    const QStringList columns = missingColumns(db);
    if (!columns.isEmpty())
        throw AppError::program(
            AppError::NotACollection,
            tr("%1 is not a RUVIZIZ collection: the column(s) %2 are missing. "
               "Nothing in it has been changed.")
                .arg(QFileInfo(db.path()).fileName(), columns.join(QStringLiteral(", "))));
}

namespace {
QStringList presentColumns(Database& db, const QString& table) {
    // The table name comes from the schema's own list; the engine's table_info takes it bound.
    return db.texts(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table});
}

// Every table's columns as the CREATE statements make them, read once from a collection
// created in memory.
const QHash<QString, QStringList>& expectedColumns() {
    static const QHash<QString, QStringList> columns = [] {
        Database model(QStringLiteral(":memory:"), Database::Mode::Create);
        Schema::create(model);
        QHash<QString, QStringList> byTable;
        for (const QString& table :
             Schema::tableNames() + Schema::addedTables() + Schema::journalTables())
            byTable.insert(table, presentColumns(model, table));
        return byTable;
    }();
    return columns;
}
} // namespace

QStringList Schema::missingColumns(Database& db) {
    // A column a later version added is missing from an older file by right.
    QStringList notYet;
    const int version = db.userVersion();
    for (const AddedColumn& added : addedColumns)
        if (version < added.version)
            notYet << QString::fromLatin1(added.table) + QLatin1Char('.') +
                          QString::fromLatin1(added.column);
    QStringList missing;
    for (const QString& table : tableNames() + addedTables() + journalTables()) {
        const QStringList present = presentColumns(db, table);
        if (present.isEmpty())
            continue; // a missing table is reported as one
        for (const QString& column : expectedColumns().value(table)) {
            if (!present.contains(column, Qt::CaseInsensitive) &&
                !notYet.contains(table + QLatin1Char('.') + column))
                missing << table + QLatin1Char('.') + column;
        }
    }
    return missing;
}

QStringList Schema::tableNames() {
    QStringList names{QStringLiteral("Card_Info"),           QStringLiteral("Card_Info_Mission"),
                      QStringLiteral("Card_Info_Personnel"), QStringLiteral("Card_Info_Ship"),
                      QStringLiteral("Card_Picture"),        QStringLiteral("Card_Set"),
                      QStringLiteral("Set_Picture"),         QStringLiteral("Prog_Options"),
                      QStringLiteral("Grid_Setup"),          QStringLiteral("Field_Definitions")};
    for (const LookupList& list : LookupCatalogue::all())
        names << list.table;
    return names;
}

QStringList Schema::addedTables() {
    return {QStringLiteral("Card_Wants"), QStringLiteral("Value_History")};
}

QStringList Schema::journalTables() {
    return {QStringLiteral("Change_Log"), QStringLiteral("Change_Rows")};
}

QStringList Schema::columnsOf(const QString& table) {
    return expectedColumns().value(table);
}

QStringList Schema::cardInfoColumns() {
    QStringList columns{QStringLiteral("Card_Name"),      QStringLiteral("Card_Type"),
                        QStringLiteral("Rarity"),         QStringLiteral("Related_Affiliation"),
                        QStringLiteral("Related_Points"), QStringLiteral("Notes")};
    for (int i = 1; i <= 3; ++i) {
        const QString n = QString::number(i);
        columns << QStringLiteral("Owned_CardSet_") + n << QStringLiteral("Owned_BorderType_") + n
                << QStringLiteral("Owned_") + n << QStringLiteral("Owned_Value_") + n;
    }
    for (int i = 1; i <= 6; ++i)
        columns << QStringLiteral("Special_Icon_%1").arg(i);
    return columns;
}
