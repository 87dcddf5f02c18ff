// Times the start-up of a collection of N cards (sign-in, compaction, opening, options and
// widths) against the bare compaction of the same file by SQLite (VACUUM INTO) in the same run.
// The ratio leaves out the sign-in, whose cost is fixed by the password hash's strength.
//
//   startup_bench [CARDS...]        default: 10000 100000
#include "data/AccountSettings.h"
#include "data/CollectionInitializer.h"
#include "data/Database.h"
#include "data/PasswordHash.h"
#include "data/ProgramDirectory.h"
#include "data/Workgroup.h"
#include "shell/ProgramState.h"
#include "shell/StartupHost.h"
#include "shell/StartupSequence.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
class SilentHost : public StartupHost {
public:
    void setActivity(const QString&) override {}
    void processEvents() override {}
    void pause(int) override {}
    void notify(const Notice& notice) override {
        std::fprintf(stderr, "%s: %s\n", qPrintable(notice.title), qPrintable(notice.text));
    }
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double bareCompaction(const QString& database, const QString& target) {
    QFile::remove(target);
    QElapsedTimer timer;
    timer.start();
    {
        Database db(database, Database::Mode::ReadWrite);
        db.exec(QStringLiteral("VACUUM INTO ?"), {target});
    }
    const double ms = timer.nsecsElapsed() / 1e6;
    QFile::remove(target);
    return ms;
}

struct StartupTimes {
    double total = 0;
    double signIn = 0;
};

StartupTimes fullStartup() {
    QElapsedTimer signIn;
    signIn.start();
    Workgroup::verify(ProgramDirectory::workgroupPath(), AccountSettings::userName(),
                      AccountSettings::password());
    const double signInMs = signIn.nsecsElapsed() / 1e6;

    ProgramState state;
    SilentHost host;
    StartupSequence startup(state, host);
    QElapsedTimer timer;
    timer.start();
    if (!startup.OpenDatabase())
        std::exit(1);
    startup.CheckUpdates();
    startup.LoadGridDefs();
    startup.LoadProgOptions();
    return {timer.nsecsElapsed() / 1e6, signInMs};
}
} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = {10000, 100000};
    std::printf("%7s %8s %9s %12s %10s %16s %7s\n", "cards", "file MB", "bare ms", "start-up ms",
                "sign-in ms", "without sign-in", "ratio");
    for (int cards : sizes) {
        QTemporaryDir dir;
        ProgramDirectory::setOverride(dir.path());
        CollectionInitializer::create(dir.path(), {cards, PasswordHash::defaultIterations});
        const double megabytes = QFileInfo(ProgramDirectory::databasePath()).size() / 1e6;
        std::vector<double> bare, total, signIn;
        for (int run = 0; run < 5; ++run) {
            bare.push_back(bareCompaction(ProgramDirectory::databasePath(),
                                          ProgramDirectory::compactTargetPath()));
            const StartupTimes times = fullStartup();
            total.push_back(times.total);
            signIn.push_back(times.signIn);
        }
        const double withoutSignIn = median(total) - median(signIn);
        std::printf("%7d %8.1f %9.1f %12.1f %10.1f %16.1f %7.2f\n", cards, megabytes, median(bare),
                    median(total), median(signIn), withoutSignIn, withoutSignIn / median(bare));
    }
    return 0;
}
