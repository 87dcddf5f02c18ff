// Times the complete inventory and the price detail of N cards written to PDF (ReportTemp,
// layout and painting, the same code as the preview), with the peak memory of each run, against
// a bare SQLite read of the same rows in the same run.
//
// "layout ms" is ReportTemp plus pagination, "pdf ms" the painting; "peak MB" is the process's
// peak resident memory during the run, "+peak MB" that peak above the memory held before it.
// The ratio is the total to the bare read of the same rows.
//
//   report_bench [CARDS...]        default: 10000 100000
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
#include <cstdio>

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

void measure(Database& db, const char* name, ReportRequest::Kind kind, int cards,
             const QString& pdf) {
    const double bare = bareQuery(db);
    ProcessMemory::resetPeak();
    const double before = ProcessMemory::peakMegabytes();
    QElapsedTimer timer;
    timer.start();
    ReportRequest request;
    request.kind = kind;
    PreparedReport report = ReportService::prepare(db, request);
    const double prepared = timer.nsecsElapsed() / 1e6;
    ReportPdfWriter::write(report.document, pdf,
                           CollectionFiles(QFileInfo(db.path()).absolutePath()));
    const double total = timer.nsecsElapsed() / 1e6;
    const double peak = ProcessMemory::peakMegabytes();
    const int pages = report.document.pageCount();
    report = PreparedReport{};
    std::printf("%-10s %7d %6d %10.0f %10.0f %10.0f %8.1f %9.1f %8.0f %7.1f\n", name, cards, pages,
                prepared, total - prepared, total, peak, peak - before, bare, total / bare);
    std::fflush(stdout);
    QFile::remove(pdf);
}
} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QList<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes << std::atoi(argv[i]);
    if (sizes.isEmpty())
        sizes = {10000, 100000};
    std::printf("%-10s %7s %6s %10s %10s %10s %8s %9s %8s %7s\n", "report", "cards", "pages",
                "layout ms", "pdf ms", "total ms", "peak MB", "+peak MB", "bare ms", "ratio");
    for (int cards : sizes) {
        QTemporaryDir dir;
        CollectionInitializer::create(dir.path(), {cards, 1000});
        Database db(QDir(dir.path()).filePath(ProgramDirectory::databaseFileName()),
                    Database::Mode::ReadWrite);
        const QString pdf = QDir(dir.path()).filePath(QStringLiteral("report.pdf"));
        measure(db, "inventory", ReportRequest::Kind::Inventory, cards, pdf);
        measure(db, "price", ReportRequest::Kind::PriceDetail, cards, pdf);
    }
    return 0;
}
