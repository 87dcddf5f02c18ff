// Times a keystroke in the card list's find box on N generated cards: from the changed text to
// the repainted grid, for each prefix of a few typed words, against the bare engine looking for
// the same text in the same columns (a LIKE scan, which ignores neither accents nor more than one
// word, so it is the cheaper task). Both run in the same process, one keystroke after the other.
// "After the first" leaves out the first key of each word typed into the empty box (which looks
// at every row); "list bytes per card" is what the list model holds for its rows
// (CardListModel::memoryBytes) over the cards loaded, with the search text built.
//
// A key is timed until the events it caused have run (the view's delayed layout and header
// sizing among them) and the grid has painted: what a user waits for.
//
//   cardfilter_bench [--no-bare] [--keys] [CARDS...]        default: 10000 100000
//   --no-bare leaves the engine's scan out (at a million cards it takes most of the run);
//   --keys prints each key's text, milliseconds and rows shown to stderr.
#include "BenchProgram.h"
#include "ProcessMemory.h"
#include "cardlist/CardGridView.h"
#include "cardlist/CardListModel.h"
#include "cardlist/frmCardList.h"
#include "data/Database.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// What a user types: each prefix is one keystroke, then the box is cleared.
const QStringList typed{QStringLiteral("ilsa varn"), QStringLiteral("kessa"),
                        QStringLiteral("o'dell")};

double bareScan(Database& db, const QString& text) {
    QElapsedTimer clock;
    clock.start();
    db.texts(QStringLiteral("SELECT Card_Name FROM Card_Info WHERE IFNULL(Card_Name, '') || "
                            "IFNULL(Card_Type, '') || IFNULL(Rarity, '') || "
                            "IFNULL(Related_Affiliation, '') || IFNULL(Owned_CardSet_1, '') || "
                            "IFNULL(Owned_CardSet_2, '') || IFNULL(Owned_CardSet_3, '') || "
                            "IFNULL(Notes, '') LIKE ? ORDER BY Card_Name"),
             {QStringLiteral("%") + text + QStringLiteral("%")});
    return clock.nsecsElapsed() / 1e6;
}

// Runs what the key set going, and what that posted in turn, then paints the grid.
void settle(frmCardList* list) {
    QAbstractEventDispatcher* dispatcher = QCoreApplication::eventDispatcher();
    for (int pass = 0; pass < 10 && dispatcher->processEvents(QEventLoop::AllEvents); ++pass) {
    }
    list->grid()->viewport()->repaint();
}

void runSize(int cards, bool withBare, bool eachKey) {
    BenchProgram program(cards);
    frmCardList* list = program.list();
    Database& db = program.db();
    // The list is on screen and the cursor in the find box, as when a user starts typing.
    list->focusFindBox();
    QCoreApplication::processEvents();
    std::vector<double> keystrokes;
    std::vector<double> later; // every key but the first of a word typed into an empty box
    std::vector<double> bare;
    std::vector<int> shown;
    for (int round = 0; round < 3; ++round) {
        for (const QString& text : typed) {
            for (qsizetype length = 1; length <= text.size(); ++length) {
                QElapsedTimer clock;
                clock.start();
                list->findBox()->setText(text.left(length));
                settle(list);
                keystrokes.push_back(clock.nsecsElapsed() / 1e6);
                if (eachKey)
                    std::fprintf(stderr, "%s %.1f %d\n", qPrintable(text.left(length)),
                                 keystrokes.back(), list->rowCount());
                if (length > 1)
                    later.push_back(keystrokes.back());
                shown.push_back(list->rowCount());
                if (withBare)
                    bare.push_back(bareScan(db, text.left(length)));
            }
            list->findBox()->clear();
            settle(list);
        }
    }
    const double ours = median(keystrokes);
    const double engine = withBare ? median(bare) : 0;
    std::printf(
        "%8d | %6.1f | %6.1f | %6.1f | %6.1f | %5.2fx | %6.1f | %6d | %6.1f | %5.0f\n", cards, ours,
        median(later), *std::max_element(later.begin(), later.end()),
        *std::max_element(keystrokes.begin(), keystrokes.end()), withBare ? ours / engine : 0,
        engine, *std::min_element(shown.begin(), shown.end()), ProcessMemory::peakMegabytes(),
        double(list->model()->memoryBytes()) / std::max(1, list->model()->loadedRowCount()));
    std::fflush(stdout);
}
} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (BenchProgram::generateIfAsked(argc, argv))
        return 0;
    QApplication app(argc, argv);
    QList<int> sizes;
    bool withBare = true;
    bool eachKey = false;
    for (const QString& arg : QCoreApplication::arguments().mid(1)) {
        if (arg == QLatin1String("--no-bare"))
            withBare = false;
        else if (arg == QLatin1String("--keys"))
            eachKey = true;
        else
            sizes << arg.toInt();
    }
    if (sizes.isEmpty())
        sizes = {10000, 100000};
    std::printf("   cards | key ms median | after the first: median | slowest | slowest of all "
                "keys | ratio to bare "
                "scan | bare ms | fewest rows | peak MB | list bytes per card\n");
    for (int cards : sizes)
        runSize(cards, withBare, eachKey);
    return 0;
}
