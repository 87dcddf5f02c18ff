// Options > Currency as a collector uses it: the dialog previews and refuses, OK stores and
// Cancel does not, and afterwards the program's money texts show the new currency: the card
// list's totals at once, and the windows that show money as they open.
#include "cardlist/frmCardList.h"
#include "data/Currency.h"
#include "data/Database.h"
#include "mainwindow/mdiMain.h"
#include "shell/ModalDialog.h"
#include "shell/ProgramState.h"
#include "support/CardFixture.h"
#include "support/GuiTestEnvironment.h"
#include "support/RecordingShell.h"
#include "support/TestProgramDir.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableView>
#include <QTest>

#include <functional>

namespace {
// The euro sign as a one-character string, used both to type into the dialog and to match the
// texts it produces.
const QString euro = QStringLiteral("\u20ac");

// Aborts the whole run with qFatal when the control is missing, so no later step dereferences a
// null. The message names the control and the window's object name.
template <typename T> T* child(QWidget& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s in %s", name, qPrintable(window.objectName()));
    return found;
}

// Types the symbol over the shown one and picks the place as a user would.
void choose(QDialog& dialog, const QString& symbol, bool after, bool spaced) {
    auto* box = child<QComboBox>(dialog, "cboSymbol");
    // Selecting all first makes insert() replace the shown symbol instead of adding to it: "$"
    // becomes "€", not "$€".
    box->lineEdit()->selectAll();
    box->lineEdit()->insert(symbol); // as typed: keyClicks takes no euro sign
    // click() checks the radio button and emits clicked(), as a user's click would.
    child<QRadioButton>(dialog, after ? "optAfter" : "optBefore")->click();
    child<QCheckBox>(dialog, "chkSpace")->setChecked(spaced);
}
} // namespace

class CurrencyWindowTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<GuiTestEnvironment> m_gui;
    std::unique_ptr<TestProgramDir> m_dir;
    std::unique_ptr<RecordingShell> m_shell;
    // Borrowed from m_shell, so it is no longer valid once cleanup resets the shell.
    mdiMain* m_window = nullptr;

    // The database the running shell holds, not the fixture opened in init.
    Database& db() { return *m_shell->state().database(); }
    // Runs Options > Currency with `work` inside the dialog; `work` answers for the dialog.
    void openCurrency(const std::function<int(QDialog&)>& work) {
        // The handler must be in place before trigger(), because the menu action shows the dialog
        // through ModalDialog and the handler's return value is the dialog's answer.
        ModalDialog::setHandler(work);
        m_window->action(QStringLiteral("mnuOptionsCurrency"))->trigger();
    }
    // Opens the window behind a menu item and returns what `read` finds in it.
    QString readWindow(const char* item, const std::function<QString(QDialog&)>& read) {
        QString found;
        // Answers Rejected so the window only closes. The test relies on the handler filling found
        // during trigger().
        ModalDialog::setHandler([&](QDialog& dialog) {
            found = read(dialog);
            return int(QDialog::Rejected);
        });
        m_window->action(QString::fromLatin1(item))->trigger();
        return found;
    }
    QString statusSummary() {
        return child<QLabel>(*m_window->statusBar(), "lblCardListSummary")->text();
    }

