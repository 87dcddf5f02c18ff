/*
 * Checks the Options menu against the Prog_Options table and the program state. Toggling an item
 * writes 0 or 1 to its row and flips the check mark and the state flag, and toggling it again
 * restores all three. When the row is missing, a toggle changes nothing and shows one message in
 * the shared error layout. It also checks that GridListVisible follows whether a widget with the
 * given object name exists and is shown. Each test first needs a test program directory and a
 * RecordingShell whose Main succeeds.
 */
#include "data/Database.h"
#include "mainwindow/mdiMain.h"
#include "shell/MessageBox.h"
#include "support/GuiTestEnvironment.h"
#include "support/RecordingShell.h"
#include "support/TestProgramDir.h"

#include <QAction>
#include <QTest>

class OptionsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A GUI environment is made fresh before each test function and released after it.
    void init() { m_gui = std::make_unique<GuiTestEnvironment>(); }
    void cleanup() { m_gui.reset(); }

    void togglingTwiceRestoresRowAndCheckMark_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("option");
        QTest::newRow("full card entry") << "mnuOptionsFullCardEntry"
                                         << "CardEntryView";
        QTest::newRow("manual refresh") << "mnuOptionsManualRefresh"
                                        << "ManualRefresh";
    }
    void togglingTwiceRestoresRowAndCheckMark() {
        QFETCH(QString, item);
        QFETCH(QString, option);
        TestProgramDir dir;
        RecordingShell shell;
        QVERIFY(shell.Main());
        QAction* action = shell.mainWindow()->action(item);
        Database& db = *shell.state().database();
        // The stored setting is read again at each call, so every comparison sees the table as the
        // last trigger left it.
        const auto row = [&] {
            return db
                .scalar(QStringLiteral("SELECT Setting FROM Prog_Options WHERE Option = ?"),
                        {option})
                .toString();
        };
        // Picks the state flag that belongs to the option under test.
        const auto flag = [&] {
            return option == QLatin1String("CardEntryView") ? shell.state().cardEntryView()
                                                            : shell.state().manualRefresh();
        };
        // In a fresh collection both options start as "1", with the item checked.
        QCOMPARE(row(), QStringLiteral("1"));
        QVERIFY(action->isChecked());
        action->trigger();
        QCOMPARE(row(), QStringLiteral("0"));
        QVERIFY(!action->isChecked());
        QVERIFY(!flag());
        action->trigger();
        QCOMPARE(row(), QStringLiteral("1"));
        QVERIFY(action->isChecked());
        QVERIFY(flag());
        // Neither toggle may show a message.
        QVERIFY(MessageBox::shown().isEmpty());
    }

    void aFailedToggleChangesNothingAndIsReported() {
        TestProgramDir dir;
        RecordingShell shell;
        QVERIFY(shell.Main());
        // With the row removed, the toggle has nothing to update; this is reported as error 3021,
        // located at the item's click handler.
        shell.state().database()->exec(
            QStringLiteral("DELETE FROM Prog_Options WHERE Option = 'ManualRefresh'"));
        QAction* action = shell.mainWindow()->action(QStringLiteral("mnuOptionsManualRefresh"));
        action->trigger();
        // The flag and the check mark keep the values they had before the trigger.
        QVERIFY(shell.state().manualRefresh());
        QVERIFY(action->isChecked());
        QCOMPARE(MessageBox::shown().size(), 1);
        QVERIFY(MessageBox::shown().first().text.startsWith(QStringLiteral(
            "Error: 3021\r\nLocation: RUVIZIZ MODULE.mnuOptionsManualRefresh_Click\r\n")));
    }

    void gridListVisibleFollowsTheCardListWindow() {
        TestProgramDir dir;
        RecordingShell shell;
        QVERIFY(shell.Main());
        const QString name = QStringLiteral("frmCardList");
        // No widget of that name exists yet.
        QVERIFY(!shell.GridListVisible(name));
        // The widget is not added to the main window; giving it the object name is enough for it
        // to be found.
        QWidget cardList;
        cardList.setObjectName(name);
        QVERIFY(!shell.GridListVisible(name)); // loaded but hidden
        cardList.show();
        QVERIFY(shell.GridListVisible(name));
        // An unknown name gives false.
        QVERIFY(!shell.GridListVisible(QStringLiteral("frmNoSuchWindow")));
    }

private:
    std::unique_ptr<GuiTestEnvironment> m_gui;
};

QTEST_MAIN(OptionsTest)
#include "tst_options.moc"
