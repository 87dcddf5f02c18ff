/*
 * Tests the program's main window as a RecordingShell starts it, with a fresh GUI environment,
 * program directory and shell built by init for each test and taken down by cleanup. Menus are
 * read by object name and driven by triggering their actions. Modal dialogs go to a handler set
 * with ModalDialog::setHandler, which gets each dialog and returns its result, so a test can
 * inspect, answer or reject it. Message boxes are counted through MessageBox::shown. Some tests
 * also write to or block the shell's Database directly, to check how the window reacts when the
 * collection changes or refuses a write.
 */
#include "cardeditor/frmCardInfo.h"
#include "cardlist/frmCardList.h"
#include "data/Database.h"
#include "mainwindow/frmHelp.h"
#include "mainwindow/mdiMain.h"
#include "shell/MessageBox.h"
#include "shell/ModalDialog.h"
#include "shell/ProgramState.h"
#include "shell/Theme.h"
#include "shell/Twips.h"
#include "support/CardFixture.h"
#include "support/GuiTestEnvironment.h"
#include "support/Mnemonics.h"
#include "support/RecordingShell.h"
#include "support/TestProgramDir.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {
// "name|caption|shortcut|enabled" for every item of a menu, separators as "-".
QStringList describe(QMenu* menu) {
    // Builds one entry per action in the menu's order, so a test's expected list fixes order as
    // well as content.
    QStringList items;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) {
            items << QStringLiteral("-");
            continue;
        }
        // A sub-menu entry is named by its menu's object name, not its action's, which is why
        // "&Export" shows up as mnuFileExport.
        const QString name = action->menu() ? action->menu()->objectName() : action->objectName();
        // An action without a shortcut leaves an empty third field, so "&Export" becomes
        // "mnuFileExport|&Export||on".
        items << QStringLiteral("%1|%2|%3|%4")
                     .arg(name, action->text(), action->shortcut().toString(),
                          action->isEnabled() ? QStringLiteral("on") : QStringLiteral("off"));
    }
    return items;
}

QMenu* menu(mdiMain* window, const char* name) {
    // findChild searches recursively, so sub-menus such as mnuFileExport and mnuOptionsSorting are
    // found here as well as top-level menus.
    return window->menuBar()->findChild<QMenu*>(QString::fromLatin1(name));
}

