// ruviziz-tool snapshot: records today's value once per day, refuses a collection that has no
// value history yet, and a malformed command is a usage error.
#include "data/Database.h"
#include "history/ValueHistory.h"
#include "support/TestProgramDir.h"
#include "support/ToolProcess.h"

#include <QTest>

class ToolSnapshotTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void todaysValueIsRecordedOnce() {
        // The second value in the braces is 12, and both runs below report "12 card(s)", so the
        // tool counts that many cards in this program directory.
        TestProgramDir dir({true, 12});
        // The tool runs twice on the same day. Both runs succeed and print the same "Recorded"
        // line, yet the series afterwards holds one point, so the second run replaces the day's
        // snapshot instead of adding another.
        for (int run = 0; run < 2; ++run) {
            const ToolRun tool = runTool({"snapshot", dir.path()});
            QCOMPARE(tool.exitCode, 0);
            QVERIFY2(tool.out.startsWith(QStringLiteral("Recorded %1: 12 card(s), ")
                                             .arg(ValueHistory::dayText(QDate::currentDate()))),
                     qPrintable(tool.output()));
        }
        // The database is opened read-only after the tool has exited, so the checks see only what
        // the tool itself committed.
        Database db(dir.databasePath(), Database::Mode::ReadOnly);
        ValueHistory history(db);
        QCOMPARE(history.series().size(), 1);
        QVERIFY(!history.sets().isEmpty());
    }

    void aCollectionWithoutHistoryIsLeftAsItWas() {
        TestProgramDir dir;
        {
            Database db(dir.databasePath(), Database::Mode::ReadWrite);
            // Dropping Value_History and setting user version 2 makes the file look like a
            // collection from before value history existed.
            db.exec(QStringLiteral("DROP TABLE Value_History"));
            db.setUserVersion(2);
        }
        const ToolRun tool = runTool({"snapshot", dir.path()});
        // Exit code 1 means the tool refused the collection. Malformed commands below exit with 2
        // instead.
        QCOMPARE(tool.exitCode, 1);
        QVERIFY2(tool.err.contains(QStringLiteral("start RUVIZIZ once")), qPrintable(tool.err));
        Database db(dir.databasePath(), Database::Mode::ReadOnly);
        // The user version is still 2, so refusing the collection also left it unconverted.
        QCOMPARE(db.userVersion(), 2);
    }

    void malformedCommandsAreUsageErrors() {
        // Three malformed forms are tried: no directory, two directories, and --all together with
        // a directory.
        for (const QStringList& args : {QStringList{"snapshot"}, QStringList{"snapshot", "a", "b"},
                                        QStringList{"snapshot", "--all", "a"}}) {
            const ToolRun tool = runTool(args);
            QCOMPARE(tool.exitCode, 2);
            QVERIFY(tool.err.contains(QStringLiteral("usage:")));
        }
    }
};

QTEST_GUILESS_MAIN(ToolSnapshotTest)
#include "tst_tool_snapshot.moc"