private Q_SLOTS:
    void init() {
        m_gui = std::make_unique<GuiTestEnvironment>();
        m_dir = std::make_unique<TestProgramDir>();
        {
            Database fixture(m_dir->databasePath(), Database::Mode::ReadWrite);
            CardFixture::clearCards(fixture);
            // One card valued 1234.5 gives every money text in these tests the digits 1,234.50.
            CardFixture::add(fixture, {"Alpha", "Event", "Set A", "N/A", {}, 1234.5});
            // Adds Set A only when no row of that name exists, so the card's set is present
            // without a duplicate row.
            fixture.exec(QStringLiteral("INSERT INTO Card_Set (Card_Set_Name) SELECT 'Set A' "
                                        "WHERE NOT EXISTS (SELECT 1 FROM Card_Set WHERE "
                                        "Card_Set_Name = 'Set A')"));
        }
        m_shell = std::make_unique<RecordingShell>();
        QVERIFY(m_shell->Main());
        m_window = m_shell->mainWindow();
        m_shell->state().setManualRefresh(false);
    }
    // Teardown runs in reverse of init: the shell, which uses the program folder, goes first.
    void cleanup() {
        m_shell.reset();
        m_dir.reset();
        m_gui.reset();
    }

    void cancelLeavesTheCurrencyAndOkStoresIt() {
        m_window->showCardList();
        QVERIFY(statusSummary().contains(QStringLiteral("$1,234.50 owned value")));
        // Cancel is tried first, so the unchanged currency is checked before OK changes it.
        for (const int answer : {int(QDialog::Rejected), int(QDialog::Accepted)}) {
            QString opened;
            QString preview;
            openCurrency([&](QDialog& dialog) {
                opened = child<QComboBox>(dialog, "cboSymbol")->currentText();
                choose(dialog, euro, true, true);
                preview = child<QLabel>(dialog, "lblPreview")->text();
                if (answer == QDialog::Accepted)
                    child<QPushButton>(dialog, "cmdOK")->click();
                // For cancel the handler returns Rejected without pressing a button. For OK it
                // returns the result that cmdOK set.
                return answer == QDialog::Accepted ? dialog.result() : answer;
            });
            QCOMPARE(opened, QStringLiteral("$"));
            // The preview formats the card's 1234.5 with the symbol after and spaced, giving
            // "1,234.50 €", whichever answer follows.
            QCOMPARE(preview, QStringLiteral("Preview: 1,234.50 ") + euro);
            // After cancel, both the stored and the live currency must equal a default Currency.
            // After OK, both must equal the euro placed after with a space.
            const Currency expected =
                answer == QDialog::Accepted ? Currency(euro, true, true) : Currency();
            QCOMPARE(Currency::stored(db()), expected);
            QCOMPARE(m_shell->state().currency(), expected);
        }
        // The totals follow at once, without reloading the list.
        QVERIFY2(statusSummary().contains(QStringLiteral("1,234.50 ") + euro +
                                          QStringLiteral(" owned value")),
                 qPrintable(statusSummary()));
        // The card list's own summary shows the new symbol too.
        QVERIFY(m_window->cardList()->summary().contains(euro));
    }

    void anUnusableSymbolCannotBeStored() {
        // A pound sign placed before, without a space, is stored first, so the dialog must open
        // showing it.
        Currency::store(db(), Currency(QStringLiteral("\u00a3"), false, false));
        QString opened;
        bool okEnabled = true;
        QString problem;
        openCurrency([&](QDialog& dialog) {
            opened = child<QComboBox>(dialog, "cboSymbol")->currentText();
            choose(dialog, QStringLiteral("kr."), true, true);
            auto* ok = child<QPushButton>(dialog, "cmdOK");
            okEnabled = ok->isEnabled();
            auto* shown = child<QLabel>(dialog, "lblProblem");
            problem = shown->isHidden() ? QString() : shown->text();
            // OK is clicked anyway; click() does nothing on a disabled button, so the stored pound
            // must stay.
            ok->click();
            return dialog.result();
        });
        QCOMPARE(opened, QStringLiteral("\u00a3"));
        QVERIFY(!okEnabled);
        QVERIFY2(problem.contains(QLatin1String("cannot hold")), qPrintable(problem));
        QCOMPARE(Currency::stored(db()), Currency(QStringLiteral("\u00a3"), false, false));
    }

    // The windows that show money read the currency as they open.
    void theMoneyWindowsShowIt() {
        // CHF, placed after with a space, is stored before any money window opens, so each window
        // must read it as it opens.
        openCurrency([](QDialog& dialog) {
            choose(dialog, QStringLiteral("CHF"), true, true);
            child<QPushButton>(dialog, "cmdOK")->click();
            return dialog.result();
        });
        QCOMPARE(readWindow("mnuViewSetsOverview",
                            [](QDialog& dialog) {
                                const QAbstractItemModel* sets =
                                    child<QTableView>(dialog, "tblSets")->model();
                                for (int row = 0; row < sets->rowCount(); ++row) {
                                    // Column 6 of the Set A row must hold the set's money text. A
                                    // missing row returns a text that cannot match.
                                    if (sets->index(row, 0).data() == QStringLiteral("Set A"))
                                        return sets->index(row, 6).data().toString();
                                }
                                return QStringLiteral("no row for Set A");
                            }),
                 QStringLiteral("1,234.50 CHF"));
        // The snapshot reports in the status bar, and its message must end with the total in CHF.
        m_window->action(QStringLiteral("mnuFileSnapshot"))->trigger();
        QVERIFY(m_window->statusBar()->currentMessage().endsWith(QLatin1String("1,234.50 CHF")));
        QCOMPARE(readWindow("mnuViewValueHistory",
                            [](QDialog& dialog) {
                                return child<QTableView>(dialog, "tblValues")
                                    ->model()
                                    ->index(0, 3)
                                    .data()
                                    .toString();
                            }),
                 QStringLiteral("1,234.50 CHF"));
        // Quick price puts the symbol on its side of each amount box.
        QCOMPARE(readWindow("mnuViewPrice",
                            [](QDialog& dialog) {
                                QLabel* symbol = child<QLabel>(dialog, "lblDollar1");
                                QWidget* amount = child<QWidget>(dialog, "txtAmount1");
                                QGridLayout* grid = nullptr;
                                // The last grid layout holding the symbol label is kept.
                                for (QGridLayout* each : dialog.findChildren<QGridLayout*>())
                                    grid = each->indexOf(symbol) >= 0 ? each : grid;
                                if (!grid)
                                    return QStringLiteral("not in a grid");
                                int row = 0, symbolColumn = 0, amountColumn = 0, span = 0;
                                // Row and span outputs are thrown away; only the two columns are
                                // compared. For example, symbol in column 2 and amount in column 1
                                // gives " after".
                                grid->getItemPosition(grid->indexOf(symbol), &row, &symbolColumn,
                                                      &span, &span);
                                grid->getItemPosition(grid->indexOf(amount), &row, &amountColumn,
                                                      &span, &span);
                                return symbol->text() + (symbolColumn > amountColumn
                                                             ? QStringLiteral(" after")
                                                             : QStringLiteral(" before"));
                            }),
                 QStringLiteral("CHF after"));
        QCOMPARE(readWindow("mnuEditCardSet",
                            [](QDialog& dialog) {
                                // Add starts a new set, whose value box must show 0000.00 followed
                                // by CHF.
                                child<QAbstractButton>(dialog, "cmdAdd")->click();
                                return child<QLineEdit>(dialog, "mskSetValue1")->text();
                            }),
                 QStringLiteral("0000.00 CHF"));
    }
};

// Builds the application object and runs each private slot as a test.
QTEST_MAIN(CurrencyWindowTest)
#include "tst_currency_window.moc"
