// ruviziz-tool opens a collection only after the checks start-up makes: a file that is not a
// sound collection is refused and left as it was, and an unfinished change is played back (or
// refused) under a kept copy before any command reads the collection.
#include "data/Database.h"
#include "data/Schema.h"
#include "support/CrashedChange.h"
#include "support/FileDigest.h"
#include "support/TestProgramDir.h"
#include "support/ToolProcess.h"

#include "ExchangeFixture.h"
#include "SpoiledCollection.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The command line of a command on the collection in `dir`; what it writes is named "out.*".
QStringList commandLine(const QString& command, const TestProgramDir& dir) {
    if (command == QLatin1String("report"))
        return {"report", "inventory", "--pdf", dir.file("out.pdf"), dir.path()};
    if (command == QLatin1String("export"))
        return {"export", "csv", dir.file("out.csv"), dir.path()};
    if (command == QLatin1String("import")) {
        ExchangeFixture::writeFile(dir.file("in.csv"), "Card_Name\nAlpha\n");
        return {"import", "csv", dir.file("in.csv"), dir.path()};
    }
    if (command == QLatin1String("backup"))
        return {"backup", dir.file("out.mdb"), dir.path()};
    if (command == QLatin1String("restore"))
        return {"restore", dir.file("out.mdb"), dir.path()};
    if (command == QLatin1String("snapshot"))
        return {"snapshot", dir.path()};
    if (command == QLatin1String("gather-pictures"))
        return {"gather-pictures", dir.path()};
    return {"check", dir.path()};
}

QStringList written(const TestProgramDir& dir) {
    return QDir(dir.path()).entryList({"out.*", "backups", "*.kept"}, QDir::AllEntries);
}

int count(const QString& file, const QString& sql) {
    Database db(file, Database::Mode::ReadOnly);
    return db.scalar(sql).toInt();
}

// A collection of 200 cards as a crash in the middle of a change to every card leaves it.
void crashMidChange(const TestProgramDir& dir) {
    const CrashedChange crash = CrashedChange::of(
        dir.databasePath(), QStringLiteral("UPDATE Card_Info SET Notes = hex(randomblob(300))"));
    CrashedChange::write(dir.databasePath(), crash.database);
    CrashedChange::write(dir.databasePath() + QStringLiteral("-journal"), crash.journal);
}

// The journal of a change to another database, lying beside the collection.
void foreignJournalBeside(const TestProgramDir& dir) {
    CrashedChange::writeForeignJournal(dir.databasePath() + QStringLiteral("-journal"));
}

const QString changedNotes =
    QStringLiteral("SELECT count(*) FROM Card_Info WHERE length(Notes) = 600");
} // namespace

class ToolOpenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // --help and --version answer on the standard output with success, as command-line
    // programs do; a command the tool does not know is still a mistake.
    void helpAndVersionAreAnswered_data() {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("outStarts");
        QTest::newRow("--help") << "--help" << 0 << "usage: ruviziz-tool init";
        QTest::newRow("-h") << "-h" << 0 << "usage: ruviziz-tool init";
        QTest::newRow("--version") << "--version" << 0 << "ruviziz-tool (RUVIZIZ) 0.";
        QTest::newRow("unknown") << "--helpme" << 2 << "";
    }
    void helpAndVersionAreAnswered() {
        QFETCH(QString, argument);
        QFETCH(int, exitCode);
        QFETCH(QString, outStarts);
        const ToolRun run = runTool({argument});
        QCOMPARE(run.exitCode, exitCode);
        if (exitCode == 0)
            QVERIFY2(run.out.startsWith(outStarts), qPrintable(run.out));
        else
            QVERIFY(run.err.contains(QStringLiteral("unknown command")));
    }

    void aFileThatIsNotASoundCollectionIsRefused_data() {
        QTest::addColumn<QString>("spoiled");
        QTest::addColumn<QString>("command");
        for (const char* spoiled : {"damaged pages", "empty file", "text file", "other tables",
                                    "a column missing", "newer"}) {
            for (const char* command : {"report", "export", "import", "backup"})
                QTest::addRow("%s, %s", spoiled, command) << spoiled << command;
        }
    }
    void aFileThatIsNotASoundCollectionIsRefused() {
        QFETCH(QString, spoiled);
        QFETCH(QString, command);
        TestProgramDir dir;
        SpoiledCollection::spoil(dir.databasePath(), spoiled);
        const QStringList args = commandLine(command, dir);
        const QByteArray before = fileDigest(dir.databasePath());
        const qint64 size = QFileInfo(dir.databasePath()).size();
        const ToolRun run = runTool(args);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QStringLiteral("Nothing in it has been changed")) ||
                     run.err.contains(QStringLiteral("left exactly as it was")) ||
                     run.err.contains(QStringLiteral("newer version")),
                 qPrintable(run.err));
        QCOMPARE(fileDigest(dir.databasePath()), before);
        QCOMPARE(QFileInfo(dir.databasePath()).size(), size);
        QCOMPARE(written(dir), QStringList());
    }

    // The next open plays a crash's unfinished change back; so does every command that reads the
    // collection, under a kept copy, before it reads.
    void anInterruptedChangeIsRecoveredFirst_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("cards");
        QTest::newRow("backup") << "backup" << 200;
        QTest::newRow("export") << "export" << 200;
        QTest::newRow("report") << "report" << 200;
        QTest::newRow("import") << "import" << 201;
    }
    void anInterruptedChangeIsRecoveredFirst() {
        QFETCH(QString, command);
        QFETCH(int, cards);
        TestProgramDir dir({true, 200});
        crashMidChange(dir);
        const ToolRun run = runTool(commandLine(command, dir));
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QVERIFY(!QFileInfo::exists(dir.databasePath() + QStringLiteral("-journal")));
        QCOMPARE(count(dir.databasePath(), QStringLiteral("SELECT count(*) FROM Card_Info")),
                 cards);
        QCOMPARE(count(dir.databasePath(), changedNotes), 0);
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*.kept")}), QStringList());
        if (command == QLatin1String("backup"))
            QCOMPARE(count(dir.file("out.mdb"), changedNotes), 0);
    }

    // "check" changes nothing: it looks at the change played back in a copy of its own.
    void checkSaysAChangeWasInterrupted() {
        TestProgramDir dir({true, 200});
        crashMidChange(dir);
        const QString journal = dir.databasePath() + QStringLiteral("-journal");
        const QByteArray database = fileDigest(dir.databasePath());
        const QByteArray journalBefore = fileDigest(journal);
        const ToolRun run = runTool({"check", dir.path()});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.startsWith(QStringLiteral(
                     "The collection is sound.\nThe collection was interrupted during a change "
                     "(KR_VELOR.mdb-journal); it is recovered when it is next opened.")),
                 qPrintable(run.out + run.err));
        QVERIFY(run.out.contains(QStringLiteral("\nCards: 200\n")));
        QCOMPARE(fileDigest(dir.databasePath()), database);
        QCOMPARE(fileDigest(journal), journalBefore);
    }

    // A journal that is not the collection's own is never played back: "check" says so, and a
    // command refuses once, as start-up does, moving it aside and leaving the collection as it
    // was.
    void aChangeOfAnotherFileIsNotPlayedBack() {
        TestProgramDir dir({true, 50});
        foreignJournalBeside(dir);
        const QString journal = dir.databasePath() + QStringLiteral("-journal");
        const QByteArray database = fileDigest(dir.databasePath());
        const QByteArray journalBefore = fileDigest(journal);
        ToolRun run = runTool({"check", dir.path()});
        QVERIFY2(run.out.contains(QStringLiteral("it does not belong to this file")),
                 qPrintable(run.out + run.err));
        QVERIFY(run.out.contains(QStringLiteral("\nCards: 50\n")));
        QCOMPARE(fileDigest(journal), journalBefore);

        run = runTool(commandLine(QStringLiteral("export"), dir));
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QStringLiteral("does not belong to this file")),
                 qPrintable(run.err));
        QCOMPARE(fileDigest(dir.databasePath()), database);
        QVERIFY(!QFileInfo::exists(journal));
        QVERIFY(!QFileInfo::exists(dir.file("out.csv")));
        QCOMPARE(runTool(commandLine(QStringLiteral("export"), dir)).exitCode, 0);
    }

    // A write-protected collection (in a folder that is writable, so a rename could replace it)
    // is refused by every command that writes, before anything is written.
    void aWriteProtectedCollectionIsRefused_data() {
        QTest::addColumn<QString>("command");
        for (const char* command : {"restore", "import", "snapshot"})
            QTest::newRow(command) << command;
    }
    void aWriteProtectedCollectionIsRefused() {
        QFETCH(QString, command);
        TestProgramDir dir({true, 20});
        QCOMPARE(runTool(commandLine(QStringLiteral("backup"), dir)).exitCode, 0);
        const QStringList args = commandLine(command, dir);
        QVERIFY(QFile::setPermissions(dir.databasePath(),
                                      QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        const QByteArray before = fileDigest(dir.databasePath());
        const ToolRun run = runTool(args);
        QFile::setPermissions(dir.databasePath(), QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QStringLiteral("is write-protected")) &&
                     run.err.contains(QStringLiteral("Nothing has been changed")),
                 qPrintable(run.output()));
        QCOMPARE(fileDigest(dir.databasePath()), before);
        QVERIFY(!QFileInfo::exists(dir.file("backups")));
    }

    // Only the program upgrades a collection (after its backup); every command says so and
    // writes nothing, not even an import's automatic backup.
    void anOlderCollectionIsLeftToTheProgram_data() {
        QTest::addColumn<QString>("command");
        for (const char* command :
             {"report", "export", "import", "backup", "restore", "snapshot", "gather-pictures"})
            QTest::newRow(command) << command;
    }
    void anOlderCollectionIsLeftToTheProgram() {
        QFETCH(QString, command);
        TestProgramDir dir({true, 20});
        QCOMPARE(runTool(commandLine(QStringLiteral("backup"), dir)).exitCode, 0);
        const QStringList args = commandLine(command, dir);
        if (command != QLatin1String("restore"))
            QFile::remove(dir.file("out.mdb"));
        {
            Database db(dir.databasePath(), Database::Mode::ReadWrite);
            db.exec(QStringLiteral("DROP TABLE Card_Wants"));
            db.exec(QStringLiteral("DROP TABLE Value_History"));
            db.setUserVersion(2);
        }
        const QByteArray before = fileDigest(dir.databasePath());
        const ToolRun run = runTool(args);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QStringLiteral(
                     "This collection is from an older version of RUVIZIZ; start RUVIZIZ once to "
                     "upgrade it (a backup is written first).")),
                 qPrintable(run.output()));
        QCOMPARE(fileDigest(dir.databasePath()), before);
        QCOMPARE(written(dir),
                 command == QLatin1String("restore") ? QStringList{"out.mdb"} : QStringList());

        const ToolRun check = runTool({"check", dir.path()});
        QVERIFY2(check.out.contains(QStringLiteral("Schema version: 2 (this program: %1) - This "
                                                   "collection is from an older version")
                                        .arg(Schema::currentVersion)),
                 qPrintable(check.output()));
    }

    // An index that lost entries passes the engine's quick check; "check" runs the full one.
    void checkFindsAnIndexThatLostEntries() {
        TestProgramDir dir({true, 20});
        SpoiledCollection::spoil(dir.databasePath(), QStringLiteral("index entries lost"));
        {
            Database db(dir.databasePath(), Database::Mode::ReadOnly);
            QCOMPARE(db.scalar(QStringLiteral("PRAGMA quick_check")).toString(),
                     QStringLiteral("ok"));
        }
        const ToolRun run = runTool({"check", dir.path()});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.out.startsWith(QStringLiteral("The collection is NOT sound.")) &&
                     run.out.contains(QStringLiteral("entries in index")),
                 qPrintable(run.out + run.err));
    }
};

QTEST_GUILESS_MAIN(ToolOpenTest)
#include "tst_tool_open.moc"
