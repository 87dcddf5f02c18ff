// Times the card list of N generated cards against the bare SQLite query of the same rows and
// order, run on the same connection in the same run: the reload from the Sort press to the
// painted grid, refitting the rows after the name or notes column is resized, storing one card
// and refreshing its row, and a jump to the end of the list. Peak memory is the process's
// high-water mark after the size is done (sizes run from small to large).
//
// The bare query and each timed step run interleaved (A B A B ...); a ratio is the step's
// median over the bare query's median of the same pairs, "+-" the spread of the single pairs'
// ratios, and a "?" marks a ratio whose spread is larger than its effect.
//
//   cardlist_bench [--heights] [CARDS...]        default: 1000 10000 100000
//   --heights also counts, over every row, how the row heights compare with Qt's own layout.
#include "AbTiming.h"
#include "BenchProgram.h"
#include "ProcessMemory.h"
#include "cardlist/CardGridView.h"
#include "cardlist/CardListModel.h"
#include "cardlist/GridSetupStore.h"
#include "cardlist/SortOrder.h"
#include "cardlist/TextWrapper.h"
#include "cardlist/frmCardList.h"
#include "data/CollectionInitializer.h"
#include "data/Database.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QTextLayout>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <sqlite3.h>
#include <vector>

namespace {
const QStringList dozenColumns{
    "Card Name", "Card Type",  "Rarity",  "Card Set 1",     "Border Type 1", "Card Value 1",
    "Owned 1",   "Card Set 2", "Owned 2", "Related Points", "Card Notes",    "Related Affiliation"};

double elapsed(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

double timeIt(int runs, const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
        times.push_back(elapsed(work));
    return AbTiming::median(times);
}

// A step timed interleaved with the bare query.
struct Paired {
    double ms = 0;
    double bare = 0;
    double ratio = 0;
    double spread = 0;
    bool unsteady = false;
};

Paired paired(int runs, const std::function<void()>& bare, const std::function<void()>& work) {
    const AbTiming::Result result = AbTiming::measure(
        runs, [&] { return elapsed(bare); }, [&] { return elapsed(work); });
    return {result.subjectMedian, result.baselineMedian, result.ratio, result.spread(),
            result.unsteady()};
}

void printRatio(const Paired& step, int decimals) {
    std::printf(" %7.*f %6.*fx+-%3.0f%%%s |", decimals, step.ms, decimals + 1, step.ratio,
                100 * step.spread, step.unsteady ? "?" : " ");
}

// The list's own query, stepped to the end with the shown columns read as text.
void bareQuery(Database& db, int columns) {
    const QByteArray sql = SortOrder::query(0).toUtf8();
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db.handle().getHandle(), sql.constData(), -1, &statement, nullptr);
    size_t bytes = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c) {
            sqlite3_column_text(statement, c);
            bytes += size_t(sqlite3_column_bytes(statement, c));
        }
    }
    sqlite3_finalize(statement);
    if (bytes == 0)
        std::fputs("(no rows)\n", stderr);
}

// Qt's own layout of a cell's text, as its item views wrap cell text: the number of lines.
int qtLines(const QFont& font, const QString& text, qreal width, QTextOption::WrapMode mode) {
    if (text.isEmpty())
        return 0;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(mode);
    layout.setTextOption(option);
    int lines = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    return lines;
}

// How often the fast wrap agrees with Qt's own layout on the names and notes of the list.
void compareHeights(const CardListModel& model) {
    for (int column = 0; column < model.columnCount(); ++column) {
        const TextWrapper* wrapper = model.wrapperFor(column);
        if (!wrapper)
            continue;
        const bool names = model.columns().at(column).kind == GridColumn::Kind::Name;
        const qreal width = CardListModel::textWidth(model.columns().at(column).width);
        int same = 0, oneMore = 0, more = 0, fewer = 0;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QString text = model.content().text(row, column);
            const int ours = wrapper->lineCount(text, width);
            const int qt =
                qtLines(wrapper->font(), text, width,
                        names ? QTextOption::WordWrap : QTextOption::WrapAtWordBoundaryOrAnywhere);
            (ours == qt ? same : ours == qt + 1 ? oneMore : ours > qt ? more : fewer)++;
        }
        std::printf("  %-6s at %3.0f px: %d rows as Qt, %d one line taller, %d taller, %d "
                    "shorter\n",
                    names ? "names" : "notes", width, same, oneMore, more, fewer);
    }
}

void runSize(int cards, bool heights) {
    BenchProgram program(cards);
    frmCardList* list = program.list();
    CardGridView* grid = list->grid();
    CardListModel* model = list->model();
    Database& db = program.db();
    const auto paint = [&] {
        QCoreApplication::processEvents();
        grid->viewport()->repaint();
    };

    constexpr int runs = 5;
    const auto bare = [&] { bareQuery(db, int(dozenColumns.size())); };
    const Paired reload = paired(runs, bare, [&] {
        list->sortButton()->click();
        paint();
    });
    const auto refit = [&](int column) {
        int width = grid->columnWidth(column);
        return paired(runs, bare, [&] {
            width = width == 160 ? 120 : 160;
            grid->horizontalHeader()->resizeSection(column, width);
            model->setColumnWidth(column, width);
            grid->refitRows();
            paint();
        });
    };
    const Paired refitName = refit(1);
    const Paired refitNotes = refit(11);
    const QString name = list->cardNameAt(cards / 2);
    const Paired refresh = paired(runs, bare, [&] {
        db.exec(QStringLiteral("UPDATE Card_Info SET Owned_1 = Owned_1 + 1 WHERE Card_Name = ?"),
                {name});
        list->refreshCard(name);
        paint();
    });
    const double store = timeIt(runs, [&] {
        db.exec(QStringLiteral("UPDATE Card_Info SET Owned_1 = Owned_1 + 1 WHERE Card_Name = ?"),
                {name});
    });
    const double jump = timeIt(runs, [&] {
        grid->scrollToTop();
        paint();
        grid->scrollToBottom();
        paint();
    });
    const double jumpOnly = timeIt(runs, [&] {
        grid->scrollToTop();
        paint();
    });
    std::printf("%8d | %7.1f |", cards, reload.bare);
    printRatio(reload, 1);
    printRatio(refitName, 1);
    printRatio(refitNotes, 1);
    printRatio(refresh, 2);
    std::printf(" (store %5.2f) | %5.1f | %6.1f | %5.1f\n", store, std::max(0.0, jump - jumpOnly),
                ProcessMemory::peakMegabytes(), model->content().memoryBytes() / 1048576.0);
    std::fflush(stdout);
    if (heights)
        compareHeights(*model);
}
} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (BenchProgram::generateIfAsked(argc, argv,
                                      [](Database& db) { GridSetupStore::save(db, dozenColumns); }))
        return 0;
    QApplication app(argc, argv);
    QList<int> sizes;
    bool heights = false;
    for (const QString& arg : QCoreApplication::arguments().mid(1)) {
        if (arg == QLatin1String("--heights"))
            heights = true;
        else
            sizes << arg.toInt();
    }
    if (sizes.isEmpty())
        sizes = {1000, 10000, 100000};
    std::printf("   cards | bare ms |   reload ms ratio       |  refit name ratio       | "
                " refit notes ratio      |  row refresh ratio      |               | jump ms "
                "| peak MB | list MB\n");
    for (int cards : sizes)
        runSize(cards, heights);
    return 0;
}