bool copyManual(const QString& target) {
    // Copies the files from docs/manual in the source tree, without its subdirectories, into
    // target, creating target first.
    const QDir source(QStringLiteral(RUVIZIZ_SOURCE_DIR "/docs/manual"));
    QDir().mkpath(target);
    for (const QString& file : source.entryList(QDir::Files)) {
        // Returns false at the first failed copy; QFile::copy does not overwrite, so a file
        // already present under the same name counts as a failure.
        if (!QFile::copy(source.filePath(file), QDir(target).filePath(file)))
            return false;
    }
    return true;
}
} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        m_gui = std::make_unique<GuiTestEnvironment>();
        m_dir = std::make_unique<TestProgramDir>();
        m_shell = std::make_unique<RecordingShell>();
        // Main must succeed before the window pointer is read; if it fails, QVERIFY ends the test
        // before m_window is set.
        QVERIFY(m_shell->Main());
        m_window = m_shell->mainWindow();
    }
    void cleanup() {
        // Takes things down in the reverse of the order init built them: shell first, then
        // directory, then GUI environment.
        m_shell.reset();
        m_dir.reset();
        m_gui.reset();
    }

    void menusInOrderWithCaptionsAndShortcuts() {
        QStringList menus;
        // Each top-level entry is written as its menu's object name and caption joined by '|';
        // View is the only caption with no mnemonic.
        for (QAction* action : m_window->menuBar()->actions())
            menus << action->menu()->objectName() + '|' + action->text();
        QCOMPARE(menus, QStringList({"mnuFile|&File", "mnuEdit|&Edit", "mnuView|View",
                                     "mnuOptions|&Options", "mnuHelp|&Help"}));
        QCOMPARE(describe(menu(m_window, "mnuFile")),
                 QStringList({"mnuFileExport|&Export||on", "mnuFileImport|&Import||on", "-",
                              "mnuFileBackUp|&Back Up Collection...||on",
                              "mnuFileBackUpPictures|Back Up Collection with &Pictures...||on",
                              "mnuFileRestore|&Restore Collection...||on",
                              "mnuFileGatherPictures|&Gather Pictures||on",
                              "mnuFileSnapshot|Record &Value Snapshot||on", "-",
                              "mnuFileExit|E&xit||on"}));
        QCOMPARE(describe(menu(m_window, "mnuFileExport")),
                 QStringList({"mnuFileExportCsv|Card List as &CSV...||on",
                              "mnuFileExportXlsx|Card List as &Spreadsheet (.xlsx)...||on"}));
        QCOMPARE(describe(menu(m_window, "mnuFileImport")),
                 QStringList({"mnuFileImportCsv|Cards from &CSV...||on"}));
        QCOMPARE(describe(menu(m_window, "mnuEdit")),
                 QStringList(
                     {"mnuEditUndo|&Undo|Ctrl+Z|on", "mnuEditRedo|&Redo|Ctrl+Shift+Z|on", "-",
                      "mnuEditAffiliation|Affiliation||on", "mnuEditBorderTypes|Border Types||on",
                      "mnuEditCardType|Card Type||on", "mnuEditCommandAbility|Command Ability||on",
                      "mnuEditMissionIcon|Mission Icon||on",
                      "mnuEditPersClass|Personnel Classification||on", "mnuEditRarity|Rarity||on",
                      "mnuEditShipClass|Ship Classification||on",
                      "mnuEditShipEquip|Ship Equipment|F7|on", "mnuEditSkills|Skills|F8|on",
                      "mnuEditSpecialIcons|Special Icons||on", "mnuEditUnique|Uniqueness||on", "-",
                      "mnuEditWants|&Wants of Selected Cards...|Ctrl+Shift+W|on",
                      "mnuEditChangeCards|&Change Selected Cards...|Ctrl+Shift+E|on"}));
        // Object names do not follow the menu an item sits in: mnuEditCardSet and mnuEditSetPics
        // are listed under View.
        QCOMPARE(
            describe(menu(m_window, "mnuView")),
            QStringList(
                {"mnuViewCardList|Card List||on", "mnuEditCardSet|Card Set|Ctrl+F1|on",
                 "mnuViewFieldDef|Field Definitions||on", "mnuViewGridSetup|Grid Setup||on",
                 "mnuViewQuick|Quick Inventory|Ctrl+F2|on", "mnuViewPrice|Quick Price|Ctrl+F3|on",
                 "mnuEditSetPics|Set Pictures||on", "mnuViewSetsOverview|Sets &Overview||on",
                 "mnuViewValueHistory|Value &History||on", "-", "mnuViewFind|&Find Cards|Ctrl+F|on",
                 "mnuViewRefresh|Refresh Card List|F5|on", "-", "mnuViewTheme|&Theme||on"}));
        QCOMPARE(describe(menu(m_window, "mnuOptions")),
                 QStringList({"mnuOptionsFullCardEntry|Show Full Card Entry||on",
                              "mnuOptionsManualRefresh|Manual Cardlist Refresh||on",
                              "mnuOptionsSorting|Cardlist Sorting||on", "-",
                              "mnuOptionsDefaultKeep|Default &Keep Count...||on",
                              "mnuOptionsCurrency|&Currency...||on",
                              "mnuOptionsLanguage|&Language||on"}));
        // All four sorting entries are expected to be disabled in a freshly started window.
        QCOMPARE(describe(menu(m_window, "mnuOptionsSorting")),
                 QStringList({"mnuSortByName|Name Only|Shift+F1|off",
                              "mnuSortByType|Type Only|Shift+F2|off",
                              "mnuSortBySetsName|Sets -> Name|Shift+F3|off",
                              "mnuSortBySetsType|Sets -> Type|Shift+F4|off"}));
        QCOMPARE(describe(menu(m_window, "mnuHelp")),
                 QStringList({"mnuHelpContents|Contents||on", "-", "mnuHelpAbout|&About||on"}));
    }

    // Alt+letter reaches one control only, in the main window with its card list and in every
    // window its menus, its buttons and the card list open.
    void everyWindowGivesEachAltLetterOnce() {
        // The card gives the list a row, so selectRow(1) below has a card to select and Wants of
        // Selected Cards has something to work on.
        CardFixture::add(*m_shell->state().database(), {"Alpha"}); // a card to select
        m_window->showCardList();
        QVERIFY(m_window->cardList());
        // The main window with its card list is checked on its own first, before any dialog opens.
        QCOMPARE(Mnemonics::clashes(m_window), QStringList());
        QStringList opened;
        // Records each dialog's name and adds " ok" only when it has no clashes; otherwise it logs
        // the clashes. Returning Rejected closes each dialog without effect.
        ModalDialog::setHandler([&opened](QDialog& dialog) {
            opened << dialog.objectName();
            const QStringList clashes = Mnemonics::clashes(&dialog);
            if (!clashes.isEmpty())
                qWarning("%s: %s", qPrintable(dialog.objectName()),
                         qPrintable(clashes.join(QStringLiteral("; "))));
            else
                opened.last() += QStringLiteral(" ok");
            return int(QDialog::Rejected);
        });
        // Twelve menu items, then the report button, the New Card button and Wants, give the 15
        // dialogs counted below.
        for (const char* item :
             {"mnuEditAffiliation", "mnuEditCardSet", "mnuViewFieldDef", "mnuViewGridSetup",
              "mnuViewQuick", "mnuViewPrice", "mnuEditSetPics", "mnuViewSetsOverview",
              "mnuViewValueHistory", "mnuOptionsDefaultKeep", "mnuOptionsCurrency", "mnuHelpAbout"})
            m_window->action(QString::fromLatin1(item))->trigger();
        m_window->findChild<QToolButton*>(QStringLiteral("cmdViewReport"))->click();
        m_window->cardList()->findChild<QPushButton*>(QStringLiteral("cmdNewCard"))->click();
        // Rows are numbered from 1, so this selects the only card.
        m_window->cardList()->selectRow(1);
        m_window->action(QStringLiteral("mnuEditWants"))->trigger();
        // A window that failed to open, or one that opened another window, would change this
        // count.
        QCOMPARE(opened.size(), 15);
        for (const QString& window : opened)
            QVERIFY2(window.endsWith(QLatin1String(" ok")), qPrintable(window));
    }

    // A theme is stored before it is shown: when the collection refuses it, the colours and the
    // check mark stay as they were.
    void theThemeIsStoredThenShown() {
        // The palette from before any theme was chosen, used at the end to check that System
        // brings it back.
        const QPalette system = QApplication::palette();
        Database& db = *m_shell->state().database();
        m_window->action(QStringLiteral("mnuThemeDark"))->trigger();
        QVERIFY(Theme::isDark(QApplication::palette()));
        QCOMPARE(Theme::stored(db), Theme::Choice::Dark);
        // Makes every update of Prog_Options abort, so storing the next theme fails.
        db.exec(QStringLiteral("CREATE TRIGGER no_theme BEFORE UPDATE ON Prog_Options BEGIN "
                               "SELECT RAISE(ABORT, 'options refused'); END"));
        m_window->action(QStringLiteral("mnuThemeLight"))->trigger();
        // The refused store shows exactly one message, and the palette and both check marks stay
        // dark, which shows nothing is shown before it is stored.
        QCOMPARE(MessageBox::shown().size(), 1);
        QVERIFY(Theme::isDark(QApplication::palette()));
        QVERIFY(m_window->action(QStringLiteral("mnuThemeDark"))->isChecked());
        QVERIFY(!m_window->action(QStringLiteral("mnuThemeLight"))->isChecked());
        // With the trigger gone, storing works again and System restores the original Window
        // colour.
        db.exec(QStringLiteral("DROP TRIGGER no_theme"));
        m_window->action(QStringLiteral("mnuThemeSystem"))->trigger();
        QCOMPARE(QApplication::palette().color(QPalette::Window), system.color(QPalette::Window));
        QCOMPARE(Theme::stored(db), Theme::Choice::System);
    }

    void buttonBarOnTheLeft() {
        auto* bar = m_window->findChild<QWidget*>(QStringLiteral("Picture1"));
        QVERIFY(bar);
        // The bar is 1200 twips wide, converted by Twips::toPixels, and starts at the window's
        // left edge.
        QCOMPARE(bar->width(), Twips::toPixels(1200));
        QCOMPARE(bar->mapTo(m_window, QPoint(0, 0)).x(), 0);
        auto* cards = bar->findChild<QToolButton*>(QStringLiteral("cmdViewCardList"));
        auto* reports = bar->findChild<QToolButton*>(QStringLiteral("cmdViewReport"));
        QCOMPARE(cards->toolTip(), QStringLiteral("View the card list"));
        QCOMPARE(reports->toolTip(), QStringLiteral("Generate reports"));
        // The Card List button lies entirely above the Reports button.
        QVERIFY(cards->geometry().bottom() < reports->geometry().top());
        QVERIFY(m_window->findChild<QWidget*>(QStringLiteral("StatusBar1")));
    }

    void theWindowCannotBeMadeNarrowerThanItsMinimum() {
        m_window->resize(400, 500);
        // 400 is below the minimum, and the frame width is compared, so the minimum includes the
        // frame. QTRY_VERIFY retries until the window has been widened.
        QTRY_VERIFY(m_window->frameGeometry().width() >= mdiMain::minimumOuterWidth());
        // Only the width is constrained; the requested height is kept.
        QCOMPARE(m_window->height(), 500);
        m_window->resize(mdiMain::minimumOuterWidth() + 200, 500);
        // A width above the minimum is kept exactly as requested.
        QCOMPARE(m_window->width(), mdiMain::minimumOuterWidth() + 200);
    }

    void aMinimizedWindowIsLeftAlone() {
        m_window->showMinimized();
        // While minimized, a width below the minimum is left as requested.
        m_window->resize(300, 300);
        // Some window systems ignore showMinimized, and then the check below would not apply.
        if (!m_window->isMinimized())
            QSKIP("this window system does not minimize windows");
        QCOMPARE(m_window->width(), 300);
    }

    void helpOpensTheManualOrSaysItIsMissing() {
        // With no manual in the program directory, Contents shows one message that mentions "help"
        // instead of opening a window.
        m_window->action(QStringLiteral("mnuHelpContents"))->trigger();
        QCOMPARE(MessageBox::shown().size(), 1);
        QVERIFY(MessageBox::shown().first().text.contains(QLatin1String("help")));

        // Puts the manual in the program directory's help folder so that F1 can open it.
        QVERIFY(copyManual(m_dir->file(QStringLiteral("help"))));
        // The window must be active for the F1 key click to reach its shortcut.
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        QTest::keyClick(m_window, Qt::Key_F1);
        auto* help = m_window->findChild<frmHelp*>(QStringLiteral("frmHelp"));
        QVERIFY(help);
        // QTRY_VERIFY allows for the help window being shown after the key is handled.
        QTRY_VERIFY(help->isVisible());
        QCOMPARE(help->currentPage(), QStringLiteral("index.html"));
    }

    void exitClosesTheProgram() {
        m_window->action(QStringLiteral("mnuFileExit"))->trigger();
        QVERIFY(!m_window->isVisible());
        // Exit closes the collection as well as hiding the window.
        QVERIFY(!m_shell->state().database());
    }

    // A set chosen in the sets overview (from the menu or the list's Sets button) narrows the
    // card list to the cards with a slot in it (not a card named like it, not a set whose name
    // begins like it); All Sets shows every card again.
    void aSetChosenInTheOverviewNarrowsTheCardList() {
        Database& db = *m_shell->state().database();
        // Leaves two sets whose names share a prefix, and four cards: First with Iron Tide in slot
        // 1, Second with "iron tide" in slot 2, Third in Iron Tide Two only, and a card named Iron
        // Tide that has no slot in it.
        db.transaction([&db] {
            for (const char* table : {"Card_Set", "Card_Info"})
                db.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
            db.exec(QStringLiteral("INSERT INTO Card_Set (Card_Set_Name) VALUES ('Iron Tide'), "
                                   "('Iron Tide Two')"));
            db.exec(QStringLiteral("INSERT INTO Card_Info (Card_Name, Owned_CardSet_1, "
                                   "Owned_CardSet_2) VALUES ('First', 'Iron Tide', 'N/A'), "
                                   "('Second', 'N/A', 'iron tide'), ('Third', 'Iron Tide Two', "
                                   "'N/A'), ('Iron Tide', 'N/A', 'N/A')"));
        });
        // Turns manual refresh off so the list reloads by itself when the set filter changes.
        m_shell->state().setManualRefresh(false);
        ModalDialog::setHandler([](QDialog& dialog) {
            auto* table = dialog.findChild<QTableView*>(QStringLiteral("tblSets"));
            // Row 0 of tblSets is Iron Tide; Return chooses it, and returning the dialog's result
            // passes that choice to the window.
            table->setCurrentIndex(table->model()->index(0, 0)); // Iron Tide
            QTest::keyClick(table, Qt::Key_Return);
            return dialog.result();
        });
        m_window->action(QStringLiteral("mnuViewSetsOverview"))->trigger();
        frmCardList* list = m_window->cardList();
        QVERIFY(list);
        const auto shown = [list] {
            QStringList names;
            // Card names of rows 1 through rowCount.
            for (int row = 1; row <= list->rowCount(); ++row)
                names << list->cardNameAt(row);
            return names;
        };
        // Only First and Second are shown; Second's lower-case slot still matches, so the
        // comparison ignores case.
        QCOMPARE(shown(), QStringList({"First", "Second"}));
        // The summary names the set and gives 2 cards, 0 copies and $0.00 for this data.
        QVERIFY2(list->summary().startsWith(QString::fromUtf8(
                     "Set 'Iron Tide': 2 cards \u00b7 0 copies of this set \u00b7 $0.00")),
                 qPrintable(list->summary()));
        auto* allSets = list->findChild<QPushButton*>(QStringLiteral("cmdAllSets"));
        // All Sets is shown only while the list is narrowed to a set, and is hidden again once it
        // has been used.
        QVERIFY(allSets->isVisibleTo(list));
        allSets->click();
        QCOMPARE(shown(), QStringList({"First", "Iron Tide", "Second", "Third"}));
        QVERIFY(!allSets->isVisibleTo(list));
        // The list's own button opens the overview as well.
        ModalDialog::setHandler([](QDialog&) { return int(QDialog::Rejected); });
        list->findChild<QPushButton*>(QStringLiteral("cmdSetsOverview"))->click();
        // The dialog this button opened is the last name in ModalDialog::shownNames.
        QCOMPARE(ModalDialog::shownNames().last(), QStringLiteral("frmSetsOverview"));
    }

    // File > Record Value Snapshot records today's value at once; a run that stored a card
    // records it again as it ends, and a run that changed nothing leaves the history alone.
    void theValueIsRecordedOnRequestAndAfterAChange() {
        // The path is kept so snapshots() can open its own read-only connection after the shell,
        // and its database, are gone.
        const QString path = m_shell->state().database()->path();
        const auto snapshots = [&path] {
            // Counts the Value_History rows whose Set_Name matches the test's filter, which this
            // test treats as collection-wide snapshots.
            Database db(path, Database::Mode::ReadOnly);
            return db
                .scalar(QStringLiteral("SELECT count(*) FROM Value_History WHERE Set_Name "
                                       "= ''"))
                .toInt();
        };
        m_window->action(QStringLiteral("mnuFileSnapshot"))->trigger();
        QVERIFY(m_window->statusBar()->currentMessage().startsWith(
            QLatin1String("Recorded today's value of the collection: $")));
        Database& db = *m_shell->state().database();
        // Clears the history so that only what closing the window adds is counted.
        db.exec(QStringLiteral("DELETE FROM Value_History"));
        m_window->close(); // nothing changed in this run
        m_shell.reset();
        // Closing after a run that stored nothing adds no row.
        QCOMPARE(snapshots(), 0);

        // A new shell over the same program directory, so this run uses the same collection.
        m_shell = std::make_unique<RecordingShell>();
        QVERIFY(m_shell->Main());
        m_window = m_shell->mainWindow();
        // Reports a stored card the way the card editor would, marking this run as one that
        // changed something.
        Q_EMIT m_window->collectionEvents().cardStored(QString(), QStringLiteral("Any"));
        m_window->close();
        m_shell.reset();
        // Closing after that store records exactly one snapshot.
        QCOMPARE(snapshots(), 1);
    }

private:
    // Built and reset per test by init and cleanup; the shell is also rebuilt within
    // theValueIsRecordedOnRequestAndAfterAChange.
    std::unique_ptr<GuiTestEnvironment> m_gui;
    std::unique_ptr<TestProgramDir> m_dir;
    std::unique_ptr<RecordingShell> m_shell;
    // Taken from the shell in init, and again whenever a test rebuilds the shell; the test never
    // deletes it.
    mdiMain* m_window = nullptr;
};

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
