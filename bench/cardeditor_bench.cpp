// Times the card editor on a generated collection (default 100,000 cards), in one run, as
// medians: opening a card in VIEW, one step Next/Previous without and with a 3000 x 4000 JPEG
// picture, OK on an edited card until the card list shows it, a new card typed and stored by
// Enter until the list shows its row, filling every drop-down list with 1,000 entries per
// lookup list, and refilling one list.
//
//   cardeditor_bench [CARDS]
#include "CollectionGenerator.h"
#include "cardeditor/EntryEdit.h"
#include "cardeditor/PictureBox.h"
#include "cardeditor/PictureCache.h"
#include "cardeditor/frmCardInfo.h"
#include "cardlist/CardGridView.h"
#include "cardlist/CardListModel.h"
#include "cardlist/frmCardList.h"
#include "data/CollectionInitializer.h"
#include "data/Database.h"
#include "data/LookupCatalogue.h"
#include "data/ProgramDirectory.h"
#include "mainwindow/mdiMain.h"
#include "mainwindow/modMain.h"
#include "shell/MessageBox.h"
#include "shell/ModalDialog.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double ms(const QElapsedTimer& timer) {
    return timer.nsecsElapsed() / 1e6;
}

void idle(int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}

void prepareCollection(const QString& dir, int cards) {
    const auto collection = CollectionGenerator::create(dir, cards);
    Database& db = *collection;
    db.exec(QStringLiteral("UPDATE Prog_Options SET Setting = '1' WHERE Option = "
                           "'CardEntryView'"));
    db.exec(QStringLiteral("UPDATE Prog_Options SET Setting = '0' WHERE Option IN "
                           "('ManualRefresh', 'Sorting')"));
}

// A photo-sized JPEG with detail, so that its decoding costs what a scan's does.
void writeBigJpeg(const QString& path, int seed) {
    QImage image(3000, 4000, QImage::Format_RGB32);
    QPainter painter(&image);
    for (int y = 0; y < 4000; y += 100)
        for (int x = 0; x < 3000; x += 100)
            painter.fillRect(x, y, 100, 100, QColor::fromHsv((x + y + seed * 37) % 360, 160, 200));
    painter.setPen(Qt::black);
    for (int i = 0; i < 400; ++i)
        painter.drawLine((i * 97 + seed) % 3000, 0, (i * 53) % 3000, 3999);
    painter.end();
    image.save(path, "JPEG", 90);
}

