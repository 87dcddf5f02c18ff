#pragma once

#include <QCoreApplication>
#include <QStringList>

class Database;

// The tables of KR_VELOR.mdb. Text columns compare without regard to case (COLLATE NOCASE, which
// every SQLite tool understands); counts are integers, money values are numbers.
class Schema {
    Q_DECLARE_TR_FUNCTIONS(Schema)
public:
    // Version 1: the tables. Version 2: the indexes the card list orders and the cascades use.
    // Version 3: the tables of wants and of the value history (addedTables), beside the
    // others, which stay as they are for the programs and files that rely on them. Version 4:
    // the change journal (journalTables). Version 5: each change's schema version and size.
    static constexpr int currentVersion = 5;
    // The oldest version whose journal entries a replay can still read: an upgrade retires
    // older ones. Raised by a version that renames or removes a journaled column.
    static constexpr int journalReadableFrom = 4;

    static void create(Database& db);
    // Brings an older file up to currentVersion; a file without a version counts as version 1.
    static void upgrade(Database& db);
    // True when the file was written by a newer program than this one.
    static bool isNewer(Database& db);
    // Throws AppError unless the file is a collection of this program or an older one: not
    // newer (NewerDatabase), every table present but the options table, which start-up adds
    // (NotACollection). Changes nothing.
    static void checkCollection(Database& db);

    // The options table; start-up creates it when a file lacks it.
    static QString progOptionsTable();

    // The tables every collection has, of any version.
    static QStringList tableNames();
    // The tables of version 3 on: an older file lacks them until it is upgraded.
    static QStringList addedTables();
    // The tables of version 4 on: the change journal.
    static QStringList journalTables();
    // A table's columns as the CREATE statements make them, in their order; empty for a table
    // that is not the collection's.
    static QStringList columnsOf(const QString& table);
    // "Table.Column" for every column the CREATE statements make that a table of `db` lacks
    // (a table that is missing altogether is not listed).
    static QStringList missingColumns(Database& db);
    static QStringList cardInfoColumns();
    // The aggregate of the bytes the Change_Rows rows selected take in the file, near enough.
    static QString rowBytesSql();

private:
    static QStringList version1Statements();
    static QStringList version2Statements();
    static QStringList version3Statements();
    static QStringList version4Statements();
    static void addVersion5Columns(Database& db);
    static void upgradeJournal(Database& db, int fromVersion);
};
