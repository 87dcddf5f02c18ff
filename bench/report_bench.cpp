// Times the complete inventory and the price detail of N cards written to PDF (ReportTemp,
// layout and painting, the same code as the preview), with the peak memory of each run, against
// a bare SQLite read of the same rows in the same run, and against the sqlite3 shell printing the
// report's rows in its order (the engine's own text output, a whole process: a user's floor).
//
// "layout ms" is ReportTemp plus pagination, "pdf ms" the painting; "peak MB" is the process's
// peak resident memory during the run, "+peak MB" that peak above the memory held before it.
// The shell, the bare read and the report run interleaved (A B A B ...), --rounds times (default
// 3); the figures are medians, "ratio" is the report's median to the bare read's, "shell ms" and
// "÷shell" the shell's median and the report's to it, and the spread is how far single pairs
// stray from the ratio to the shell (a spread larger than the effect is flagged). The report is
// timed in this process, so its ratio to the shell leaves out the program's start (see
// report_floor.sh for whole processes).
//
//   report_bench [--rounds N] [CARDS...]        default: 10000 100000
//   report_bench --rounds 1 300000              the peak memory of a long report: it stays near
//                                               that of 10,000 cards (pages are kept compactly,
//                                               in a temporary file beyond a few megabytes)
#include "AbTiming.h"
#include "ProcessMemory.h"
#include "data/CollectionFiles.h"
#include "data/CollectionInitializer.h"
#include "data/Database.h"
#include "data/ProgramDirectory.h"
#include "reports/PreparedReport.h"
#include "reports/ReportPdfWriter.h"
#include "reports/ReportService.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <SQLiteCpp/Statement.h>
#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {
// Every row and column of the report's source, read as text: what any report must do at least.
double bareQuery(Database& db) {
    QElapsedTimer timer;
    timer.start();
    auto query = db.statement(QStringLiteral(
        "SELECT * FROM Card_Info ORDER BY Card_Type ASC, Related_Affiliation ASC, Card_Name ASC"));
    qint64 characters = 0;
    while (query->executeStep()) {
        for (int c = 0; c < query->getColumnCount(); ++c)
            characters += Database::text(query->getColumn(c)).size();
    }
    if (characters == 0)
        std::fputs("no rows read\n", stderr);
    return timer.nsecsElapsed() / 1e6;
}

// The rows a report is made from, in its order, as the sqlite3 shell prints them.
QString shellRows(ReportRequest::Kind kind) {
    const QString order =
        QStringLiteral(" ORDER BY Card_Type ASC, Related_Affiliation ASC, Card_Name ASC");
    if (kind == ReportRequest::Kind::PriceDetail)
        return QStringLiteral("SELECT Card_Name, Card_Type, Rarity, Related_Affiliation, Owned_1, "
                              "Owned_2, Owned_3, Owned_Value_1, Owned_Value_2, Owned_Value_3 FROM "
                              "Card_Info") +
               order;
    return QStringLiteral("SELECT * FROM Card_Info") + order;
}

double shellQuery(const QString& database, ReportRequest::Kind kind) {
    QElapsedTimer timer;
    timer.start();
    QProcess shell;
    shell.setStandardOutputFile(QProcess::nullDevice());
    shell.start(QStringLiteral("sqlite3"), {database, shellRows(kind)});
    if (!shell.waitForFinished(-1) || shell.exitCode() != 0)
        std::fputs("the sqlite3 shell failed\n", stderr);
    return timer.nsecsElapsed() / 1e6;
}

struct Run {
    double layout = 0; // ms
    double total = 0;  // ms
    double peak = 0;   // MB
    double added = 0;  // MB above the memory held before the run
    int pages = 0;
};

Run writeReport(Database& db, ReportRequest::Kind kind, const QString& pdf) {
    Run run;
    ProcessMemory::resetPeak();
    const double before = ProcessMemory::peakMegabytes();
    QElapsedTimer timer;
    timer.start();
    ReportRequest request;
    request.kind = kind;
    {
        PreparedReport report = ReportService::prepare(db, request);
        run.layout = timer.nsecsElapsed() / 1e6;
        ReportPdfWriter::write(report.document, pdf,
                               CollectionFiles(QFileInfo(db.path()).absolutePath()));
        run.total = timer.nsecsElapsed() / 1e6;
        run.pages = report.document.pageCount();
    }
    run.peak = ProcessMemory::peakMegabytes();
    run.added = run.peak - before;
    QFile::remove(pdf);
    return run;
}

// The shell with the bare read, and the report, interleaved (A B A B ...): the ratios of their
// medians, with the spread of the single pairs' ratios to the shell.
void measure(Database& db, const char* name, ReportRequest::Kind kind, int cards,
             const QString& pdf, int rounds) {
    std::vector<Run> runs;
    std::vector<double> bare;
    const AbTiming::Result result = AbTiming::measure(
        rounds,
        [&] {
            bare.push_back(bareQuery(db));
            return shellQuery(db.path(), kind);
        },
        [&] {
            runs.push_back(writeReport(db, kind, pdf));
            return runs.back().total;
        });
    std::vector<double> layouts;
    double peak = 0;
    double added = 0;
    for (const Run& run : runs) {
        layouts.push_back(run.layout);
        peak = std::max(peak, run.peak);
        added = std::max(added, run.added);
    }
    const double layout = AbTiming::median(layouts);
    const double bareMedian = AbTiming::median(bare);
    std::printf("%-10s %7d %6d %10.0f %10.0f %10.0f %8.1f %9.1f %8.0f %7.2f %8.0f %7.2f "
                "%7.0f%%%s\n",
                name, cards, runs.front().pages, layout, result.subjectMedian - layout,
                result.subjectMedian, peak, added, bareMedian,
                bareMedian > 0 ? result.subjectMedian / bareMedian : 0, result.baselineMedian,
                result.ratio, 100 * result.spread(),
                result.unsteady() ? "  spread larger than the effect: proves little" : "");
    std::fflush(stdout);
}
} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QList<int> sizes;
    int rounds = 3;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc)
            rounds = std::max(1, std::atoi(argv[++i]));
        else
            sizes << std::atoi(argv[i]);
    }
    if (sizes.isEmpty())
        sizes = {10000, 100000};
    std::printf("%-10s %7s %6s %10s %10s %10s %8s %9s %8s %7s %8s %7s %8s\n", "report", "cards",
                "pages", "layout ms", "pdf ms", "total ms", "peak MB", "+peak MB", "bare ms",
                "ratio", "shell ms", "÷shell", "spread");
    for (int cards : sizes) {
        QTemporaryDir dir;
        CollectionInitializer::create(dir.path(), {cards, 1000});
        Database db(QDir(dir.path()).filePath(ProgramDirectory::databaseFileName()),
                    Database::Mode::ReadWrite);
        const QString pdf = QDir(dir.path()).filePath(QStringLiteral("report.pdf"));
        measure(db, "inventory", ReportRequest::Kind::Inventory, cards, pdf, rounds);
        measure(db, "price", ReportRequest::Kind::PriceDetail, cards, pdf, rounds);
    }
    return 0;
}
