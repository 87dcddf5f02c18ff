// Times a keystroke in the card list's find box on N generated cards: from the changed text to
// the repainted grid, for each prefix of a few typed words, against the bare engine looking for
// the same text in the same columns (a LIKE scan, which ignores neither accents nor more than one
// word, so it is the cheaper task). Both run in the same process, one keystroke after the other.
// "After the first" leaves out the first key of each word typed into the empty box (which looks
// at every row); "list bytes per card" is what the list model holds for its rows
// (CardListModel::memoryBytes) over the cards loaded, with the search text built.
//
//   cardfilter_bench [CARDS...]        default: 10000 100000
#include "BenchProgram.h"
#include "ProcessMemory.h"
#include "cardlist/CardGridView.h"
#include "cardlist/CardListModel.h"
#include "cardlist/frmCardList.h"
#include "data/Database.h"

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

void runSize(int cards) {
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
                QCoreApplication::processEvents();
                list->grid()->viewport()->repaint();
                keystrokes.push_back(clock.nsecsElapsed() / 1e6);
                if (length > 1)
                    later.push_back(keystrokes.back());
                shown.push_back(list->rowCount());
                bare.push_back(bareScan(db, text.left(length)));
            }
            list->findBox()->clear();
            QCoreApplication::processEvents();
        }
    }
    const double ours = median(keystrokes);
    const double engine = median(bare);
    std::printf("%8d | %6.1f | %6.1f | %6.1f | %5.2fx | %6.1f | %6d | %6.1f | %5.0f\n", cards, ours,
                median(later), *std::max_element(later.begin(), later.end()), ours / engine, engine,
                *std::min_element(shown.begin(), shown.end()), ProcessMemory::peakMegabytes(),
                double(list->model()->memoryBytes()) /
                    std::max(1, list->model()->loadedRowCount()));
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
    for (const QString& arg : QCoreApplication::arguments().mid(1))
        sizes << arg.toInt();
    if (sizes.isEmpty())
        sizes = {10000, 100000};
    std::printf("   cards | key ms median | after the first: median | slowest | ratio to bare "
                "scan | bare ms | fewest rows | peak MB | list bytes per card\n");
    for (int cards : sizes)
        runSize(cards);
    return 0;
}
