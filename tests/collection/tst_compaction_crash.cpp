#include "collection/Compactor.h"
#include "data/Database.h"
#include "support/TestProgramDir.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTest>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

// Kills a process in the middle of compacting, again and again, at random moments: the
// collection must always be whole under its own name, and the next start must go on from it.
class CompactionCrashTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aKilledCompactionNeverLosesTheCollection() {
        TestProgramDir dir({true, 1500});
        const int cards = 1500;
        QRandomGenerator random(7);
        for (int round = 0; round < 20; ++round) {
            const pid_t child = fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                try {
                    for (;;)
                        Compactor::compact(dir.databasePath(), dir.compactTargetPath());
                } catch (...) {
                    ::_exit(1);
                }
            }
            QTest::qSleep(int(random.bounded(2, 40)));
            ::kill(child, SIGKILL);
            int status = 0;
            ::waitpid(child, &status, 0);
            QVERIFY2(WIFSIGNALED(status), "the compacting process failed before it was killed");

            QVERIFY(QFile::exists(dir.databasePath()));
            {
                Database db(dir.databasePath(), Database::Mode::ReadOnly);
                QCOMPARE(db.scalar(QStringLiteral("PRAGMA integrity_check")).toString(),
                         QStringLiteral("ok"));
                QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Card_Info")).toInt(),
                         cards);
            }
            // The next start removes whatever the killed one left and compacts again.
            Compactor::compact(dir.databasePath(), dir.compactTargetPath());
            QVERIFY(!QFile::exists(dir.compactTargetPath()));
        }
    }
};

QTEST_GUILESS_MAIN(CompactionCrashTest)
#include "tst_compaction_crash.moc"
