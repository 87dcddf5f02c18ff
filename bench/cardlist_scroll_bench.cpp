// Times the card list with the picture column shown, as a user scrolls it and selects all.
//
// Scrolling: N generated cards (default 10,000) whose pictures are 300 distinct invented JPEG
// files of 480 x 672 pixels on disk (every ninth card has none), the list in a 1280 x 900
// window. The list is scrolled through from top to bottom by page steps, and through its first
// 3,000 rows by wheel steps (three rows), one step per frame at 60 frames per second. A frame's
// time is all the window's thread does for that step: the scroll, the events that arrived since
// the last frame (thumbnails decoded meanwhile, and the repaints of their cells) and the
// repainted grid (painted by the events, or else by a repaint()). "Cold" starts with no thumbnail
// kept (the files themselves are in the system's file cache after generating them); "warm" runs the
// same steps again. Figures: median, 95th percentile and slowest frame, and the share of frames
// over 16.7 ms; "shown" is the share of picture cells that showed their thumbnail (not the loading
// mark) when their frame was painted. Last, the same list without the picture column is paged
// through (its second pass timed).
//
// Select all: M generated cards (default 100,000), Ctrl+A in the grid as a key press, which runs
// the view's select all, the list's selection handling and the status bar's totals of the
// selected cards; then the repaint of the grid, timed on its own.
//
//   cardlist_scroll_bench [SCROLL_CARDS [SELECT_CARDS]]
#include "BenchProgram.h"
#include "cardlist/CardGridView.h"
#include "cardlist/CardListModel.h"
#include "cardlist/GridSetupStore.h"
#include "cardlist/ThumbnailCache.h"
#include "cardlist/frmCardList.h"
#include "data/Database.h"
#include "data/SamplePictures.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr int distinctPictures = 300;
constexpr double frameBudgetMs = 1000.0 / 60;

const QStringList pictureLayout{"Picture",    "Card Name",    "Card Type", "Rarity",
                                "Card Set 1", "Card Value 1", "Owned 1"};

// The generating child's extra step: pictures on disk, stored by relative path, and a layout
// that shows them.
void addPictures(Database& db) {
    const QString folder = QDir(QFileInfo(db.path()).absolutePath()).filePath("pictures");
    QDir().mkpath(folder);
    for (int number = 0; number < distinctPictures; ++number)
        SamplePictures::draw(number, {}, QSize(480, 672))
            .save(QDir(folder).filePath(SamplePictures::fileName(number)), "JPG", 85);
    SamplePictures::assign(db, distinctPictures);
    GridSetupStore::save(db, pictureLayout);
}

struct Frames {
    std::vector<double> ms;
    int cells = 0;
    int shownCells = 0;
};

double percentile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

// Counts the picture cells on screen that have a picture, and those that show it.
void countShown(CardGridView* grid, Frames& frames) {
    CardListModel* model = grid->cardModel();
    const int column = model->pictureColumn();
    const int first = grid->rowAt(0);
    int last = grid->rowAt(grid->viewport()->height() - 1);
    if (last < 0)
        last = model->rowCount() - 1;
    for (int row = first; row >= 0 && row <= last; ++row) {
        QImage image;
        const auto state = grid->thumbnails().thumbnail(
            model->data(model->index(row, column), CardListModel::PictureRole).toString(), &image);
        if (state == ThumbnailCache::State::None)
            continue;
        ++frames.cells;
        frames.shownCells += state == ThumbnailCache::State::Ready;
    }
}

// Counts the grid's paints, so that a frame whose events did not paint is painted once.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// One step per frame: the scroll, then the events as the program's loop runs them (thumbnails
// that arrived, the repaint the scroll asked for); then the rest of the frame's 16.7 ms passes
// before the next step (the decoding threads go on meanwhile).
Frames scroll(CardGridView* grid, int step, int lastValue) {
    PaintCounter counter;
    grid->viewport()->installEventFilter(&counter);
    QScrollBar* bar = grid->verticalScrollBar();
    bar->setValue(0);
    QCoreApplication::processEvents();
    grid->viewport()->repaint();
    Frames frames;
    for (int value = step; value <= std::min(lastValue, bar->maximum()) + step - 1; value += step) {
        QElapsedTimer clock;
        clock.start();
        const int paints = counter.paints;
        bar->setValue(std::min(value, bar->maximum()));
        QCoreApplication::processEvents();
        if (counter.paints == paints)
            grid->viewport()->repaint();
        const double ms = clock.nsecsElapsed() / 1e6;
        frames.ms.push_back(ms);
        countShown(grid, frames);
        if (ms < frameBudgetMs)
            QThread::usleep((unsigned long)((frameBudgetMs - ms) * 1000));
    }
    return frames;
}

