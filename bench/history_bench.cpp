// Times opening the value history window (the collection's series read, drawn as a chart and
// shown in its table, painted once) with three years of daily snapshots of the collection and
// of every set, against the sqlite3 shell printing the same rows, interleaved, medians.
//
//   QT_QPA_PLATFORM=offscreen history_bench [CARDS] [SETS] [DAYS]
#include "AbTiming.h"
#include "CollectionGenerator.h"
#include "data/Database.h"
#include "history/frmValueHistory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>

namespace {
// One row for the collection and one per set, for each of `days` days up to the end of 2026.
void fillHistory(Database& db, int sets, int days) {
    db.exec(QStringLiteral(
                "WITH RECURSIVE Day(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM Day WHERE n + 1 "
                "< ?), Series(s) AS (SELECT 0 UNION ALL SELECT s + 1 FROM Series WHERE s < ?) "
                "INSERT INTO Value_History (Snapshot_Date, Set_Name, Cards, Copies, Total_Value) "
                "SELECT date('2026-12-31', '-' || n || ' days'), CASE s WHEN 0 THEN '' ELSE "
                "'Bench Set ' || s END, 1000 - n / 2, 3000 - n, 25000.0 - n * 3.5 + s FROM Day, "
                "Series"),
            {days, sets});
}
} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int cards = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    const int sets = argc > 2 ? QByteArray(argv[2]).toInt() : 300;
    const int days = argc > 3 ? QByteArray(argv[3]).toInt() : 3 * 365;
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (shell.isEmpty()) {
        std::fprintf(stderr, "sqlite3 is missing (apt-get install sqlite3)\n");
        return 1;
    }
    QTemporaryDir dir;
    auto db = CollectionGenerator::create(dir.path(), cards);
    fillHistory(*db, sets, days);
    const QString file = db->path();
    const QString bareQuery = QStringLiteral(
        "SELECT Snapshot_Date, Cards, Copies, Total_Value FROM Value_History WHERE Set_Name = '' "
        "ORDER BY Snapshot_Date;");

    const auto shellRun = [&] {
        QElapsedTimer timer;
        timer.start();
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(shell, {file, bareQuery});
        process.waitForFinished(-1);
        return timer.nsecsElapsed() / 1e6;
    };
    const auto windowRun = [&] {
        QElapsedTimer timer;
        timer.start();
        frmValueHistory window(*db);
        window.show();
        window.grab(); // painted once, chart and table
        return timer.nsecsElapsed() / 1e6;
    };
    const AbTiming::Result result = AbTiming::measure(9, shellRun, windowRun);
    std::printf("cards %d, sets %d, days %d, history rows %lld (medians, ms)\n", cards, sets, days,
                static_cast<long long>(db->scalar(QStringLiteral("SELECT count(*) FROM "
                                                                 "Value_History"))
                                           .toLongLong()));
    std::printf("  sqlite3 shell, the collection's rows %8.1f\n", result.baselineMedian);
    std::printf("  value history window, shown         %8.1f   (< 300)\n", result.subjectMedian);
    std::printf("  ratio %.2f (pairs %.2f-%.2f)\n", result.ratio, result.lowestRatio,
                result.highestRatio);
    return 0;
}
