// The report selection window and the preview, driven as the user drives them.
#include "ReportCard.h"
#include "mainwindow/mdiMain.h"
#include "reports/DropDownComboBox.h"
#include "reports/ReportDocument.h"
#include "reports/ReportTemp.h"
#include "reports/frmReportChoose.h"
#include "reports/frmReportPreview.h"
#include "shell/FileDialog.h"
#include "shell/MessageBox.h"
#include "shell/ModalDialog.h"
#include "support/GuiTestEnvironment.h"
#include "support/Mnemonics.h"
#include "support/PdfText.h"
#include "support/RecordingShell.h"
#include "support/ReportTestMain.h"
#include "support/TestProgramDir.h"

#include <QAbstractItemView>
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QQueue>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <memory>

namespace {
// Looks up a descendant of the window by object name. When nothing matches it logs the missing
// name and returns null, so a failed lookup can be traced to the control that was asked for.
template <typename T> T* child(QWidget& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qWarning("no control %s", name);
    return found;
}

// Reports whether the radio button with this object name is currently selected.
bool checked(QWidget& window, const char* name) {
    return child<QRadioButton>(window, name)->isChecked();
}

// Clicks the dialog's OK button and returns the result code the click set. Handlers return that
// code as the outcome of the modal call.
int pressOk(QDialog& dialog) {
    child<QPushButton>(dialog, "cmdOK")->click();
    return dialog.result();
}

// Preview commands are QActions found by object name, so they are fired through trigger() rather
// than by clicking a widget.
void trigger(QDialog& dialog, const char* action) {
    child<QAction>(dialog, action)->trigger();
}
} // namespace

