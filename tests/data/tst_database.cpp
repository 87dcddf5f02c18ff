/*
 * Checks the Database wrapper around SQLite, with a fresh program folder or test collection for
 * each test. exec, scalar and rows take statements with ? placeholders and a list of bound values,
 * transaction runs a lambda as one unit, and failures surface as AppError. The cases cover
 * case-insensitive uniqueness and ordering, storage classes and affinity, rollback after a failed
 * statement or a failed COMMIT, bound values never being parsed as SQL, and the error given when
 * the file is not a database.
 */
#include "data/AppError.h"
#include "data/Database.h"
#include "support/TestCollection.h"
#include "support/TestProgramDir.h"

#include <QTest>

class DatabaseTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cardNamesAreUniqueWithoutRegardToCase() {
        TestProgramDir dir;
        Database db(dir.databasePath(), Database::Mode::ReadWrite);
        db.exec(QStringLiteral("INSERT INTO Card_Info (Card_Name) VALUES (?)"),
                {QStringLiteral("abc")});
        // Card_Name is unique ignoring case, so "ABC" is refused after "abc". The equality lookup
        // with "aBc" also ignores case and finds the one row.
        QVERIFY_THROWS_EXCEPTION(
            AppError, db.exec(QStringLiteral("INSERT INTO Card_Info (Card_Name) VALUES (?)"),
                              {QStringLiteral("ABC")}));
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Card_Info WHERE Card_Name = ?"),
                           {QStringLiteral("aBc")})
                     .toInt(),
                 1);
    }

    void lookupListsSortWithoutRegardToCase() {
        TestProgramDir dir;
        Database db(dir.databasePath(), Database::Mode::ReadWrite);
        // The list starts with starter rows, and emptying it first leaves only the four entries
        // whose order is checked.
        db.exec(QStringLiteral("DELETE FROM CI_Rarity"));
        db.transaction([&] {
            for (const char* entry : {"beta", "Alpha", "gamma", "Delta"})
                db.exec(QStringLiteral("INSERT INTO CI_Rarity VALUES (?)"),
                        {QString::fromLatin1(entry)});
        });
        QStringList order;
        for (const auto& row :
             db.rows(QStringLiteral("SELECT * FROM CI_Rarity ORDER BY Rarity ASC")))
            order << row.first().toString();
        // Plain binary order would put the capitalised Alpha and Delta before beta and gamma. The
        // expected order folds case.
        QCOMPARE(order, QStringList({"Alpha", "beta", "Delta", "gamma"}));
    }

    void valuesKeepTheirKinds() {
        TestProgramDir dir;
        Database db(dir.databasePath(), Database::Mode::ReadWrite);
        db.exec(QStringLiteral(
                    "INSERT INTO Card_Info (Card_Name, Owned_1, Owned_Value_1) VALUES (?, ?, ?)"),
                {QStringLiteral("X"), 3, 1.5});
        const auto row = db.rows(QStringLiteral("SELECT typeof(Owned_1), typeof(Owned_Value_1), "
                                                "Owned_1 * Owned_Value_1 FROM Card_Info"))
                             .first();
        QCOMPARE(row.at(0).toString(), QStringLiteral("integer"));
        QCOMPARE(row.at(1).toString(), QStringLiteral("real"));
        QCOMPARE(row.at(2).toDouble(), 4.5);
        // Counts compare as numbers even against a quoted value.
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Card_Info WHERE Owned_1 <= '10'"))
                     .toInt(),
                 1);
    }

    void aFailedTransactionLeavesNothingBehind() {
        TestProgramDir dir;
        Database db(dir.databasePath(), Database::Mode::ReadWrite);
        // transaction rolls back when the lambda throws and passes the error on as AppError, so
        // the first insert, which succeeded, is undone when the second one fails.
        QVERIFY_THROWS_EXCEPTION(AppError, db.transaction([&] {
            db.exec(QStringLiteral("INSERT INTO Card_Info (Card_Name) VALUES ('One')"));
            db.exec(QStringLiteral("INSERT INTO No_Such_Table VALUES (1)"));
        }));
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Card_Info")).toInt(), 0);
        // The connection is usable again afterwards.
        db.transaction(
            [&] { db.exec(QStringLiteral("INSERT INTO Card_Info (Card_Name) VALUES ('Two')")); });
        // A later transaction on the same connection commits normally, leaving only the one row it
        // inserted.
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Card_Info")).toInt(), 1);
    }

    // A COMMIT that fails (here a deferred foreign key) must not leave the one connection
    // inside the transaction, or every later save would fail until a restart.
    void aFailedCommitLeavesTheConnectionUsable() {
        TestCollection collection;
        Database& db = collection.db();
        db.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
        db.exec(QStringLiteral("CREATE TABLE Parent (Id INTEGER PRIMARY KEY); CREATE TABLE Child "
                               "(Parent_Id REFERENCES Parent (Id) DEFERRABLE INITIALLY DEFERRED)"));
        QVERIFY_THROWS_EXCEPTION(AppError, db.transaction([&] {
            db.exec(QStringLiteral("INSERT INTO Child VALUES (?)"), {7});
        }));
        // The failed COMMIT left nothing in Child.
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Child")).toInt(), 0);
        db.transaction([&] {
            // exec returns the number of rows changed, here 1. With parent 7 inserted first, the
            // deferred check passes at COMMIT.
            QCOMPARE(db.exec(QStringLiteral("INSERT INTO Parent VALUES (?)"), {7}), 1);
            db.exec(QStringLiteral("INSERT INTO Child VALUES (?)"), {7});
        });
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Child")).toInt(), 1);
    }

    void boundValuesAreNeverPartOfTheStatement() {
        TestProgramDir dir;
        Database db(dir.databasePath(), Database::Mode::ReadWrite);
        // The name holds a quote, double quotes, a semicolon, a second statement and a comment
        // marker. Bound as a value, it is stored verbatim, and Card_Info survives to be queried.
        const QString name = QStringLiteral("O'Dell \"the Bold\"; DROP TABLE Card_Info; --");
        db.exec(QStringLiteral("INSERT INTO Card_Info (Card_Name) VALUES (?)"), {name});
        QCOMPARE(db.scalar(QStringLiteral("SELECT Card_Name FROM Card_Info")).toString(), name);
    }

    void aFileThatIsNotADatabaseFailsAtOpening() {
        TestProgramDir dir({false});
        QFile file(dir.databasePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 4096 bytes of 'x' carry no SQLite header, and the test requires the constructor itself
        // to throw, not a later query.
        file.write(QByteArray(4096, 'x'));
        file.close();
        try {
            Database db(dir.databasePath(), Database::Mode::ReadWrite);
            QFAIL("opening should fail");
        } catch (const AppError& error) {
            QCOMPARE(error.source(), QStringLiteral("SQLite"));
            // SQLite extended result codes keep the primary code in the low byte, so masking with
            // 0xff compares only the primary code.
            QCOMPARE(error.number() & 0xff, 26); // not a database
        }
    }
};

QTEST_GUILESS_MAIN(DatabaseTest)
#include "tst_database.moc"