void report(const char* pass, const Frames& frames) {
    const auto over = std::count_if(frames.ms.begin(), frames.ms.end(),
                                    [](double ms) { return ms > frameBudgetMs; });
    std::printf("%-22s | %6zu | %6.2f | %6.2f | %7.2f | %5.1f %% | %5.1f %%\n", pass,
                frames.ms.size(), percentile(frames.ms, 0.5), percentile(frames.ms, 0.95),
                frames.ms.empty() ? 0 : *std::max_element(frames.ms.begin(), frames.ms.end()),
                frames.ms.empty() ? 0 : 100.0 * double(over) / double(frames.ms.size()),
                frames.cells ? 100.0 * frames.shownCells / frames.cells : 0);
    std::fflush(stdout);
}

void runScrolling(int cards) {
    BenchProgram program(cards);
    CardGridView* grid = program.list()->grid();
    QCoreApplication::processEvents();
    const int rowHeight = grid->rowHeight(0);
    const int page = grid->verticalScrollBar()->pageStep();
    std::printf("\n%d cards, %d pictures; rows of %d px, %d rows on screen\n", cards,
                distinctPictures, rowHeight, grid->viewport()->height() / rowHeight);
    std::printf("%-22s | frames | median | 95th %% | slowest | > 16.7 ms | shown\n", "pass");
    const int all = grid->verticalScrollBar()->maximum();
    const int wheelRange = 3000 * rowHeight;
    struct Pass {
        const char* name;
        int step;
        int range;
    };
    for (const Pass& pass :
         {Pass{"page down", page, all}, Pass{"wheel (3 rows)", 3 * rowHeight, wheelRange}}) {
        grid->thumbnails().clear();
        report((QByteArray(pass.name) + ", cold").constData(), scroll(grid, pass.step, pass.range));
        // Whatever was still being decoded arrives before the warm pass.
        if (!QTest::qWaitFor([&] { return grid->thumbnails().idle(); }, 10000))
            std::printf("(thumbnails still loading after 10 s)\n");
        report((QByteArray(pass.name) + ", warm").constData(), scroll(grid, pass.step, pass.range));
    }
    std::printf("thumbnails decoded: %d\n", grid->thumbnails().decodeCount());
    // The same list without the picture column, for comparison: lower rows, so more of them
    // on screen.
    QStringList plain = pictureLayout;
    plain.removeAll(QStringLiteral("Picture"));
    GridSetupStore::save(program.db(), plain);
    program.list()->LoadTheGrid();
    QCoreApplication::processEvents();
    std::printf("without the picture column: rows of %d px, %d rows on screen\n",
                grid->rowHeight(0), grid->viewport()->height() / grid->rowHeight(0));
    scroll(grid, grid->verticalScrollBar()->pageStep(), grid->verticalScrollBar()->maximum());
    report("page down, no pictures", scroll(grid, grid->verticalScrollBar()->pageStep(),
                                            grid->verticalScrollBar()->maximum()));
    GridSetupStore::save(program.db(), pictureLayout); // as generated, for a kept collection
}

void runSelectAll(int cards) {
    BenchProgram program(cards);
    frmCardList* list = program.list();
    CardGridView* grid = list->grid();
    QString summary;
    QObject::connect(list, &frmCardList::summaryChanged,
                     [&](const QString& text) { summary = text; });
    grid->setFocus();
    QCoreApplication::processEvents();
    std::vector<double> select;
    std::vector<double> paint;
    for (int round = 0; round < 7; ++round) {
        grid->clearSelection();
        grid->selectRow(0);
        QCoreApplication::processEvents();
        grid->viewport()->repaint();
        QElapsedTimer clock;
        clock.start();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
        QApplication::sendEvent(grid, &press);
        select.push_back(clock.nsecsElapsed() / 1e6);
        clock.restart();
        grid->viewport()->repaint();
        paint.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::printf("\nselect all, %d cards: median %.2f ms, slowest %.2f ms; repaint median %.2f ms; "
                "%lld rows selected\nstatus bar: %s\n",
                cards, percentile(select, 0.5), *std::max_element(select.begin(), select.end()),
                percentile(paint, 0.5), qlonglong(grid->selectionModel()->selectedRows().size()),
                qPrintable(summary));
}
} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (BenchProgram::generateIfAsked(argc, argv, addPictures))
        return 0;
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    const int scrollCards = args.size() > 0 ? args.at(0).toInt() : 10000;
    const int selectCards = args.size() > 1 ? args.at(1).toInt() : 100000;
    if (scrollCards > 0)
        runScrolling(scrollCards);
    if (selectCards > 0)
        runSelectAll(selectCards);
    return 0;
}
