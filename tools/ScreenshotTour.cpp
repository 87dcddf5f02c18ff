/*
 * Drives the running main window through one step per chapter of the manual. A step opens a window
 * by its menu item or button. Each modal window is announced to m_script beforehand, with an
 * action that prepares, grabs and answers it, and the script's finish after the opening call
 * records any window that did not appear. Helpers that cannot find a widget add to m_problems and
 * carry on, so a missing widget costs one picture and not the run; only an AppError stops the
 * remaining steps.
 */
#include "ScreenshotTour.h"

#include "ScreenshotCollection.h"
#include "ShotWriter.h"
#include "cardeditor/frmCardInfo.h"
#include "cardlist/CardGridView.h"
#include "cardlist/ThumbnailCache.h"
#include "cardlist/frmCardList.h"
#include "data/AppError.h"
#include "data/Database.h"
#include "mainwindow/mdiMain.h"
#include "shell/FileDialog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QItemSelection>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

namespace {
// Fixed sizes keep the pictures the same from one run to the next. The main window is just wide
// enough for the card list's starting columns; a window whose first size follows the screen gets
// the smallest that still shows it whole (the value history's dates, the preview's bar in one
// row, the import's mapping). Every other window keeps the size it gives itself.
const QSize mainWindowSize(880, 600);
// Each size is passed to shoot, which resizes the window before grabbing it; an empty QSize keeps
// the window's own size.
const QSize setsOverviewSize(660, 250);
const QSize valueHistorySize(1000, 500);
const QSize reportPreviewSize(860, 640);
const QSize importSize(760, 720);
const QSize helpSize(740, 560);
// The longest wait for decoded pictures, in the editor and in the list's thumbnails; with polls
// every 20 ms that is about 150 polls.
constexpr int pictureWaitMs = 3000;

// For example, missing("cmdOK", "frmExport") gives "no cmdOK in frmExport".
QString missing(const QString& what, const QString& where) {
    return QStringLiteral("no %1 in %2").arg(what, where);
}
} // namespace

ScreenshotTour::ScreenshotTour(mdiMain& main, Database& db, const ScreenshotCollection& collection,
                               ShotWriter& shots)
    : m_main(main), m_db(db), m_collection(collection), m_shots(shots) {}

// Order matters: each step starts from the state the one before left, pictureColumn changes the
// list's columns after its plain pictures are taken, and help copies every picture written so far.
void ScreenshotTour::run() {
    try {
        mainWindowAndList();
        findBox();
        cardEditor();
        listWindows();
        selectedCards();
        lookupsAndSets();
        collecting();
        quickEntry();
        reports();
        exchange();
        options();
        pictureColumn();
        help();
    } catch (const AppError& error) {
        m_problems << error.description();
    }
}

void ScreenshotTour::mainWindowAndList() {
    m_main.resize(mainWindowSize);
    // Opens the card list; cardList() records a problem when it did not open.
    click(m_main, QStringLiteral("cmdViewCardList"));
    frmCardList* list = cardList();
    if (!list)
        return;
    // One row is selected, so the picture shows a highlighted row.
    selectRows({3});
    m_shots.shoot(m_main, QStringLiteral("main-window"));
    m_shots.shoot(*list, QStringLiteral("card-list"));
}

void ScreenshotTour::findBox() {
    trigger(QStringLiteral("mnuViewFind"));
    frmCardList* list = cardList();
    if (!list)
        return;
    // What a user types; the list narrows as the text changes, and the status bar counts.
    list->findBox()->setText(QStringLiteral("iron"));
    m_shots.shoot(m_main, QStringLiteral("find-cards"));
    // Settling after the clear lets the list widen again before the next step selects rows.
    list->findBox()->clear();
    ShotWriter::settle(50);
}

