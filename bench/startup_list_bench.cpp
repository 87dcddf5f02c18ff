// Times the program's start on N generated cards until the card list has painted its rows, as a
// user waits for it, against its floor: the sqlite3 shell compacting the same file (VACUUM INTO,
// what compaction must do at least) plus the shell reading the list's rows (the shown columns in
// the list's order) to the end. Each start and each floor runs as its own process, interleaved
// (floor, start, floor, start ...); the figures are the medians, the ratio is theirs, and "peak
// MB" is the started program's highest resident memory. The collection's account is hashed with
// 1,000 iterations, so signing in costs next to nothing (startup_bench times it).
//
//   startup_list_bench [--rounds N] [CARDS...]        default: 3 rounds; 100000
//   With RUVIZIZ_BENCH_DIR set, the collection is generated once and kept there.
#include "AbTiming.h"
#include "BenchProgram.h"
#include "cardlist/CardGridView.h"
#include "cardlist/GridFieldCatalogue.h"
#include "cardlist/SortOrder.h"
#include "cardlist/frmCardList.h"
#include "data/ProgramDirectory.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {
struct Run {
    double ms = 0;
    double peakMegabytes = 0;
};

// Runs a command to its end (or, with a pipe given, until it writes a byte there) and returns
// the wall-clock time and its peak resident memory. Its output goes to /dev/null.
Run runCommand(const QStringList& command, bool untilSignal = false) {
    std::vector<QByteArray> args;
    for (const QString& arg : command)
        args.push_back(arg.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    int signal[2] = {-1, -1};
    if (untilSignal && ::pipe(signal) != 0)
        std::exit(1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (untilSignal) {
        posix_spawn_file_actions_adddup2(&actions, signal[1], 3);
        posix_spawn_file_actions_addclose(&actions, signal[0]);
    }
    QElapsedTimer clock;
    clock.start();
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        std::exit(1);
    posix_spawn_file_actions_destroy(&actions);
    Run run;
    if (untilSignal) {
        ::close(signal[1]);
        char byte = 0;
        if (::read(signal[0], &byte, 1) != 1)
            std::exit(1);
        run.ms = clock.nsecsElapsed() / 1e6;
        ::close(signal[0]);
    }
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    if (!untilSignal)
        run.ms = clock.nsecsElapsed() / 1e6;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", argv[0]);
        std::exit(1);
    }
    run.peakMegabytes = double(usage.ru_maxrss) / 1024.0;
    return run;
}

// The child's side: the program started on the collection in dir until the list has painted;
// then a byte on descriptor 3 tells the parent, and the process ends without tidying up.
int showList(const QString& dir, int argc, char* argv[]) {
    QApplication app(argc, argv);
    BenchProgram program(dir);
    QAbstractEventDispatcher* dispatcher = QCoreApplication::eventDispatcher();
    for (int pass = 0; pass < 10 && dispatcher->processEvents(QEventLoop::AllEvents); ++pass) {
    }
    program.list()->grid()->viewport()->repaint();
    if (program.list()->rowCount() == 0 || ::write(3, "x", 1) != 1)
        return 1;
    std::fflush(stdout);
    ::_exit(0);
}

// The list's shown columns of the default layout, in the list's order, as the shell reads them.
QString listQuery() {
    QStringList sources;
    for (const GridColumn& column : GridFieldCatalogue::columnsFor({}, {}))
        sources << column.source;
    return SortOrder::query(0, sources);
}

void runSize(int cards, int rounds, const QString& self) {
    const QTemporaryDir scratch;
    const QString dir = BenchProgram::prepareCollection(cards, scratch);
    const QString database = QDir(dir).filePath(ProgramDirectory::databaseFileName());
    const QString copy = QDir(dir).filePath(QStringLiteral("floor-copy.mdb"));
    std::vector<double> floorPeak, startPeak;
    const AbTiming::Result result = AbTiming::measure(
        rounds,
        [&] {
            QFile::remove(copy);
            const Run vacuum = runCommand({QStringLiteral("sqlite3"), database,
                                           QStringLiteral("VACUUM INTO '%1'").arg(copy)});
            QFile::remove(copy);
            const Run query = runCommand({QStringLiteral("sqlite3"), database, listQuery()});
            floorPeak.push_back(std::max(vacuum.peakMegabytes, query.peakMegabytes));
            return vacuum.ms + query.ms;
        },
        [&] {
            const Run start = runCommand({self, QStringLiteral("--show"), dir}, true);
            startPeak.push_back(start.peakMegabytes);
            return start.ms;
        });
    std::printf("%8d | %8.0f | %8.0f | %5.2fx (pairs %.2f to %.2f)%s | %7.1f | %7.1f\n", cards,
                result.baselineMedian, result.subjectMedian, result.ratio, result.lowestRatio,
                result.highestRatio, result.unsteady() ? " ?" : "",
                *std::max_element(floorPeak.begin(), floorPeak.end()),
                *std::max_element(startPeak.begin(), startPeak.end()));
    std::fflush(stdout);
}
} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (BenchProgram::generateIfAsked(argc, argv))
        return 0;
    if (argc == 3 && std::strcmp(argv[1], "--show") == 0)
        return showList(QString::fromLocal8Bit(argv[2]), argc, argv);
    QCoreApplication app(argc, argv);
    int rounds = 3;
    QList<int> sizes;
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--rounds") && i + 1 < args.size())
            rounds = std::max(1, args.at(++i).toInt());
        else
            sizes << args.at(i).toInt();
    }
    if (sizes.isEmpty())
        sizes = {100000};
    std::printf("   cards | floor ms | start ms | ratio to the floor            | floor MB | "
                "peak MB\n");
    for (int cards : sizes)
        runSize(cards, rounds, QCoreApplication::applicationFilePath());
    return 0;
}
