// Times a change of many cards at once (copies added in one slot) and its undo, each against the
// bare statements a change of that size needs: one UPDATE of the chosen cards and the journal's
// INSERT of their rows as they were, in one transaction. Interleaved, medians. With --growth,
// makes 100 such changes one after another and prints the file's size and pages after 10, 20,
// 50 and 100 of them against the journal's budget, then times the undo and redo of the newest.
//
//   bulk_bench [CARDS] [CHOSEN]
//   bulk_bench --growth [CARDS] [CHOSEN]
#include "AbTiming.h"
#include "CollectionGenerator.h"
#include "bulkchange/BulkChange.h"
#include "data/Database.h"
#include "data/Schema.h"
#include "journal/ChangeJournal.h"
#include "journal/JournalPruning.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>

namespace {
qint64 pragma(Database& db, const char* name) {
    return db.scalar(QStringLiteral("PRAGMA ") + QString::fromLatin1(name)).toLongLong();
}

void printFile(Database& db, int changes) {
    const double mb = 1024.0 * 1024.0;
    std::printf("  %3d  %8.1f MB  page_count %7lld  freelist_count %6lld  kept %3lld  journal "
                "%6.1f MB  budget %6.1f MB\n",
                changes, QFileInfo(db.path()).size() / mb, pragma(db, "page_count"),
                pragma(db, "freelist_count"),
                db.scalar(QStringLiteral("SELECT count(*) FROM Change_Log")).toLongLong(),
                JournalPruning::journalBytes(db) / mb,
                JournalPruning::budget(db, JournalPruning::Limits()) / mb);
}

// The file as journaled changes of `chosen` cards pile up, and the undo of the newest.
int growth(int cards, int chosen) {
    QTemporaryDir dir;
    auto db = CollectionGenerator::create(dir.path(), cards);
    const QStringList names = db->texts(
        QStringLiteral("SELECT Card_Name FROM Card_Info ORDER BY Card_Name LIMIT ?"), {chosen});
    BulkChange change(*db, names);
    std::printf("cards %d, chosen %d: the collection after N changes\n", cards, chosen);
    printFile(*db, 0);
    for (int n = 1; n <= 100; ++n) {
        change.apply(
            {{QStringLiteral("Copies"), 1, BulkEdit::Operation::Add, QStringLiteral("1")}});
        if (n == 10 || n == 20 || n == 50 || n == 100)
            printFile(*db, n);
    }
    ChangeJournal journal(*db);
    std::vector<double> undos;
    std::vector<double> redos;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer timer;
        timer.start();
        journal.undo();
        undos.push_back(timer.nsecsElapsed() / 1e6);
        timer.restart();
        journal.redo();
        redos.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("  undo of the newest change %8.1f ms, redo %8.1f ms (medians of 5)\n",
                AbTiming::median(undos), AbTiming::median(redos));
    return 0;
}
} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "--growth")
        return growth(argc > 2 ? QByteArray(argv[2]).toInt() : 100000,
                      argc > 3 ? QByteArray(argv[3]).toInt() : 10000);
    const int cards = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    const int chosen = argc > 2 ? QByteArray(argv[2]).toInt() : 10000;
    QTemporaryDir dir;
    auto db = CollectionGenerator::create(dir.path(), cards);
    const QStringList names = db->texts(
        QStringLiteral("SELECT Card_Name FROM Card_Info ORDER BY Card_Name LIMIT ?"), {chosen});
    BulkChange change(*db, names);

    QStringList image;
    for (const QString& column : Schema::columnsOf(QStringLiteral("Card_Info")))
        image << QStringLiteral("'%1', %1").arg(column);
    const QString where = QStringLiteral(" WHERE Card_Name IN (SELECT Card_Name FROM "
                                         "temp.Bulk_Cards)");
    const auto bare = [&] {
        QElapsedTimer timer;
        timer.start();
        db->transaction([&] {
            db->exec(QStringLiteral("INSERT INTO Change_Rows (Change_ID, Table_Name, Action, "
                                    "Row_Key, Before_Image) SELECT 0, 'Card_Info', 'U', "
                                    "Card_Name, json_object(") +
                     image.join(QStringLiteral(", ")) + QStringLiteral(") FROM Card_Info") + where);
            db->exec(QStringLiteral("UPDATE Card_Info SET Owned_1 = Owned_1 + 1") + where);
        });
        const double ms = timer.nsecsElapsed() / 1e6;
        db->exec(QStringLiteral("DELETE FROM Change_Rows WHERE Change_ID = 0"));
        return ms;
    };
    std::vector<double> undos;
    ChangeJournal journal(*db);
    const auto bulk = [&] {
        QElapsedTimer timer;
        timer.start();
        change.apply(
            {{QStringLiteral("Copies"), 1, BulkEdit::Operation::Add, QStringLiteral("1")}});
        const double ms = timer.nsecsElapsed() / 1e6;
        timer.restart();
        journal.undo();
        undos.push_back(timer.nsecsElapsed() / 1e6);
        return ms;
    };
    const AbTiming::Result result = AbTiming::measure(7, bare, bulk);
    const double undo = AbTiming::median(undos);
    std::printf("cards %d, chosen %d (medians, ms)\n", cards, chosen);
    std::printf("  bare UPDATE + journal INSERT   %8.1f\n", result.baselineMedian);
    std::printf("  Change Selected Cards, apply   %8.1f   ratio %.2f (pairs %.2f-%.2f; <= 2)\n",
                result.subjectMedian, result.ratio, result.lowestRatio, result.highestRatio);
    std::printf("  undo of it                     %8.1f   ratio %.2f (<= 2)\n", undo,
                undo / result.baselineMedian);
    return 0;
}
