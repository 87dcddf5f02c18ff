// Two copies of the program started at the same moment on one collection: exactly one opens
// it, the other is told that it is in use, and the collection stays whole.
#include "data/Database.h"
#include "shell/ProgramState.h"
#include "shell/StartupHost.h"
#include "shell/StartupSequence.h"
#include "support/TestProgramDir.h"

#include <QTest>
#include <QThread>
#include <sys/wait.h>
#include <unistd.h>

namespace {
class QuietHost : public StartupHost {
public:
    void setActivity(const QString&) override {}
    void processEvents() override {}
    void pause(int milliseconds) override { QThread::msleep(milliseconds); }
    void notify(const Notice& notice) override { texts << notice.text; }
    QStringList texts;
};

enum Outcome { Opened = 10, InUse = 11, OtherError = 12 };

// Runs start-up in a child process once the parent lets go of the gate.
pid_t startCopy(int gate) {
    const pid_t child = fork();
    if (child != 0)
        return child;
    char go = 0;
    if (::read(gate, &go, 1) != 1)
        ::_exit(OtherError);
    ProgramState state;
    QuietHost host;
    StartupSequence startup(state, host);
    startup.setRetryPolicy({3, 20});
    if (startup.OpenDatabase()) {
        QThread::msleep(400); // keeps the collection while the other copy tries
        ::_exit(Opened);
    }
    const bool inUse =
        host.texts.size() == 1 && host.texts.first().contains(QLatin1String("in use"));
    ::_exit(inUse ? InUse : OtherError);
}
} // namespace

class TwoCopiesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void copiesStartedTogetherNeverHarmEachOther() {
        TestProgramDir dir({true, 300});
        for (int round = 0; round < 8; ++round) {
            int gate[2];
            QVERIFY(::pipe(gate) == 0);
            const pid_t a = startCopy(gate[0]);
            const pid_t b = startCopy(gate[0]);
            QVERIFY(::write(gate[1], "gg", 2) == 2);
            ::close(gate[0]);
            ::close(gate[1]);
            QList<int> outcomes;
            for (pid_t child : {a, b}) {
                int status = 0;
                ::waitpid(child, &status, 0);
                outcomes << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
            }
            std::sort(outcomes.begin(), outcomes.end());
            QCOMPARE(outcomes, QList<int>({Opened, InUse}));
            QVERIFY(!QFile::exists(dir.compactTargetPath()));
            Database db(dir.databasePath(), Database::Mode::ReadOnly);
            QCOMPARE(db.scalar(QStringLiteral("PRAGMA integrity_check")).toString(),
                     QStringLiteral("ok"));
            QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Card_Info")).toInt(), 300);
        }
    }
};

QTEST_GUILESS_MAIN(TwoCopiesTest)
#include "tst_two_copies.moc"
