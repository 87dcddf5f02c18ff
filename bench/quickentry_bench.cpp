// Times quick inventory on a generated collection (default 100,000 cards) in which the chosen set
// holds 2,000 cards spread over the three owned-copies slots, in one run, as medians: Start until
// the first card shows, Next (store the card being left, committed as the program always
// commits, and show the next), Back. The slowest Next is printed too: a user typing a count and
// Enter ten times a second must never wait for one.
//
//   quickentry_bench [CARDS] [SET_CARDS]
#include "CollectionGenerator.h"
#include "data/CollectionInitializer.h"
#include "data/Database.h"
#include "data/ProgramDirectory.h"
#include "mainwindow/mdiMain.h"
#include "mainwindow/modMain.h"
#include "quickentry/QuickEntryRun.h"
#include "quickentry/frmQuickEntry.h"
#include "shell/MessageBox.h"
#include "shell/ModalDialog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
const QString benchSet = QStringLiteral("Harbor's Edge Reprint");

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(p * double(values.size())))];
}

double ms(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e6;
}

// The chosen set on every 50th card (for 2,000 of 100,000), in slot 1, 2 or 3 by turn.
void prepareCollection(const QString& dir, int cards, int setCards) {
    const auto collection = CollectionGenerator::create(dir, cards);
    Database& db = *collection;
    db.transaction([&] {
        db.exec(QStringLiteral("INSERT INTO Card_Set (Card_Set_Name) VALUES (?)"), {benchSet});
        const int every = std::max(1, cards / setCards);
        for (int i = 0; i < setCards; ++i)
            db.exec(QStringLiteral("UPDATE Card_Info SET Owned_CardSet_%1 = ? WHERE rowid = ?")
                        .arg(i % 3 + 1),
                    {benchSet, qlonglong(i) * every + 1});
    });
}

void printPlan(Database& db) {
    std::printf("query plan:\n");
    for (const QVariantList& row : db.rows(
             QStringLiteral("EXPLAIN QUERY PLAN ") +
                 QuickEntryRun::query(QuickEntryMode::inventory(), QuickEntryRun::Order::ByType),
             {benchSet}))
        std::printf("  %s\n", qPrintable(row.value(3).toString()));
}
} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int cards = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    const int setCards = argc > 2 ? QByteArray(argv[2]).toInt() : 2000;
    QTemporaryDir dir;
    prepareCollection(dir.path(), cards, setCards);
    ProgramDirectory::setOverride(dir.path());
    MessageBox::setTestMode(true);
    ModalDialog::setTestMode(true);

    auto shell = std::make_unique<modMain>();
    if (!shell->Main())
        return 1;
    mdiMain* window = shell->mainWindow();
    Database& db = *shell->state().database();
    printPlan(db);

    std::vector<double> starts, nexts, backs;
    int total = 0;
    ModalDialog::setHandler([&](QDialog& dialog) {
        auto& quick = static_cast<frmQuickEntry&>(dialog);
        auto* chooser = quick.findChild<QComboBox*>(QStringLiteral("cmbCardSet"));
        chooser->setCurrentIndex(chooser->findText(benchSet));
        QElapsedTimer timer;
        for (int i = 0; i < 9; ++i) {
            timer.start();
            quick.cmdStart_Click();
            quick.repaint();
            starts.push_back(ms(timer));
            quick.cmdStop_Click();
        }
        quick.cmdStart_Click();
        total = quick.run().total();
        // Through the whole set, as a user types it: a count in the first box, then Next.
        for (int i = 1; i < total; ++i) {
            auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            if (!box)
                box = quick.findChild<QLineEdit*>(QStringLiteral("txtAmount1"));
            box->setText(QString::number(i % 7));
            timer.start();
            quick.cmdNext_Click();
            quick.repaint();
            nexts.push_back(ms(timer));
            if (i % 10 == 0) {
                timer.start();
                quick.cmdBack_Click();
                quick.repaint();
                backs.push_back(ms(timer));
                quick.cmdNext_Click();
            }
        }
        quick.close();
        return int(QDialog::Rejected);
    });
    window->action(QStringLiteral("mnuViewQuick"))->trigger();

    std::printf("cards %d, set cards %d (medians, ms)\n", cards, total);
    std::printf("  Start until the first card shows   %7.2f   (< 50)\n", median(starts));
    std::printf("  Next: store, show the next card    %7.2f   (< 5)\n", median(nexts));
    std::printf("  Back                               %7.2f   (< 5)\n", median(backs));
    std::printf("  Next, 99th percentile / slowest    %7.2f / %.2f   (never a stall: < 100)\n",
                percentile(nexts, 0.99), *std::max_element(nexts.begin(), nexts.end()));
    shell.reset();
    ProgramDirectory::clearOverride();
    return 0;
}
