// Window sizes that suit the screen, and window places kept from one run to the next.
#include "cardlist/frmCardList.h"
#include "data/ProgramDirectory.h"
#include "mainwindow/mdiMain.h"
#include "shell/WindowGeometry.h"
#include "support/RunningProgram.h"

#include <QMdiSubWindow>
#include <QScreen>
#include <QSettings>
#include <QTest>

class WindowGeometryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aWindowIsFittedInsideTheAvailableScreen_data() {
        QTest::addColumn<QRect>("wanted");
        QTest::addColumn<QRect>("fitted");
        // Available area 0,0 800x500 (a 1600x1000 screen at scale 2); frame 4,30,4,4.
        QTest::newRow("fits") << QRect(100, 100, 400, 300) << QRect(100, 100, 400, 300);
        // The frame takes 4+4 of the 800 width and 30+4 of the 500 height, leaving 792x466 placed
        // at 4,30.
        QTest::newRow("too large") << QRect(0, 0, 1024, 720) << QRect(4, 30, 792, 466);
        // The window keeps its size and moves left until its frame meets the right edge: 800 - 4 -
        // 400 = 396.
        QTest::newRow("off the right edge")
            << QRect(600, 100, 400, 300) << QRect(396, 100, 400, 300);
        // The window moves down until its top frame margin fits, so y becomes 30.
        QTest::newRow("above the top") << QRect(100, -50, 400, 300) << QRect(100, 30, 400, 300);
    }
    void aWindowIsFittedInsideTheAvailableScreen() {
        QFETCH(QRect, wanted);
        QFETCH(QRect, fitted);
        // The arguments are the wanted area inside the frame, the available screen area and the
        // frame margins.
        QCOMPARE(WindowGeometry::fitted(wanted, QRect(0, 0, 800, 500), QMargins(4, 30, 4, 4)),
                 fitted);
    }

    void theMainWindowFirstOpensInsideASmallScreen() {
        RunningProgram program;
        QVERIFY(program.started());
        mdiMain* main = program.window();
        // The available geometry leaves out the parts of the screen taken by the desktop's panels.
        const QRect available = main->screen()->availableGeometry();
        // The offscreen screen (800x600) is smaller than the main window's first size.
        QVERIFY(available.width() < 1024 || available.height() < 720);
        // On failure, the message shows the window's size.
        QVERIFY2(available.contains(main->geometry()),
                 qPrintable(QStringLiteral("%1x%2").arg(main->width()).arg(main->height())));
    }

    void placesAndTheOpenCardListAreKeptBetweenRuns() {
        RunningProgram program;
        QVERIFY(program.started());
        program.openCardList();
        auto* frame =
            program.window()->findChild<QMdiSubWindow*>(QStringLiteral("frmCardListFrame"));
        QVERIFY(frame && frame->isVisible());
        // Leaves any maximized state, so that the geometry set next is the normal geometry that
        // gets kept.
        frame->showNormal();
        frame->setGeometry(10, 20, 400, 250);
        program.window()->resize(700, 480);
        const QSize size = program.window()->size();
        // Places are kept when the main window closes, as they are when the user ends the program.
        program.window()->close(); // as the user ends the program
        QVERIFY(program.restart());
        // Lets the events queued by the restart run before the checks.
        QTest::qWait(50);
        mdiMain* main = program.window();
        QCOMPARE(main->size(), size);
        frmCardList* list = main->cardList();
        QVERIFY(list);
        QVERIFY(list->isVisible());
        auto* reopened = main->findChild<QMdiSubWindow*>(QStringLiteral("frmCardListFrame"));
        QVERIFY(!reopened->isMaximized());
        QCOMPARE(reopened->geometry(), QRect(10, 20, 400, 250));

        // Closed at exit: not opened at the next start.
        reopened->close();
        program.window()->close();
        QVERIFY(program.restart());
        QTest::qWait(50);
        // A card list closed before exit is not reopened.
        QVERIFY(!program.window()->cardList());
        QSettings settings(ProgramDirectory::settingsPath(), QSettings::IniFormat);
        // The main window's geometry is kept under this key in the program's settings file.
        QVERIFY(settings.contains(QStringLiteral("Windows/mdiMain/geometry")));
    }
};

QTEST_MAIN(WindowGeometryTest)
#include "tst_window_geometry.moc"