// Each test queues one handler per modal window it expects, in the order the windows will open,
// then presses the main window's Reports button. Every window that opens is answered by the next
// handler in the queue, and its name is recorded.
class ReportWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every test gets a fresh GUI environment, program directory and seeded collection, so no
    // state carries over between tests.
    void init() {
        m_gui = std::make_unique<GuiTestEnvironment>();
        m_dir = std::make_unique<TestProgramDir>();
        {
            Database db(m_dir->databasePath(), Database::Mode::ReadWrite);
            db.transaction([&] {
                ReportCard relic{QStringLiteral("Golden Relic"), QStringLiteral("Artifact")};
                // The price 1234.5 is what the price-detail tests look for: shown as "$1,234.50"
                // in the preview and the PDF, and as "1234.5" in the CSV.
                relic.slots[0] = slot(QStringLiteral("Iron Tide"), 1, 1234.5);
                relic.insert(db);
                // This card is the only one given a slot in "First Light". The checklist test
                // expects it there as the row "1,1,Ilsa Varn,3".
                ReportCard ilsa{QStringLiteral("Ilsa Varn"), QStringLiteral("Personnel"),
                                QStringLiteral("Corvani")};
                ilsa.slots[0] = slot(QStringLiteral("First Light"), 3, 1.0);
                ilsa.insert(db);
                // The personnel rows feed the skills-match report. Dropping their table later is
                // what makes that report fail to build.
                insertPersonnel(db, ilsa.name, {QStringLiteral("Corvani")},
                                {QStringLiteral("Honor")});
            });
        }
        m_shell = std::make_unique<RecordingShell>();
        QVERIFY(m_shell->Main());
        // Stands in for every modal window. Each window's object name is appended to m_shown, and
        // the next queued handler's return value becomes the result. With no handler queued it
        // warns and rejects, so a stray window cannot block the test. A handler may queue further
        // handlers for windows it opens itself.
        ModalDialog::setHandler([this](QDialog& dialog) {
            if (m_handlers.isEmpty()) {
                qWarning("unexpected window %s", qPrintable(dialog.objectName()));
                return int(QDialog::Rejected);
            }
            m_shown << dialog.objectName();
            return m_handlers.dequeue()(dialog);
        });
    }
    // Tears down in the reverse order of creation. The handlers go first because they capture
    // state from the test that created them.
    void cleanup() {
        m_handlers.clear();
        m_shown.clear();
        m_shell.reset();
        m_dir.reset();
        m_gui.reset();
    }

    // Checks the chooser as first opened: the General tab is current, every option group has its
    // first choice, and the lists are filled from the seeded collection.
    void opensFromTheMainWindowWithItsChoicesLoaded() {
        m_handlers << [](QDialog& dialog) -> int {
            auto* tabs = child<QTabWidget>(dialog, "tabSelect");
            // Each QCOMPARE or QVERIFY leaves only the function it is in when it fails. Wrapping
            // the checks in a lambda that runs at once lets a failed check still reach the return
            // below, so the dialog is answered instead of staying open.
            [&] {
                QCOMPARE(dialog.windowTitle(), QStringLiteral("VELOR Report Select"));
                QCOMPARE(tabs->count(), 2);
                QCOMPARE(tabs->tabText(0), QStringLiteral("General"));
                QCOMPARE(tabs->tabText(1), QStringLiteral("Skills"));
                QCOMPARE(tabs->currentIndex(), 0);
                QVERIFY(checked(dialog, "optReport0"));
                QVERIFY(checked(dialog, "optPriceDetail0"));
                QVERIFY(checked(dialog, "optSkill"));
                QCOMPARE(child<QLineEdit>(dialog, "mskNeeded")->text(), QStringLiteral("0"));
                auto* sets = child<QComboBox>(dialog, "cmbCardSetName");
                // Four sets, with "Convention Promos" first and preselected. The set-based reports
                // use it when nothing else is chosen.
                QCOMPARE(sets->count(), 4);
                QCOMPARE(sets->itemText(0), QStringLiteral("Convention Promos"));
                QCOMPARE(sets->currentIndex(), 0);
                QCOMPARE(child<QComboBox>(dialog, "cmbCardSetName1")->count(), 4);
                // The three skill lists are checked alike: 17 entries, "N/A" preselected,
                // "Archaeology" at index 1, and a drop-down at least 300 pixels wide.
                for (const char* name : {"cmbSkill0", "cmbSkill1", "cmbSkill2"}) {
                    auto* skills = child<QComboBox>(dialog, name);
                    QCOMPARE(skills->currentText(), QStringLiteral("N/A"));
                    QCOMPARE(skills->itemText(1), QStringLiteral("Archaeology"));
                    QCOMPARE(skills->count(), 17);
                    QCOMPARE(skills->view()->minimumWidth(), 300);
                }
            }();
            return int(QDialog::Rejected);
        };
        clickReports();
        // Only the chooser opened, and the empty queue shows its handler was used.
        QCOMPARE(m_shown, QStringList{"frmReportChoose"});
        QVERIFY(m_handlers.isEmpty());
    }

    // Using a report's parameter selects that report: the set list selects report 1, the threshold
    // box report 2, and the second set list report 3 with price-detail option 1.
    void touchingAParameterChoosesItsReport() {
        m_handlers << [](QDialog& dialog) -> int {
            [&] {
                child<DropDownComboBox>(dialog, "cmbCardSetName")->showPopup();
                QVERIFY(checked(dialog, "optReport1"));
                child<DropDownComboBox>(dialog, "cmbCardSetName")->hidePopup();
                QTest::keyClick(child<QLineEdit>(dialog, "mskNeeded"), Qt::Key_5);
                QVERIFY(checked(dialog, "optReport2"));
                // The box takes digits only, and at most two.
                QTest::keyClicks(child<QLineEdit>(dialog, "mskNeeded"), "x12");
                // The box held "0" and the typed 5 made it "05". The x is refused as not a digit,
                // and 1 and 2 are refused because the box already holds two characters.
                QCOMPARE(child<QLineEdit>(dialog, "mskNeeded")->text(), QStringLiteral("05"));
                child<DropDownComboBox>(dialog, "cmbCardSetName1")->showPopup();
                QVERIFY(checked(dialog, "optReport3"));
                QVERIFY(checked(dialog, "optPriceDetail1"));
                child<DropDownComboBox>(dialog, "cmbCardSetName1")->hidePopup();
                // Clicking a price-detail option counts as using report 3's parameter, so the
                // choice moves from report 0 back to report 3.
                child<QRadioButton>(dialog, "optReport0")->click();
                child<QRadioButton>(dialog, "optPriceDetail0")->click();
                QVERIFY(checked(dialog, "optReport3"));
            }();
            return int(QDialog::Rejected);
        };
        clickReports();
        QVERIFY(m_handlers.isEmpty());
    }

    // Each row is one key pressed in the threshold box while report 3 is selected. Only keys that
    // edit the text, a digit or Backspace, should switch to report 2.
    void keysThatOnlyPassThroughTheThresholdKeepTheChosenReport_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("choosesCardsNeeded");
        QTest::newRow("Tab") << int(Qt::Key_Tab) << 0 << false;
        // Qt delivers Shift+Tab as Key_Backtab with the Shift modifier, so the row sends that
        // pair.
        QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << false;
        QTest::newRow("Shift") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << false;
        QTest::newRow("Left") << int(Qt::Key_Left) << 0 << false;
        QTest::newRow("Down") << int(Qt::Key_Down) << 0 << false;
        QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << false;
        QTest::newRow("letter") << int(Qt::Key_X) << 0 << false;
        QTest::newRow("digit") << int(Qt::Key_7) << 0 << true;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << true;
    }
    // The form is built directly rather than opened from the main window, so no modal handler is
    // involved and the keys go straight to the box.
    void keysThatOnlyPassThroughTheThresholdKeepTheChosenReport() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, choosesCardsNeeded);
        frmReportChoose form(database());
        child<QRadioButton>(form, "optReport3")->click();
        auto* needed = child<QLineEdit>(form, "mskNeeded");
        QTest::keyClick(needed, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(checked(form, "optReport2"), choosesCardsNeeded);
        QCOMPARE(checked(form, "optReport3"), !choosesCardsNeeded);
    }

    // The main window is moved off the origin, and each handler moves the chooser to (0,0) before
    // cancelling. The second opening therefore passes only if the window is centred again rather
    // than reopened where it was left.
    void cancelClosesAndEveryOpeningIsCentredOnTheMainWindow() {
        QWidget* main = m_shell->mainWindow();
        main->move(40, 30);
        QList<QPoint> centres;
        const auto record = [&](QDialog& dialog) -> int {
            centres << dialog.frameGeometry().center();
            // The window is moved away, then closed with Cancel.
            dialog.move(0, 0);
            child<QPushButton>(dialog, "cmdCancel")->click();
            return dialog.result();
        };
        // The same handler is queued twice, once for each opening, and each records that opening's
        // centre.
        m_handlers << record << record;
        clickReports();
        clickReports();
        QVERIFY(m_handlers.isEmpty());
        QCOMPARE(centres.size(), 2);
        // A Manhattan distance of up to 4 pixels between the centres is accepted as centred.
        for (const QPoint& centre : centres)
            QVERIFY2((centre - main->frameGeometry().center()).manhattanLength() <= 4,
                     qPrintable(QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y())));
    }

    // Columns: the option to click, or "tabSkills" to switch to the Skills tab instead; the object
    // name the preview window must have; its caption; and a text expected on the first page.
    void okShowsTheReportInItsPreviewAndRemovesItsTable_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shows");
        QTest::newRow("inventory") << "optReport0"
                                   << "drInventory"
                                   << "VELOR Inventory Report"
                                   << "Total Different Cards:";
        QTest::newRow("single set") << "optReport1"
                                    << "drInventoryBySet"
                                    << "VELOR Inventory By Set"
                                    << "Convention Promos";
        QTest::newRow("cards needed") << "optReport2"
                                      << "drCardsNeeded"
                                      << "Cards Needed Report  - RUVIZIZ"
                                      << "Where no more than 0 card(s) are owned.";
        QTest::newRow("price detail") << "optReport3"
                                      << "drPriceDetail"
                                      << "VELOR Price Detail"
                                      << "$1,234.50";
        QTest::newRow("skill match") << "tabSkills"
                                     << "drSkills"
                                     << "Skills Match Report"
                                     << "PERSONNEL SKILLS";
        QTest::newRow("binder checklist") << "optReport6"
                                          << "drChecklist"
                                          << "VELOR Binder Checklist"
                                          << "Convention Promos";
    }
    // While the preview is open the report table exists for every report except the inventory.
    // After closing, it must be gone from the collection in every case.
    void okShowsTheReportInItsPreviewAndRemovesItsTable() {
        QFETCH(QString, option);
        QFETCH(QString, report);
        QFETCH(QString, caption);
        QFETCH(QString, shows);
        bool tableWhileShown = false;
        m_handlers << [&](QDialog& dialog) -> int {
            if (option == QLatin1String("tabSkills"))
                child<QTabWidget>(dialog, "tabSelect")->setCurrentIndex(1);
            else
                child<QRadioButton>(dialog, qPrintable(option))->click();
            return pressOk(dialog);
        };
        m_handlers << [&](QDialog& dialog) -> int {
            // The cast relies on the second window being the preview. The comparison with m_shown
            // afterwards confirms it was.
            auto& preview = static_cast<frmReportPreview&>(dialog);
            [&] {
                QCOMPARE(preview.windowTitle(), caption);
                QCOMPARE(preview.preview()->pageCount(), preview.document().pageCount());
                QVERIFY(preview.document().texts(0).contains(shows));
                // The chooser must not live on as a child of the preview.
                QVERIFY(dialog.findChild<QWidget*>(QStringLiteral("frmReportChoose")) == nullptr);
            }();
            // Sampled before closing, because closing the preview removes the table.
            tableWhileShown = ReportTemp::exists(database());
            trigger(dialog, "cmdClose");
            return dialog.result();
        };
        clickReports();
        QCOMPARE(m_shown, QStringList({"frmReportChoose", report}));
        // Only the inventory report builds its preview without the table.
        QCOMPARE(tableWhileShown, report != QLatin1String("drInventory"));
        QVERIFY(!ReportTemp::exists(database()));
        QVERIFY(!database().tableExists(QStringLiteral("ReportTemp")));
        QVERIFY(MessageBox::shown().isEmpty());
    }

    // After OK, the next opening shows the same chooser object with its choices kept. After a
    // Cancel, the chooser that follows starts again from the defaults.
    void okKeepsTheChoicesAndClosingForgetsThem() {
        QDialog* first = nullptr;
        m_handlers << [&](QDialog& dialog) -> int {
            first = &dialog;
            // Typing 3 after the box's "0" gives "03". The report reads it as 3, as the heading
            // checked below shows.
            QTest::keyClicks(child<QLineEdit>(dialog, "mskNeeded"), "3");
            return pressOk(dialog);
        };
        m_handlers << [](QDialog& dialog) -> int {
            [&] {
                QVERIFY(static_cast<frmReportPreview&>(dialog).document().texts(0).contains(
                    QStringLiteral("Where no more than 3 card(s) are owned.")));
            }();
            return int(QDialog::Accepted);
        };
        clickReports();
        m_handlers << [&](QDialog& dialog) -> int {
            [&] {
                QCOMPARE(&dialog, first);
                QVERIFY(checked(dialog, "optReport2"));
                QCOMPARE(child<QLineEdit>(dialog, "mskNeeded")->text(), QStringLiteral("03"));
            }();
            return int(QDialog::Rejected);
        };
        clickReports();
        // Runs pending deferred deletions, so a chooser scheduled with deleteLater is gone before
        // the third opening, which must show the defaults.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_handlers << [&](QDialog& dialog) -> int {
            [&] {
                QVERIFY(checked(dialog, "optReport0"));
                QCOMPARE(child<QLineEdit>(dialog, "mskNeeded")->text(), QStringLiteral("0"));
            }();
            return int(QDialog::Rejected);
        };
        clickReports();
        QVERIFY(m_handlers.isEmpty());
    }

    // Saves a PDF, prints to a PDF file, pages to the end and back, and zooms in, all from the one
    // preview.
    void thePreviewSavesAPdfAndPrints() {
        // The name is given without an extension. The checks below expect the saved file at this
        // name plus ".pdf".
        const QString pdf = m_dir->file(QStringLiteral("saved"));
        const QString printed = m_dir->file(QStringLiteral("printed.pdf"));
        m_handlers << [](QDialog& dialog) -> int {
            child<QRadioButton>(dialog, "optReport3")->click();
            return pressOk(dialog);
        };
        m_handlers << [&](QDialog& dialog) -> int {
            auto& preview = static_cast<frmReportPreview&>(dialog);
            FileDialog::setNextFileName(pdf);
            trigger(dialog, "cmdSavePdf");
            // The print dialog is answered by printing to a file.
            m_handlers << [&](QDialog& print) -> int {
                auto& printDialog = static_cast<QPrintDialog&>(print);
                printDialog.printer()->setOutputFormat(QPrinter::PdfFormat);
                printDialog.printer()->setOutputFileName(printed);
                return int(QDialog::Accepted);
            };
            trigger(dialog, "cmdPrint");
            trigger(dialog, "cmdLastPage");
            [&] { QCOMPARE(preview.currentPage(), preview.document().pageCount()); }();
            trigger(dialog, "cmdFirstPage");
            [&] { QCOMPARE(preview.currentPage(), 1); }();
            const qreal zoom = preview.preview()->zoomFactor();
            trigger(dialog, "cmdZoomIn");
            [&] { QVERIFY(preview.preview()->zoomFactor() > zoom); }();
            trigger(dialog, "cmdClose");
            return dialog.result();
        };
        clickReports();
        QCOMPARE(FileDialog::shownCaptions(), QStringList{"Save Report as PDF"});
        QCOMPARE(m_shown, QStringList({"frmReportChoose", "drPriceDetail", "dlgPrint"}));
        // A size above 1000 bytes is taken as a sign that pages were written, not just an empty
        // file.
        QVERIFY(QFileInfo(pdf + QStringLiteral(".pdf")).size() > 1000);
        QVERIFY(QFileInfo(printed).size() > 1000);
        // Text extraction is optional. Without it only the file sizes above are checked.
        if (!pdfTextAvailable())
            return;
        // The printer, at its own resolution, puts the same lines on the same pages.
        const QString saved = pdfText(pdf + QStringLiteral(".pdf")).simplified();
        QVERIFY(saved.contains(QStringLiteral("Total Value: $1,234.50")));
        QCOMPARE(pdfText(printed).simplified(), saved);
    }

    // A tool bar underlines no letter, so each command's Alt letter is a shortcut of its own:
    // every one there, none claimed twice.
    void everyPreviewCommandAnswersItsOwnAltLetter() {
        QStringList clashes, missing;
        // OK with the defaults, which opens the inventory preview.
        m_handlers << [](QDialog& dialog) -> int { return pressOk(dialog); };
        m_handlers << [&](QDialog& dialog) -> int {
            clashes = Mnemonics::clashes(&dialog);
            // QKeySequence::mnemonic gives Alt plus the letter after "&" in the text, or nothing.
            // Each command with such a letter must have it among its own shortcuts.
            for (const QAction* command : dialog.findChildren<QAction*>()) {
                const QKeySequence alt = QKeySequence::mnemonic(command->text());
                if (!alt.isEmpty() && !command->shortcuts().contains(alt))
                    missing << command->objectName();
            }
            return int(QDialog::Accepted);
        };
        clickReports();
        QCOMPARE(clashes, QStringList());
        QCOMPARE(missing, QStringList());
    }

    // A window too narrow for one row of commands shows them in two rows, none behind the bar's
    // overflow button; widened again, they are one row.
    void aNarrowPreviewShowsEveryCommandInTwoRows() {
        // Three snapshots of which tool bars are visible and how many of their command widgets
        // show, each entry formed as "barName:count".
        QStringList first, narrow, wide;
        m_handlers << [](QDialog& dialog) -> int {
            child<QRadioButton>(dialog, "optReport3")->click();
            return pressOk(dialog);
        };
        m_handlers << [&](QDialog& dialog) -> int {
            const auto rows = [&dialog] {
                QStringList shown;
                for (const char* name : {"tbrPreview", "tbrPreviewView"}) {
                    auto* bar = dialog.findChild<QToolBar*>(QString::fromLatin1(name));
                    if (!bar->isVisible())
                        continue;
                    int fits = 0;
                    // A command moved into the bar's overflow menu has no visible widget, so it is
                    // not counted.
                    for (QAction* command : bar->actions())
                        fits += bar->widgetForAction(command) &&
                                bar->widgetForAction(command)->isVisible();
                    shown << QStringLiteral("%1:%2").arg(QLatin1String(name)).arg(fits);
                }
                return shown;
            };
            // As first shown on this 800-pixel screen, and after a resize.
            QCoreApplication::processEvents();
            first = rows();
            dialog.resize(700, 500);
            QCoreApplication::processEvents();
            narrow = rows();
            dialog.resize(1200, 500);
            QCoreApplication::processEvents();
            wide = rows();
            return int(QDialog::Accepted);
        };
        clickReports();
        // Two rows when narrow, one when wide, and the same total of visible commands in both. A
        // command hidden behind an overflow button would make the narrow total smaller.
        QCOMPARE(first, narrow);
        QCOMPARE(narrow.size(), 2);
        QCOMPARE(wide.size(), 1);
        // Reads the count after the colon, e.g. 7 from "tbrPreview:7".
        const auto count = [](const QString& row) { return row.section(u':', 1).toInt(); };
        QCOMPARE(count(narrow.at(0)) + count(narrow.at(1)), count(wide.at(0)));
    }

    // The preview saves the report's rows as CSV: the group column and the detail fields, headed
    // as the report heads them, with values as stored.
    void thePreviewSavesTheRowsAsCsv() {
        // Given without an extension; the file is expected at this name plus ".csv".
        const QString csv = m_dir->file(QStringLiteral("rows"));
        m_handlers << [](QDialog& dialog) -> int {
            child<QRadioButton>(dialog, "optReport3")->click();
            return pressOk(dialog);
        };
        m_handlers << [&](QDialog& dialog) -> int {
            FileDialog::setNextFileName(csv);
            trigger(dialog, "cmdSaveCsv");
            trigger(dialog, "cmdClose");
            return dialog.result();
        };
        clickReports();
        QFile file(csv + QStringLiteral(".csv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Splitting on '\n' leaves any '\r' at line ends, which does not affect the startsWith
        // check on the header.
        const QList<QByteArray> lines = file.readAll().split('\n');
        QVERIFY2(lines.first().startsWith("Card Type,Card Name,Rarity,"),
                 lines.first().constData());
        // The price appears as stored, "1234.5", not in the preview's currency format.
        QVERIFY(std::any_of(lines.begin(), lines.end(),
                            [](const QByteArray& line) { return line.contains("1234.5"); }));
        QVERIFY(MessageBox::shown().isEmpty());
    }

    // The checklist's set is chosen from its own list, with the keyboard too, which chooses the
    // checklist; its rows are saved with the box's value.
    void theChecklistIsChosenByItsSetListAndSavedAsCsv() {
        // The checklist's set comes from its own list, and moving in that list with the keyboard
        // selects the checklist option. The set list of the by-set report is left alone.
        const QString csv = m_dir->file(QStringLiteral("checklist"));
        QString setOfTheSetReport;
        m_handlers << [&](QDialog& dialog) -> int {
            auto* sets = child<DropDownComboBox>(dialog, "cmbChecklistSetName");
            [&] {
                QVERIFY(checked(dialog, "optReport0"));
                // One step down from the first entry lands on "First Light".
                QTest::keyClick(sets, Qt::Key_Down);
                QCOMPARE(sets->currentText(), QStringLiteral("First Light"));
                QVERIFY(checked(dialog, "optReport6"));
            }();
            // Recorded to show that the by-set report's list still holds its default while the
            // checklist's list changed.
            setOfTheSetReport = child<DropDownComboBox>(dialog, "cmbCardSetName")->currentText();
            return pressOk(dialog);
        };
        m_handlers << [&](QDialog& dialog) -> int {
            // Only the chosen set's cards may appear: "Golden Relic" has no slot in "First Light".
            const QStringList texts = static_cast<frmReportPreview&>(dialog).document().texts(0);
            [&] {
                QVERIFY(texts.contains(QStringLiteral("First Light")));
                QVERIFY(texts.contains(QStringLiteral("Ilsa Varn")));
                QVERIFY(!texts.contains(QStringLiteral("Golden Relic")));
            }();
            FileDialog::setNextFileName(csv);
            trigger(dialog, "cmdSaveCsv");
            trigger(dialog, "cmdClose");
            return dialog.result();
        };
        clickReports();
        QCOMPARE(m_shown, QStringList({"frmReportChoose", "drChecklist"}));
        QCOMPARE(setOfTheSetReport, QStringLiteral("Convention Promos"));
        QFile file(csv + QStringLiteral(".csv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The set's one card, then a blank numbered line for each of its other 239 cards.
        QByteArray expected("No.,Have,Card Name,Owned\r\n1,1,Ilsa Varn,3\r\n");
        // Numbers 2 to 240 inclusive give the 239 empty lines, each with "0" in Have and blank
        // name and owned fields.
        for (int line = 2; line <= 240; ++line)
            expected += QByteArray::number(line) + ",0,,\r\n";
        QCOMPARE(file.readAll(), expected);
        QVERIFY(MessageBox::shown().isEmpty());
    }

    // Saving over the open collection is refused with a box; the collection stays whole and
    // the report table is dropped from it afterwards as usual.
    void savingThePdfOverTheCollectionIsRefused() {
        m_handlers << [](QDialog& dialog) -> int {
            child<QRadioButton>(dialog, "optReport3")->click();
            return pressOk(dialog);
        };
        m_handlers << [&](QDialog& dialog) -> int {
            // Points the save at the collection's own file path. The refusal must leave that file
            // passing SQLite's integrity check.
            FileDialog::setNextFileName(m_dir->databasePath());
            trigger(dialog, "cmdSavePdf");
            trigger(dialog, "cmdClose");
            return dialog.result();
        };
        clickReports();
        QCOMPARE(MessageBox::shown().size(), 1);
        QVERIFY(MessageBox::shown().first().text.contains(
            QStringLiteral("one of the files of your collection")));
        QCOMPARE(database().scalar(QStringLiteral("PRAGMA integrity_check")).toString(),
                 QStringLiteral("ok"));
        QVERIFY(!ReportTemp::exists(database()));
        QVERIFY(!database().tableExists(QStringLiteral("ReportTemp")));
    }

    // Dropping the personnel table makes the skills-match report fail to build. The failure must
    // show one message box and open no preview, and the report table must still be removed.
    void aReportThatCannotBeBuiltIsReportedAndNotShown() {
        database().exec(QStringLiteral("DROP TABLE Card_Info_Personnel"));
        m_handlers << [](QDialog& dialog) -> int {
            child<QTabWidget>(dialog, "tabSelect")->setCurrentIndex(1);
            // Index 1 is the first real skill, after "N/A".
            child<QComboBox>(dialog, "cmbSkill0")->setCurrentIndex(1);
            return pressOk(dialog);
        };
        clickReports();
        QCOMPARE(m_shown, QStringList{"frmReportChoose"});
        QCOMPARE(MessageBox::shown().size(), 1);
        const MessageBox::Shown box = MessageBox::shown().first();
        QCOMPARE(box.title, QStringLiteral("RUVIZIZ"));
        QVERIFY(box.text.startsWith(QStringLiteral("Error: ")));
        QVERIFY(box.text.contains(QStringLiteral("Location: SQLite MODULE.SkillsMatch")));
        QVERIFY(!ReportTemp::exists(database()));
        QVERIFY(!database().tableExists(QStringLiteral("ReportTemp")));
    }

private:
    // Each test's checks after this call rely on the whole chain of modal windows having been
    // answered by the time the click returns. The button must be enabled for the chain to start.
    void clickReports() {
        auto* button =
            m_shell->mainWindow()->findChild<QToolButton*>(QStringLiteral("cmdViewReport"));
        QVERIFY(button->isEnabled());
        button->click();
    }
    // The collection the running shell holds. Tests use it to inspect or alter the data behind the
    // windows.
    Database& database() { return *m_shell->state().database(); }

    std::unique_ptr<GuiTestEnvironment> m_gui;
    std::unique_ptr<TestProgramDir> m_dir;
    std::unique_ptr<RecordingShell> m_shell;
    // Answered first-in, first-out, so the order of queueing must match the order in which windows
    // open.
    QQueue<std::function<int(QDialog&)>> m_handlers;
    // Object names of the windows that opened, in order, including the print dialog.
    QStringList m_shown;
};

RUVIZIZ_REPORT_TEST_MAIN(ReportWindowTest)
#include "tst_report_window.moc"
