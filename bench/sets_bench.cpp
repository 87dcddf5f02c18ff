// Times the sets overview's figures on a generated collection (default 100,000 cards spread
// over 300 sets) against the same query printed by the sqlite3 shell, interleaved, medians:
// what a user running the bare aggregate by hand would wait for; and a value snapshot (the
// collection and every set into the value history, one transaction).
//
//   sets_bench [CARDS] [SETS]
#include "AbTiming.h"
#include "CollectionGenerator.h"
#include "data/Database.h"
#include "history/ValueHistory.h"
#include "sets/SetsOverview.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

namespace {
// The same figures as one SQL aggregate: the floor a user would run by hand (SetsOverview tallies
// the slots in one pass instead).
const char* const bareQuery =
    "WITH Slots (Card, SetName, Copies, Worth) AS ("
    " SELECT Card_Name, Owned_CardSet_1, Owned_1, Owned_1 * Owned_Value_1 FROM Card_Info"
    " UNION ALL SELECT Card_Name, Owned_CardSet_2, Owned_2, Owned_2 * Owned_Value_2 FROM Card_Info"
    " UNION ALL SELECT Card_Name, Owned_CardSet_3, Owned_3, Owned_3 * Owned_Value_3 FROM "
    "Card_Info), PerSet AS (SELECT SetName, COUNT(DISTINCT CASE WHEN Copies > 0 THEN Card END) "
    "AS Owned, TOTAL(Copies) AS Copies, TOTAL(Worth) AS Worth FROM Slots GROUP BY SetName) "
    "SELECT s.Card_Set_Name, s.Release_Date, s.Number_Of_Cards, p.Owned, p.Copies, p.Worth "
    "FROM Card_Set AS s LEFT JOIN PerSet AS p ON p.SetName = s.Card_Set_Name "
    "ORDER BY s.Card_Set_Name;";

// Gives the generated cards' slots `sets` sets of their own, each with a size.
void spreadOverSets(Database& db, int sets) {
    db.transaction([&] {
        db.exec(QStringLiteral("DELETE FROM Card_Set"));
        for (int i = 0; i < sets; ++i)
            db.exec(QStringLiteral("INSERT INTO Card_Set (Card_Set_Name, Release_Date, "
                                   "Number_Of_Cards) VALUES (?, '01/01/2020', ?)"),
                    {QStringLiteral("Bench Set %1").arg(i, 3, 10, QLatin1Char('0')), 400});
        for (int slot = 1; slot <= 3; ++slot)
            db.exec(QStringLiteral("UPDATE Card_Info SET Owned_CardSet_%1 = 'Bench Set ' || "
                                   "substr('00' || ((rowid * %2) % ?), -3) WHERE "
                                   "Owned_CardSet_%1 <> 'N/A'")
                        .arg(slot)
                        .arg(slot * 7),
                    {sets});
    });
}
} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int cards = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    const int sets = argc > 2 ? QByteArray(argv[2]).toInt() : 300;
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (shell.isEmpty()) {
        std::fprintf(stderr, "sqlite3 is missing (apt-get install sqlite3)\n");
        return 1;
    }
    QTemporaryDir dir;
    auto db = CollectionGenerator::create(dir.path(), cards);
    spreadOverSets(*db, sets);
    const QString file = db->path();

    qsizetype rows = 0;
    const auto shellRun = [&] {
        QElapsedTimer timer;
        timer.start();
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(shell, {file, QString::fromLatin1(bareQuery)});
        process.waitForFinished(-1);
        return timer.nsecsElapsed() / 1e6;
    };
    const auto overviewRun = [&] {
        QElapsedTimer timer;
        timer.start();
        const QList<SetProgress> loaded = SetsOverview::load(*db);
        const SetProgress total = SetsOverview::totals(loaded);
        rows = loaded.size() + (total.copies >= 0 ? 1 : 0);
        return timer.nsecsElapsed() / 1e6;
    };
    const AbTiming::Result result = AbTiming::measure(9, shellRun, overviewRun);
    std::printf("cards %d, sets %d, rows shown %lld (medians, ms)\n", cards, sets,
                static_cast<long long>(rows));
    std::printf("  sqlite3 shell, the same query     %8.1f\n", result.baselineMedian);
    std::printf("  SetsOverview::load and totals     %8.1f   (< 150)\n", result.subjectMedian);
    std::printf("  ratio %.2f (pairs %.2f-%.2f; target <= 2)\n", result.ratio, result.lowestRatio,
                result.highestRatio);
    std::vector<double> snapshots;
    ValueHistory history(*db);
    for (int i = 0; i < 9; ++i) {
        QElapsedTimer timer;
        timer.start();
        history.record(QDate(2026, 1, 1).addDays(i));
        snapshots.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("  value snapshot                    %8.1f   (< 200)\n",
                AbTiming::median(snapshots));
    return 0;
}
