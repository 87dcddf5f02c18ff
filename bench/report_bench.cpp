// Times the complete inventory and the price detail of N cards written to PDF (ReportTemp,
// layout and painting, the same code as the preview), with the peak memory of each run, against
// a bare SQLite read of the same rows in the same run.
//
// "layout ms" is ReportTemp plus pagination, "pdf ms" the painting; "peak MB" is the process's
// peak resident memory during the run, "+peak MB" that peak above the memory held before it.
// The bare read and the report run interleaved (A B A B ...), --rounds times (default 3); the
// figures are medians, the ratio is the report's median to the bare read's, and the spread is
// how far single pairs stray from that ratio (a spread larger than the effect is flagged).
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

// The bare read and the report, interleaved (A B A B ...): the ratio of their medians, with the
// spread of the single pairs' ratios.
void measure(Database& db, const char* name, ReportRequest::Kind kind, int cards,
             const QString& pdf, int rounds) {
    std::vector<Run> runs;
    const AbTiming::Result result = AbTiming::measure(
        rounds, [&] { return bareQuery(db); },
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
    std::printf("%-10s %7d %6d %10.0f %10.0f %10.0f %8.1f %9.1f %8.0f %7.2f %7.0f%%%s\n", name,
                cards, runs.front().pages, layout, result.subjectMedian - layout,
                result.subjectMedian, peak, added, result.baselineMedian, result.ratio,
                100 * result.spread(),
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
    std::printf("%-10s %7s %6s %10s %10s %10s %8s %9s %8s %7s %8s\n", "report", "cards", "pages",
                "layout ms", "pdf ms", "total ms", "peak MB", "+peak MB", "bare ms", "ratio",
                "spread");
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
