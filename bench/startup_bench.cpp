// Times the start-up of a collection of N cards (sign-in, compaction, opening, options and
// widths) against what it cannot do without, in the same run:
//
// - without sign-in: the start-up less the sign-in, against the bare compaction of the same file
//   by SQLite (VACUUM INTO); the sign-in's cost is fixed by the password hash's strength.
// - with sign-in: the whole start-up against a floor of the bare compaction plus one bare
//   PBKDF2-HMAC-SHA-256 (OpenSSL) of the iteration count the account file stores. The floor and
//   the start-up run interleaved (A B A B ...); the spread is how far single pairs stray from
//   the ratio of the medians.
//
//   startup_bench [--rounds N] [CARDS...]        default: 5 rounds; 10000 100000
#include "AbTiming.h"
#include "data/AccountSettings.h"
#include "data/CollectionInitializer.h"
#include "data/Database.h"
#include "data/PasswordHash.h"
#include "data/ProgramDirectory.h"
#include "data/Workgroup.h"
#include "mainwindow/StartupHost.h"
#include "mainwindow/StartupSequence.h"
#include "shell/ProgramState.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <openssl/evp.h>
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
    bool ask(const Notice& question) override {
        notify(question);
        return false;
    }
};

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

// The account as the account file stores it: its salt and iteration count.
struct StoredAccount {
    QByteArray salt;
    int iterations = 0;
};

StoredAccount storedAccount() {
    Database db(ProgramDirectory::workgroupPath(), Database::Mode::ReadOnly);
    const auto rows = db.rows(QStringLiteral("SELECT Salt, Iterations FROM Accounts"));
    if (rows.isEmpty())
        std::exit(1);
    return {rows.first().at(0).toByteArray(), rows.first().at(1).toInt()};
}

// One PBKDF2 of the stored account, straight from OpenSSL: what any sign-in must do at least.
double barePbkdf2(const StoredAccount& account) {
    const QByteArray password = AccountSettings::password().toUtf8();
    unsigned char key[PasswordHash::keyLength];
    QElapsedTimer timer;
    timer.start();
    PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()),
                      reinterpret_cast<const unsigned char*>(account.salt.constData()),
                      int(account.salt.size()), account.iterations, EVP_sha256(), sizeof key, key);
    return timer.nsecsElapsed() / 1e6;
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
    int rounds = 5;
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc)
            rounds = std::max(1, std::atoi(argv[++i]));
        else
            sizes.push_back(std::atoi(argv[i]));
    }
    if (sizes.empty())
        sizes = {10000, 100000};
    std::printf("%7s %8s %9s %12s %10s %16s %7s %10s %9s %7s\n", "cards", "file MB", "bare ms",
                "start-up ms", "sign-in ms", "without sign-in", "ratio", "pbkdf2 ms", "floor ms",
                "ratio");
    for (int cards : sizes) {
        QTemporaryDir dir;
        ProgramDirectory::setOverride(dir.path());
        CollectionInitializer::create(dir.path(), {cards, PasswordHash::defaultIterations});
        const double megabytes = QFileInfo(ProgramDirectory::databasePath()).size() / 1e6;
        const StoredAccount account = storedAccount();
        std::vector<double> bare, pbkdf2, signIn;
        const AbTiming::Result result = AbTiming::measure(
            rounds,
            [&] {
                bare.push_back(bareCompaction(ProgramDirectory::databasePath(),
                                              ProgramDirectory::compactTargetPath()));
                pbkdf2.push_back(barePbkdf2(account));
                return bare.back() + pbkdf2.back();
            },
            [&] {
                const StartupTimes times = fullStartup();
                signIn.push_back(times.signIn);
                return times.total;
            });
        const double bareMs = AbTiming::median(bare);
        const double withoutSignIn = result.subjectMedian - AbTiming::median(signIn);
        std::printf("%7d %8.1f %9.1f %12.1f %10.1f %16.1f %7.2f %10.1f %9.1f %7.2f%s\n", cards,
                    megabytes, bareMs, result.subjectMedian, AbTiming::median(signIn),
                    withoutSignIn, withoutSignIn / bareMs, AbTiming::median(pbkdf2),
                    result.baselineMedian, result.ratio, result.unsteady() ? "  (unsteady)" : "");
        std::printf(
            "%7s with sign-in: %.2fx its floor (single pairs %.2f to %.2f, spread ±%.0f %%)\n", "",
            result.ratio, result.lowestRatio, result.highestRatio, result.spread() * 100);
    }
    return 0;
}
