/*
 * Checks the collection file that TestProgramDir builds against Schema and LookupCatalogue, along
 * with the paths that change such a file. Every listed table and column must exist, using built-in
 * collations only. Schema::upgrade must bring a version 1 or version 2 file to currentVersion with
 * its cards kept. The starter and sample contents must hold their expected rows, and
 * CollectionInitializer::create must refuse to write over an existing collection. columnsOf, used
 * throughout, lists a table's columns in declaration order.
 */
#include "data/AppError.h"
#include "data/CollectionInitializer.h"
#include "data/Database.h"
#include "data/LookupCatalogue.h"
#include "data/Schema.h"
#include "support/FileDigest.h"
#include "support/TestProgramDir.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
QStringList columnsOf(Database& db, const QString& table) {
    QStringList names;
    for (const auto& row :
         db.rows(QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"), {table}))
        names << row.first().toString();
    return names;
}

} // namespace

class SchemaTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyTableAndColumnIsThere() {
        TestProgramDir dir;
        Database db(dir.databasePath(), Database::Mode::ReadOnly);
        // tableNames lists every table the schema defines, and a missing one is printed by name.
        for (const QString& table : Schema::tableNames())
            QVERIFY2(db.tableExists(table), qPrintable(table));
        QCOMPARE(columnsOf(db, QStringLiteral("Card_Info")), Schema::cardInfoColumns());
        // The set editor reads the set's columns by position: the name is at position 1.
        const QStringList set = columnsOf(db, QStringLiteral("Card_Set"));
        // mid(1) skips whatever column sits at position 0 and fixes the names and their order from
        // position 1 on.
        QCOMPARE(set.mid(1),
                 QStringList({"Card_Set_Name", "Release_Date", "Number_Of_Cards",
                              "Number_Cards_Needed", "Border_Type_1", "Border_Type_1_Value",
                              "Border_Type_2", "Border_Type_2_Value", "Release_Options", "Notes"}));
        const QStringList personnel = columnsOf(db, QStringLiteral("Card_Info_Personnel"));
        QVERIFY(personnel.contains(QStringLiteral("Command_Ability_3")));
        QVERIFY(columnsOf(db, QStringLiteral("Card_Info_Ship"))
                    .contains(QStringLiteral("Command_Ability7")));
        QCOMPARE(columnsOf(db, QStringLiteral("Field_Definitions")).size(), 11);
        // Each lookup list is a table holding exactly its one column.
        for (const LookupList& list : LookupCatalogue::all())
            QCOMPARE(columnsOf(db, list.table), QStringList{list.column});
        QCOMPARE(db.userVersion(), Schema::currentVersion);
    }

    // Ordinary SQLite tools must be able to open the file: no collation but the built-in ones.
    void theSchemaUsesOnlyBuiltInCollations() {
        TestProgramDir dir;
        Database db(dir.databasePath(), Database::Mode::ReadOnly);
        for (const auto& row :
             db.rows(QStringLiteral("SELECT sql FROM sqlite_master WHERE sql IS NOT NULL"))) {
            QString sql = row.first().toString();
            // Removing the allowed COLLATE NOCASE first means any COLLATE still present names
            // another collation, and the test fails with the offending statement printed.
            sql.remove(QStringLiteral("COLLATE NOCASE"));
            QVERIFY2(!sql.contains(QLatin1String("COLLATE")), qPrintable(sql));
        }
    }

    void versionOneIsUpgraded() {
        TestProgramDir dir;
        {
            Database db(dir.databasePath(), Database::Mode::ReadWrite);
            // Explicit indexes are dropped and the version set to 1 so the file looks like a
            // version-one collection. sql IS NOT NULL skips automatic indexes, which cannot be
            // dropped. The block closes the connection before the file is reopened.
            for (const auto& row :
                 db.rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' "
                                        "AND sql IS NOT NULL")))
                db.exec(QStringLiteral("DROP INDEX \"%1\"").arg(row.first().toString()));
            db.setUserVersion(1);
            db.exec(QStringLiteral("INSERT INTO Card_Info (Card_Name) VALUES ('Kept')"));
        }
        Database db(dir.databasePath(), Database::Mode::ReadWrite);
        Schema::upgrade(db);
        QCOMPARE(db.userVersion(), Schema::currentVersion);
        // The last column of EXPLAIN QUERY PLAN is the detail text. Its first row must name
        // Card_Info_By_Type, showing that upgrade recreated the index this sort uses.
        const QString plan =
            db.rows(QStringLiteral("EXPLAIN QUERY PLAN SELECT * FROM Card_Info ORDER BY "
                                   "Card_Type, Related_Affiliation, Card_Name"))
                .first()
                .last()
                .toString();
        QVERIFY2(plan.contains(QLatin1String("Card_Info_By_Type")), qPrintable(plan));
        QCOMPARE(db.scalar(QStringLiteral("SELECT Card_Name FROM Card_Info")).toString(),
                 QStringLiteral("Kept"));
        QVERIFY(!Schema::isNewer(db));
        // isNewer turns true only once user_version exceeds currentVersion.
        db.setUserVersion(Schema::currentVersion + 1);
        QVERIFY(Schema::isNewer(db));
    }

    // A collection of the previous version (no wants, no history) passes the checks, is
    // brought forward with its cards kept, and from then on must hold the new tables.
    void versionTwoGainsTheWantsAndHistoryTables() {
        TestProgramDir dir;
        {
            Database db(dir.databasePath(), Database::Mode::ReadWrite);
            // Dropping the added tables and setting version 2 recreates a previous-version file,
            // which then gets one card.
            for (const QString& table : Schema::addedTables())
                db.exec(QStringLiteral("DROP TABLE %1").arg(table));
            db.setUserVersion(2);
            db.exec(QStringLiteral("INSERT INTO Card_Info (Card_Name) VALUES ('Kept')"));
        }
        Database db(dir.databasePath(), Database::Mode::ReadWrite);
        // checkCollection accepts the version 2 file before upgrade has added the tables.
        Schema::checkCollection(db);
        Schema::upgrade(db);
        QCOMPARE(db.userVersion(), Schema::currentVersion);
        // After upgrade, both the added tables and the journal tables exist, and Card_Wants has
        // exactly these three columns.
        for (const QString& table : Schema::addedTables() + Schema::journalTables())
            QVERIFY2(db.tableExists(table), qPrintable(table));
        QCOMPARE(columnsOf(db, QStringLiteral("Card_Wants")),
                 QStringList({"Card_Name", "Wanted", "Keep"}));
        QCOMPARE(db.scalar(QStringLiteral("SELECT Card_Name FROM Card_Info")).toString(),
                 QStringLiteral("Kept"));
        // At the current version the added tables are required: the check passes, then throws once
        // Card_Wants is gone.
        Schema::checkCollection(db);
        db.exec(QStringLiteral("DROP TABLE Card_Wants"));
        QVERIFY_THROWS_EXCEPTION(AppError, Schema::checkCollection(db));
    }

    void starterContent() {
        TestProgramDir dir;
        Database db(dir.databasePath(), Database::Mode::ReadOnly);
        // Every lookup list has starter rows, and a failure prints the table's name.
        for (const LookupList& list : LookupCatalogue::all())
            QVERIFY2(db.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(list.table)).toInt() >
                         0,
                     qPrintable(list.table));
        // Each of the three core types appears exactly once in CI_Type.
        for (const char* type : {"Mission", "Personnel", "Ship"})
            QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM CI_Type WHERE Card_Type = ?"),
                               {QString::fromLatin1(type)})
                         .toInt(),
                     1);
        // group_concat over the sorted numbers gives 0,1,2,3,4,5: six grid rows numbered from 0
        // without gaps or duplicates.
        QCOMPARE(db.scalar(QStringLiteral(
                               "SELECT group_concat(Item_Number) FROM (SELECT Item_Number FROM "
                               "Grid_Setup ORDER BY Item_Number)"))
                     .toString(),
                 QStringLiteral("0,1,2,3,4,5"));
        QCOMPARE(db.scalar(QStringLiteral(
                               "SELECT count(*) FROM Field_Definitions WHERE Field_1 <> 88888"))
                     .toInt(),
                 1);
        // Prog_Options starts with three rows, every starter set has a picture row, and there are
        // no cards yet.
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Prog_Options")).toInt(), 3);
        QCOMPARE(
            db.scalar(QStringLiteral("SELECT count(*) FROM Card_Set WHERE Card_Set_Name NOT IN "
                                     "(SELECT Set_Name FROM Set_Picture)"))
                .toInt(),
            0);
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Card_Info")).toInt(), 0);
    }

    void sampleCollectionHasEveryTypeWithItsDetails() {
        // The sample collection is asked for 72 cards, and the count must match exactly.
        TestProgramDir dir({true, 72});
        Database db(dir.databasePath(), Database::Mode::ReadOnly);
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Card_Info")).toInt(), 72);
        const QList<QPair<QString, QString>> details{{"MISSION", "Card_Info_Mission"},
                                                     {"PERSONNEL", "Card_Info_Personnel"},
                                                     {"SHIP", "Card_Info_Ship"}};
        // Card_Type is compared through upper(), so any case matches. Each type must have at least
        // six cards, and the number of rows joined to its detail table must equal that card count.
        for (const auto& [type, table] : details) {
            const int cards =
                db.scalar(
                      QStringLiteral("SELECT count(*) FROM Card_Info WHERE upper(Card_Type) = ?"),
                      {type})
                    .toInt();
            QVERIFY(cards >= 6);
            QCOMPARE(db.scalar(QStringLiteral(
                                   "SELECT count(*) FROM %1 JOIN Card_Info USING (Card_Name) WHERE "
                                   "upper(Card_Type) = ?")
                                   .arg(table),
                               {type})
                         .toInt(),
                     cards);
        }
        // Cards of other types are present too, and owned quantity times value sums above zero.
        QVERIFY(db.scalar(QStringLiteral("SELECT count(*) FROM Card_Info WHERE Card_Type NOT IN "
                                         "('Mission','Personnel','Ship')"))
                    .toInt() > 0);
        QVERIFY(db.scalar(QStringLiteral("SELECT sum(Owned_1 * Owned_Value_1) FROM Card_Info"))
                    .toDouble() > 0);
    }

    void initNeverOverwritesACollection() {
        TestProgramDir dir({true, 10});
        // Digests taken before and after each create show the database file was never written.
        const QByteArray before = fileDigest(dir.databasePath());
        CollectionInitializer::Options options;
        options.hashIterations = TestProgramDir::testHashIterations;
        // create on a folder that already holds the collection throws AppError.
        QVERIFY_THROWS_EXCEPTION(AppError, CollectionInitializer::create(dir.path(), options));
        QCOMPARE(fileDigest(dir.databasePath()), before);

        // With the account file removed, the database alone still blocks creation, and no account
        // file is written back.
        QVERIFY(QFile::remove(dir.workgroupPath()));
        QVERIFY_THROWS_EXCEPTION(AppError, CollectionInitializer::create(dir.path(), options));
        QCOMPARE(fileDigest(dir.databasePath()), before);
        QVERIFY(!QFile::exists(dir.workgroupPath()));
    }

    // An account file alone (a creation cut short) does not block the next one, and a creation
    // leaves nothing behind but the two files.
    void initReplacesALoneAccountFileAndLeavesNoScaffolding() {
        QTemporaryDir folder;
        // A nine-byte account file with no database beside it stands for a creation cut short.
        QFile lone(QDir(folder.path()).filePath(QStringLiteral("KR_VELOR.mdw")));
        QVERIFY(lone.open(QIODevice::WriteOnly));
        lone.write("half made");
        lone.close();
        CollectionInitializer::Options options;
        options.hashIterations = TestProgramDir::testHashIterations;
        CollectionInitializer::create(folder.path(), options);
        // Hidden entries are listed too, so no temporary file survives creation: only the database
        // and the account file remain.
        QCOMPARE(QDir(folder.path())
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
                 QStringList({"KR_VELOR.mdb", "KR_VELOR.mdw"}));
        // More than 1000 bytes, against the nine written, shows the lone file was replaced rather
        // than kept.
        QVERIFY(QFileInfo(lone.fileName()).size() > 1000);
    }
};

QTEST_GUILESS_MAIN(SchemaTest)
#include "tst_schema.moc"
