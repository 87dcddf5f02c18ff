// Times CSV export and import of N generated cards against the bare sqlite3 command-line shell
// doing the same in the same run, interleaved (A B A B ...):
//   export: every field of every card (CardExport::writeAllFieldsCsv, and the row-by-row
//           ExportTable path for comparison) vs `sqlite3 -csv -header DB "<the same query>"`;
//   import: that file into an empty collection (CardImport, all checks, one transaction,
//           automatic backup included) vs `sqlite3 .import --csv --skip 1` into one table with
//           the same columns; with the import's peak memory.
//
//   exchange_bench [CARDS] [ROUNDS]        default: 100000 3
#include "AbTiming.h"
#include "CollectionGenerator.h"
#include "ProcessMemory.h"
#include "data/CollectionFiles.h"
#include "data/CollectionInitializer.h"
#include "data/Database.h"
#include "data/ProgramDirectory.h"
#include "exchange/AllFieldsQuery.h"
#include "exchange/CardExport.h"
#include "exchange/CardImport.h"
#include "exchange/CsvSource.h"
#include "exchange/ImportMapping.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace {
double elapsed(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e6;
}

double runSqlite(const QStringList& args, const QString& output = {}) {
    QProcess process;
    if (!output.isEmpty())
        process.setStandardOutputFile(output);
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral("sqlite3"), args);
    if (!process.waitForFinished(-1) || process.exitCode() != 0) {
        std::fprintf(stderr, "sqlite3 failed: %s\n", process.readAllStandardError().constData());
        std::exit(1);
    }
    return elapsed(timer);
}

void print(const char* what, const AbTiming::Result& result, const char* extra = "") {
    std::printf("%-16s bare %9.1f ms  ours %9.1f ms  ratio %5.2f  (pairs %.2f..%.2f, spread "
                "±%.0f %%)%s\n",
                what, result.baselineMedian, result.subjectMedian, result.ratio, result.lowestRatio,
                result.highestRatio, 100 * result.spread(), extra);
    std::fflush(stdout);
}

// The same columns as the export's header, for the bare .import.
QString bareTable(const QStringList& headers) {
    QStringList columns;
    for (const QString& header : headers)
        columns << header + QStringLiteral(" TEXT");
    return QStringLiteral("CREATE TABLE Cards (%1);").arg(columns.join(QStringLiteral(", ")));
}
} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int cards = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
    QTemporaryDir work;
    const QString sourceDir = QDir(work.path()).filePath(QStringLiteral("source"));
    QDir().mkpath(sourceDir);
    std::unique_ptr<Database> db = CollectionGenerator::create(sourceDir, cards);
    const CollectionFiles files(sourceDir);
    const QString ours = QDir(work.path()).filePath(QStringLiteral("ours.csv"));
    const QString bare = QDir(work.path()).filePath(QStringLiteral("bare.csv"));
    std::printf("exchange_bench: %d cards, %d rounds\n", cards, rounds);

    const QString sql = AllFieldsQuery::allCardsSql();
    const auto sqliteExport = [&] {
        return runSqlite({QStringLiteral("-csv"), QStringLiteral("-header"), db->path(), sql},
                         bare);
    };
    print("export (stream)", AbTiming::measure(rounds, sqliteExport, [&] {
              QElapsedTimer timer;
              timer.start();
              CardExport::writeAllFieldsCsv(*db, {}, ours, {}, files);
              return elapsed(timer);
          }));
    print("export (table)", AbTiming::measure(rounds, sqliteExport, [&] {
              QElapsedTimer timer;
              timer.start();
              CardExport::writeCsv(CardExport::allFields(*db), ours, {}, files);
              return elapsed(timer);
          }));
    std::printf("export sizes: ours %lld bytes, sqlite3 %lld bytes\n", QFileInfo(ours).size(),
                QFileInfo(bare).size());

    // Import: our export into an empty collection, a fresh copy for every run.
    const QString emptyDir = QDir(work.path()).filePath(QStringLiteral("empty"));
    CollectionInitializer::create(emptyDir, {0, 1000});
    const QString emptyFile = QDir(emptyDir).filePath(ProgramDirectory::databaseFileName());
    const QString targetDir = QDir(work.path()).filePath(QStringLiteral("target"));
    const QString bareDb = QDir(work.path()).filePath(QStringLiteral("bare.db"));
    const QString bareSchema = bareTable(CardExport::allFieldHeaders());
    double peak = 0;
    const AbTiming::Result import = AbTiming::measure(
        rounds,
        [&] {
            QFile::remove(bareDb);
            return runSqlite(
                {bareDb, bareSchema, QStringLiteral(".import --csv --skip 1 %1 Cards").arg(ours)});
        },
        [&] {
            QDir(targetDir).removeRecursively();
            QDir().mkpath(targetDir);
            QFile::copy(emptyFile, QDir(targetDir).filePath(ProgramDirectory::databaseFileName()));
            Database target(QDir(targetDir).filePath(ProgramDirectory::databaseFileName()),
                            Database::Mode::ReadWrite);
            ProcessMemory::resetPeak();
            QElapsedTimer timer;
            timer.start();
            const CsvSource source = CsvSource::open(ours);
            ImportMapping mapping = ImportMapping::guessed(source.headers());
            mapping.missing = ImportMapping::Missing::AddEntries;
            CardImport importer(target, source, mapping);
            const ImportSummary summary = importer.run();
            const double ms = elapsed(timer);
            peak = std::max(peak, ProcessMemory::peakMegabytes());
            if (summary.added != cards) {
                std::fprintf(stderr, "import stored %d of %d cards\n", summary.added, cards);
                std::exit(1);
            }
            return ms;
        });
    char memory[64];
    std::snprintf(memory, sizeof memory, "  peak memory %.0f MB", peak);
    print("import", import, memory);
    return 0;
}
