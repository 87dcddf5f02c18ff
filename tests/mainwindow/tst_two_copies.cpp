// Two copies of the program started at the same moment on one collection: exactly one opens
// it, the other is told that it is in use, and the collection stays whole.
#include "data/Database.h"
#include "mainwindow/StartupHost.h"
#include "mainwindow/StartupSequence.h"
#include "shell/ProgramState.h"
#include "support/TestProgramDir.h"

#include <QDeadlineTimer>
#include <QTest>
#include <QThread>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
class QuietHost : public StartupHost {
public:
    void setActivity(const QString&) override {}
    void processEvents() override {}
    void pause(int milliseconds) override { QThread::msleep(milliseconds); }
    void notify(const Notice& notice) override { texts << notice.text; }
    bool ask(const Notice& question) override {
        texts << question.text;
        return false;
    }
    QStringList texts;
};

enum Outcome { Opened = 10, InUse = 11, OtherError = 12 };

// The pipes between the test and its two copies: the gate starts both at once, a copy that
// opened the collection says so on `held` and keeps it until `release` is closed.
struct Pipes {
    int gate[2] = {-1, -1};
    int held[2] = {-1, -1};
    int release[2] = {-1, -1};
};

// Runs start-up in a child process once the parent lets go of the gate.
pid_t startCopy(const Pipes& pipes) {
    const pid_t child = fork();
    if (child != 0)
        return child;
    ::close(pipes.gate[1]);
    ::close(pipes.held[0]);
    ::close(pipes.release[1]);
    char go = 0;
    if (::read(pipes.gate[0], &go, 1) != 1)
        ::_exit(OtherError);
    ProgramState state;
    QuietHost host;
    StartupSequence startup(state, host);
    startup.setRetryPolicy({3, 20});
    if (startup.OpenDatabase()) {
        // Keeps the collection until the test has seen the other copy finish.
        if (::write(pipes.held[1], "h", 1) != 1)
            ::_exit(OtherError);
        char done = 0;
        while (::read(pipes.release[0], &done, 1) > 0) {
        }
        ::_exit(Opened);
    }
    const bool inUse =
        host.texts.size() == 1 && host.texts.first().contains(QLatin1String("in use"));
    ::_exit(inUse ? InUse : OtherError);
}

int outcomeOf(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
} // namespace

class TwoCopiesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void copiesStartedTogetherNeverHarmEachOther() {
        TestProgramDir dir({true, 300});
        for (int round = 0; round < 8; ++round) {
            Pipes pipes;
            QVERIFY(::pipe(pipes.gate) == 0 && ::pipe(pipes.held) == 0 &&
                    ::pipe(pipes.release) == 0);
            const pid_t a = startCopy(pipes);
            const pid_t b = startCopy(pipes);
            ::close(pipes.gate[0]);
            ::close(pipes.held[1]);
            ::close(pipes.release[0]);
            QVERIFY(::write(pipes.gate[1], "gg", 2) == 2);
            ::close(pipes.gate[1]);

            // Both copies run until one of them has finished or both hold the collection (two
            // copies in at once, the fault this test is for); then the holder lets go.
            QMap<pid_t, int> outcomes;
            int holding = 0;
            const QDeadlineTimer deadline(60000);
            while (outcomes.isEmpty() && holding < 2 && !deadline.hasExpired()) {
                pollfd held{pipes.held[0], POLLIN, 0};
                if (::poll(&held, 1, 20) == 1 && (held.revents & POLLIN)) {
                    char signal = 0;
                    if (::read(pipes.held[0], &signal, 1) == 1)
                        ++holding;
                }
                for (pid_t child : {a, b}) {
                    int status = 0;
                    if (::waitpid(child, &status, WNOHANG) == child)
                        outcomes.insert(child, outcomeOf(status));
                }
            }
            ::close(pipes.release[1]);
            for (pid_t child : {a, b}) {
                if (outcomes.contains(child))
                    continue;
                int status = 0;
                ::waitpid(child, &status, 0);
                outcomes.insert(child, outcomeOf(status));
            }
            // Open until both have finished: a copy that opened late still signals.
            ::close(pipes.held[0]);
            QList<int> sorted = outcomes.values();
            std::sort(sorted.begin(), sorted.end());
            QCOMPARE(sorted, QList<int>({Opened, InUse}));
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