void fillLookups(Database& db, int entries) {
    db.transaction([&] {
        for (const LookupList& list : LookupCatalogue::all()) {
            for (int i = 0; i < entries; ++i)
                db.exec(QStringLiteral("INSERT OR IGNORE INTO %1 (%2) VALUES (?)")
                            .arg(list.table, list.column),
                        {QStringLiteral("%1 entry %2")
                             .arg(list.caption)
                             .arg(i, 4, 10, QLatin1Char('0'))});
        }
        for (int i = 0; i < entries; ++i)
            db.exec(QStringLiteral("INSERT OR IGNORE INTO Card_Set (Card_Set_Name) VALUES (?)"),
                    {QStringLiteral("Generated Set %1").arg(i, 4, 10, QLatin1Char('0'))});
    });
}
} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int cards = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    QTemporaryDir dir;
    prepareCollection(dir.path(), cards);
    ProgramDirectory::setOverride(dir.path());
    MessageBox::setTestMode(true);
    ModalDialog::setTestMode(true);

    auto shell = std::make_unique<modMain>();
    if (!shell->Main())
        return 1;
    mdiMain* window = shell->mainWindow();
    window->resize(1280, 900);
    window->showCardList();
    frmCardList* list = window->cardList();
    frmCardInfo* editor = window->cardEditor();
    Database& db = *shell->state().database();
    const int middle = cards / 2;

    // Opening in VIEW: from the list's request until the window is shown.
    std::vector<double> opens;
    QElapsedTimer timer;
    ModalDialog::setHandler([&](QDialog&) {
        opens.push_back(ms(timer));
        return int(QDialog::Rejected);
    });
    for (int i = 0; i < 9; ++i) {
        timer.start();
        editor->LoadTheForm(CardEditorMode::View, list->cardNameAt(middle + i), middle + i);
    }

    // Stepping without pictures, then with a distinct 3000 x 4000 JPEG for every card stepped
    // to; the user's pace (a quarter second per card) leaves time for the prefetch.
    constexpr int pictureFiles = 16;
    QStringList jpegs;
    for (int i = 0; i < pictureFiles; ++i) {
        jpegs << QDir(dir.path()).filePath(QStringLiteral("scan%1.jpg").arg(i));
        writeBigJpeg(jpegs.last(), i);
    }
    std::vector<double> plain, pictured, cold;
    bool shown = false;
    QObject::connect(editor, &frmCardInfo::pictureShown, [&] { shown = true; });
    const auto step = [&](bool forward) {
        shown = false;
        timer.start();
        forward ? editor->cmdNextCard_Click() : editor->cmdPreviousCard_Click();
        while (!shown && timer.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        editor->repaint();
        return ms(timer);
    };
    ModalDialog::setHandler([&](QDialog&) {
        for (int i = 0; i < 9; ++i) {
            timer.start();
            i % 2 ? editor->cmdPreviousCard_Click() : editor->cmdNextCard_Click();
            editor->repaint();
            plain.push_back(ms(timer));
        }
        return int(QDialog::Rejected);
    });
    editor->LoadTheForm(CardEditorMode::View, list->cardNameAt(middle), middle);
    const int first = middle + 100;
    for (int i = 0; i < 40; ++i)
        db.exec(QStringLiteral("UPDATE Card_Picture SET Picture_Location = ? WHERE Card_Name = ?"),
                {jpegs.at(i % pictureFiles), list->cardNameAt(first + i)});
    ModalDialog::setHandler([&](QDialog&) {
        idle(300);
        for (int i = 0; i < 30; ++i) {
            pictured.push_back(step(true));
            idle(250);
        }
        return int(QDialog::Rejected);
    });
    editor->LoadTheForm(CardEditorMode::View, list->cardNameAt(first), first);
    // Cold: a picture nobody prefetched, decoded while the user waits.
    ModalDialog::setHandler([&](QDialog&) { return int(QDialog::Rejected); });
    for (int i = 0; i < 5; ++i) {
        const QString path = jpegs.at(i);
        QSize size = editor->controls().imgCard->decodeSize();
        timer.start();
        PictureCache::Status status;
        PictureCache::decode(path, size, &status);
        cold.push_back(ms(timer));
    }

    // OK on an edited card, the name unchanged, until the list shows the new count.
    std::vector<double> oks;
    for (int i = 0; i < 9; ++i) {
        const QString name = list->cardNameAt(middle + i);
        ModalDialog::setHandler([&](QDialog&) {
            editor->findChild<EntryEdit*>(QStringLiteral("mskOwned0"))
                ->setValue(QString::number(i + 10));
            timer.start();
            editor->cmdOK_Click();
            QCoreApplication::processEvents();
            list->grid()->viewport()->repaint();
            oks.push_back(ms(timer));
            return int(QDialog::Accepted);
        });
        editor->LoadTheForm(CardEditorMode::Edit, name, 0);
    }

    // A new card: its name typed, Enter (the last key of a keyboard entry) until the list has
    // the row and has painted it. A new name is not in the loaded list, so the list reloads.
    std::vector<double> enters;
    for (int i = 0; i < 9; ++i) {
        const QString name = QStringLiteral("Bench Entry %1").arg(i);
        ModalDialog::setHandler([&](QDialog& dialog) {
            dialog.show();
            auto* nameBox = editor->findChild<EntryEdit*>(QStringLiteral("txtCardName"));
            nameBox->setFocus();
            QTest::keyClicks(nameBox, name);
            timer.start();
            QTest::keyClick(nameBox, Qt::Key_Return);
            while (list->model()->rowOf(name) < 0 && timer.elapsed() < 5000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            list->grid()->viewport()->repaint();
            enters.push_back(ms(timer));
            dialog.hide();
            return dialog.result();
        });
        editor->LoadTheForm(CardEditorMode::New);
    }

    // Every lookup list with 1,000 entries (and 1,000 sets): the start-up fill and one refill.
    fillLookups(db, 1000);
    std::vector<double> loads, refreshSkills, refreshAffiliations;
    for (int i = 0; i < 5; ++i) {
        timer.start();
        editor->LoadCombos();
        loads.push_back(ms(timer));
        timer.start();
        editor->RefreshCombo(12);
        refreshSkills.push_back(ms(timer));
        timer.start();
        editor->RefreshCombo(16);
        refreshAffiliations.push_back(ms(timer));
    }

    std::printf("cards %d (medians, ms)\n", cards);
    std::printf("  open in VIEW                         %7.2f   (< 50)\n", median(opens));
    std::printf("  step without picture                 %7.2f   (< 30)\n", median(plain));
    std::printf("  step with 3000x4000 JPEG, prefetched %7.2f   (< 30)\n", median(pictured));
    std::printf("  (decoding one such JPEG, not prefetched: %.1f)\n", median(cold));
    std::printf("  OK, name unchanged, list shows it    %7.2f   (< 30)\n", median(oks));
    std::printf("  new card, Enter until the list shows %7.2f   (< 50)\n", median(enters));
    std::printf("  LoadCombos, 1,000 entries per list   %7.2f   (< 100)\n", median(loads));
    std::printf("  RefreshCombo skills (10 drop-downs)  %7.2f   (< 10)\n", median(refreshSkills));
    std::printf("  RefreshCombo ship command (7)        %7.2f   (< 10)\n",
                median(refreshAffiliations));
    shell.reset();
    ProgramDirectory::clearOverride();
    return 0;
}