void ScreenshotTour::cardEditor() {
    frmCardList* list = cardList();
    frmCardInfo* editor = m_main.cardEditor();
    if (!list || !editor)
        return;
    const QString card = pictureCard(QStringLiteral("Personnel"));
    // When the card is not shown, rowOf gives 0 and selectRows reports that there is no row 0.
    selectRows({rowOf(card)});
    // The picture is decoded on a thread of its own after the card shows.
    bool pictureShown = false;
    // Connected before the editor opens, so a picture that arrives while the window is shown is
    // not missed.
    const QMetaObject::Connection shown = QObject::connect(
        editor, &frmCardInfo::pictureShown, editor, [&pictureShown] { pictureShown = true; });
    m_script.expect(QStringLiteral("frmCardInfo"), [&](QDialog& window) {
        QElapsedTimer waited;
        waited.start();
        // Polls every 20 ms until the signal arrives or pictureWaitMs runs out; the shot is taken
        // either way.
        while (!pictureShown && waited.elapsed() < pictureWaitMs)
            ShotWriter::settle(20);
        if (!pictureShown)
            m_problems << QStringLiteral("the card editor showed no picture of ") + card;
        m_shots.shoot(window, QStringLiteral("card-editor"));
        if (auto* tabs = window.findChild<QTabBar*>(QStringLiteral("tabCard"))) {
            // Grabs the second tab, then returns to the first.
            tabs->setCurrentIndex(1);
            m_shots.shoot(window, QStringLiteral("card-editor-special"));
            tabs->setCurrentIndex(0);
        } else {
            m_problems << missing(QStringLiteral("tabCard"), window.objectName());
        }
        // Cancel closes the editor; its result becomes the answer to the modal call.
        click(window, QStringLiteral("cmdCancel"));
        return window.result();
    });
    click(*list, QStringLiteral("cmdEditCard"));
    m_script.finish(m_problems);
    // The lambda holds a reference to a local flag, so the connection must not outlive this
    // function.
    QObject::disconnect(shown);
}

void ScreenshotTour::listWindows() {
    shootModal(QStringLiteral("frmGridSetup"), QStringLiteral("grid-setup"), {},
               [this] { trigger(QStringLiteral("mnuViewGridSetup")); });
    shootModal(QStringLiteral("frmFieldDefinitions"), QStringLiteral("field-definitions"), {},
               [this] { trigger(QStringLiteral("mnuViewFieldDef")); });
}

void ScreenshotTour::selectedCards() {
    // Four cards, one of them rare already.
    selectRows({3, 4, 5, 6});
    shootModal(
        QStringLiteral("frmChangeCards"), QStringLiteral("change-cards"), {},
        [this] { trigger(QStringLiteral("mnuEditChangeCards")); },
        [this](QDialog& window) {
            // One field chosen: the window counts the cards it would change.
            auto* rarity = window.findChild<QComboBox*>(QStringLiteral("cmbRarity"));
            if (rarity)
                rarity->setCurrentText(QStringLiteral("Rare"));
            else
                m_problems << missing(QStringLiteral("cmbRarity"), window.objectName());
        });
    shootModal(QStringLiteral("frmWants"), QStringLiteral("wants"), {},
               [this] { trigger(QStringLiteral("mnuEditWants")); });
    // Back to a single row for the steps that follow.
    selectRows({3});
}

void ScreenshotTour::lookupsAndSets() {
    shootModal(
        QStringLiteral("frmComboItems"), QStringLiteral("lookup-list"), {},
        [this] { trigger(QStringLiteral("mnuEditSkills")); },
        [this](QDialog& window) {
            auto* entries = window.findChild<QAbstractItemView*>(QStringLiteral("lstComboItem"));
            if (entries)
                entries->setCurrentIndex(entries->model()->index(3, 0));
            else
                m_problems << missing(QStringLiteral("lstComboItem"), window.objectName());
        });
    shootModal(QStringLiteral("frmCardSet"), QStringLiteral("card-sets"), {},
               [this] { trigger(QStringLiteral("mnuEditCardSet")); });
    shootModal(QStringLiteral("frmSetPicSetup"), QStringLiteral("set-pictures"), {},
               [this] { trigger(QStringLiteral("mnuEditSetPics")); });
}

void ScreenshotTour::collecting() {
    shootModal(QStringLiteral("frmSetsOverview"), QStringLiteral("sets-overview"), setsOverviewSize,
               [this] { trigger(QStringLiteral("mnuViewSetsOverview")); });
    shootModal(QStringLiteral("frmValueHistory"), QStringLiteral("value-history"), valueHistorySize,
               [this] { trigger(QStringLiteral("mnuViewValueHistory")); });
}

void ScreenshotTour::quickEntry() {
    // A run started in a set: the first card waits for its amounts.
    const auto start = [this](QDialog& window) {
        auto* sets = window.findChild<QComboBox*>(QStringLiteral("cmbCardSet"));
        if (!sets) {
            m_problems << missing(QStringLiteral("cmbCardSet"), window.objectName());
            return;
        }
        sets->setCurrentText(QStringLiteral("Iron Tide"));
        click(window, QStringLiteral("cmdStart"));
    };
    // The same start runs in both quick entry windows, which both have cmbCardSet and cmdStart.
    shootModal(
        QStringLiteral("frmQuickInventory"), QStringLiteral("quick-inventory"), {},
        [this] { trigger(QStringLiteral("mnuViewQuick")); }, start);
    shootModal(
        QStringLiteral("frmQuickPrice"), QStringLiteral("quick-price"), {},
        [this] { trigger(QStringLiteral("mnuViewPrice")); }, start);
}

void ScreenshotTour::reports() {
    // The selection opens on the complete inventory; OK shows it in the preview.
    m_script.expect(QStringLiteral("frmReportChoose"), [this](QDialog& window) {
        m_shots.shoot(window, QStringLiteral("report-choose"));
        // OK accepts the choice, which then opens the preview expected next.
        click(window, QStringLiteral("cmdOK"));
        return window.result();
    });
    m_script.expect(QStringLiteral("drInventory"), [this](QDialog& window) {
        m_shots.shoot(window, QStringLiteral("report-preview"), reportPreviewSize);
        // Rejected closes the preview without printing.
        return int(QDialog::Rejected);
    });
    click(m_main, QStringLiteral("cmdViewReport"));
    m_script.finish(m_problems);
}

void ScreenshotTour::exchange() {
    shootModal(QStringLiteral("frmExport"), QStringLiteral("export"), {},
               [this] { trigger(QStringLiteral("mnuFileExportCsv")); });
    shootModal(QStringLiteral("frmImport"), QStringLiteral("import"), importSize, [this] {
        // Queued so the file dialog, which answers without showing, gives this file to the import.
        FileDialog::setNextFileName(m_collection.importFile());
        trigger(QStringLiteral("mnuFileImportCsv"));
    });
    shootModal(QStringLiteral("frmRestore"), QStringLiteral("restore"), {},
               [this] { trigger(QStringLiteral("mnuFileRestore")); });
}

void ScreenshotTour::options() {
    shootModal(QStringLiteral("frmDefaultKeep"), QStringLiteral("default-keep"), {},
               [this] { trigger(QStringLiteral("mnuOptionsDefaultKeep")); });
    shootModal(QStringLiteral("frmCurrency"), QStringLiteral("currency"), {},
               [this] { trigger(QStringLiteral("mnuOptionsCurrency")); });
    shootModal(QStringLiteral("frmAbout"), QStringLiteral("about"), {},
               [this] { trigger(QStringLiteral("mnuHelpAbout")); });
}

void ScreenshotTour::pictureColumn() {
    // Grid Setup: the field Picture added and moved up to be the first column, then OK.
    m_script.expect(QStringLiteral("frmGridSetup"), [this](QDialog& window) {
        auto* available = window.findChild<QListWidget*>(QStringLiteral("lstAvailableFields"));
        auto* layout = window.findChild<QListWidget*>(QStringLiteral("lstSelectedFields"));
        if (!available || !layout) {
            m_problems << missing(QStringLiteral("field lists"), window.objectName());
            return int(QDialog::Rejected);
        }
        const QList<QListWidgetItem*> picture =
            available->findItems(QStringLiteral("Picture"), Qt::MatchExactly);
        if (picture.isEmpty()) {
            m_problems << missing(QStringLiteral("field Picture"), window.objectName());
            return int(QDialog::Rejected);
        }
        available->setCurrentItem(picture.first());
        click(window, QStringLiteral("cmdAddOne"));
        // Starts at the last row, where the loop looks for the added field.
        layout->setCurrentRow(layout->count() - 1);
        // Moves up one row per click until row 0; if a click leaves the row unchanged, the loop
        // stops instead of spinning. With six fields, Picture goes from row 5 to row 0 in five
        // clicks.
        while (layout->currentRow() > 0) {
            const int row = layout->currentRow();
            click(window, QStringLiteral("cmdMoveUp"));
            if (layout->currentRow() == row)
                break;
        }
        click(window, QStringLiteral("cmdOK"));
        return window.result();
    });
    trigger(QStringLiteral("mnuViewGridSetup"));
    m_script.finish(m_problems);
    // With Manual Cardlist Refresh on (a new collection's setting) F5 shows the new columns.
    trigger(QStringLiteral("mnuViewRefresh"));
    frmCardList* list = cardList();
    if (!list)
        return;
    // Thumbnails load in the background; grabbing earlier would show empty cells.
    waitForThumbnails();
    selectRows({3});
    m_shots.shoot(*list, QStringLiteral("card-list-pictures"));
}

void ScreenshotTour::help() {
    // The manual beside the program shows the pictures just taken.
    const QDir images(QDir(m_collection.helpFolder()).filePath(QStringLiteral("images")));
    QDir().mkpath(images.path());
    for (const ShotWriter::Written& written : m_shots.written()) {
        // Removed first, because QFile::copy does not overwrite a file that already exists.
        QFile::remove(images.filePath(written.file));
        QFile::copy(QDir(m_shots.folder()).filePath(written.file), images.filePath(written.file));
    }
    trigger(QStringLiteral("mnuHelpContents"));
    // The help window is looked for among the main window's children once the menu item has run.
    auto* window = m_main.findChild<QDialog*>(QStringLiteral("frmHelp"));
    auto* browser = window ? window->findChild<QTextBrowser*>(QStringLiteral("txtHelp")) : nullptr;
    if (!browser) {
        m_problems << missing(QStringLiteral("help viewer"), m_main.objectName());
        return;
    }
    // A chapter with a picture at its top, as its link on the contents page opens it.
    browser->setSource(browser->source().resolved(QUrl(QStringLiteral("quickentry.html"))));
    const QUrl picture(QStringLiteral("images/quick-inventory.png"));
    // A null resource means the chapter's picture was not loaded from the images folder.
    if (browser->document()->resource(QTextDocument::ImageResource, picture).isNull())
        m_problems << QStringLiteral("the help viewer shows no ") + picture.toString();
    m_shots.shoot(*window, QStringLiteral("help"), helpSize);
    window->close();
}

void ScreenshotTour::shootModal(const QString& window, const QString& picture, const QSize& size,
                                const std::function<void()>& open, const Prepare& prepare) {
    // The action holds copies of the name, size and prepare step. Answering Rejected cancels the
    // window, so nothing it shows is saved.
    m_script.expect(window, [=, this](QDialog& dialog) {
        if (prepare)
            prepare(dialog);
        m_shots.shoot(dialog, picture, size);
        return int(QDialog::Rejected);
    });
    open();
    // Records a window that was expected but never shown, and any that appeared unexpectedly.
    m_script.finish(m_problems);
}

void ScreenshotTour::trigger(const QString& menuItem) {
    // A menu item is found by its action name in the main window.
    if (QAction* item = m_main.action(menuItem))
        item->trigger();
    else
        m_problems << missing(QStringLiteral("menu item ") + menuItem, m_main.objectName());
}

void ScreenshotTour::click(QWidget& window, const QString& button) {
    if (auto* found = window.findChild<QAbstractButton*>(button))
        found->click();
    else
        m_problems << missing(button, window.objectName());
}

frmCardList* ScreenshotTour::cardList() {
    frmCardList* list = m_main.cardList();
    if (!list)
        m_problems << QStringLiteral("the card list is not open");
    return list;
}

// Rows count from 1. A row out of range stops the selection after the old one was cleared, so
// nothing stays selected. Each row is selected across all its columns, and the first row given
// becomes current.
void ScreenshotTour::selectRows(const QList<int>& rows) {
    frmCardList* list = cardList();
    if (!list || rows.isEmpty())
        return;
    CardGridView* grid = list->grid();
    const QAbstractItemModel* model = grid->model();
    grid->clearSelection();
    QItemSelection selection;
    for (const int row : rows) {
        if (row < 1 || row > list->rowCount()) {
            m_problems << QStringLiteral("the card list has no row %1").arg(row);
            return;
        }
        selection.select(model->index(row - 1, 0), model->index(row - 1, model->columnCount() - 1));
    }
    const QModelIndex first = model->index(rows.first() - 1, 0);
    // NoUpdate moves the current index without changing the selection, which the next line
    // replaces in one step.
    grid->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    grid->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    grid->scrollTo(first);
}

int ScreenshotTour::rowOf(const QString& cardName) {
    frmCardList* list = cardList();
    // A missing list ends the loop at once and falls through to the problem below.
    for (int row = 1; list && row <= list->rowCount(); ++row) {
        if (list->cardNameAt(row) == cardName)
            return row;
    }
    m_problems << QStringLiteral("the card list does not show ") + cardName;
    return 0;
}

void ScreenshotTour::waitForThumbnails() {
    const CardGridView* grid = cardList() ? cardList()->grid() : nullptr;
    if (!grid)
        return;
    QElapsedTimer waited;
    waited.start();
    const auto loading = [grid] {
        for (const QString& stored : grid->wantedPictures()) {
            QImage image;
            if (grid->thumbnails().thumbnail(stored, &image) == ThumbnailCache::State::Loading)
                return true;
        }
        return false;
    };
    // Settles at least once, even when nothing is loading at the start.
    do
        ShotWriter::settle(20);
    while (loading() && waited.elapsed() < pictureWaitMs);
    if (loading())
        m_problems << QStringLiteral("the card list did not show its pictures");
}

// Gives the first card by name of that type whose picture is stored under pictures/.
QString ScreenshotTour::pictureCard(const QString& type) {
    return m_db
        .scalar(QStringLiteral("SELECT c.Card_Name FROM Card_Info c JOIN Card_Picture p ON "
                               "p.Card_Name = c.Card_Name WHERE c.Card_Type = ? AND "
                               "p.Picture_Location LIKE 'pictures/%' ORDER BY c.Card_Name LIMIT 1"),
                {type})
        .toString();
}
