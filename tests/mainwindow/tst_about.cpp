/*
 * Tests the About window, its System Info button and the splash screen, each test inside a new
 * GuiTestEnvironment. The About checks find labels by object name and compare them with fixed
 * texts and with AppVersion::text(). The System Info cases point SystemInfoViewer at a temporary
 * folder, click the button, and reset the search paths before any check. The menu case answers the
 * modal dialog through a ModalDialog handler, which records the title and presses OK.
 */
#include "mainwindow/SystemInfoViewer.h"
#include "mainwindow/frmAbout.h"
#include "mainwindow/frmSplash.h"
#include "mainwindow/mdiMain.h"
#include "shell/AppVersion.h"
#include "shell/MessageBox.h"
#include "shell/ModalDialog.h"
#include "support/GuiTestEnvironment.h"
#include "support/RecordingShell.h"
#include "support/TestProgramDir.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

class AboutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each test gets its own environment, and cleanup destroys it before the next init runs.
    void init() { m_gui = std::make_unique<GuiTestEnvironment>(); }
    void cleanup() { m_gui.reset(); }

    void aboutShowsTitleVersionAndNotice() {
        frmAbout about;
        QCOMPARE(about.windowTitle(), QStringLiteral("About RUVIZIZ"));
        QCOMPARE(about.findChild<QLabel*>(QStringLiteral("lblTitle"))->text(),
                 QStringLiteral("RUVIZIZ - Inventory and Reporting System"));
        QCOMPARE(about.findChild<QLabel*>(QStringLiteral("lblVersion"))->text(),
                 AppVersion::text());
        // Only part of the notice is matched, and that part includes the double space.
        QVERIFY(about.findChild<QLabel*>(QStringLiteral("lblNotice"))
                    ->text()
                    .contains(QLatin1String("licensed product.  No references")));
        QVERIFY(about.findChild<QLabel*>(QStringLiteral("lblDisclaimer")));
        QVERIFY(about.findChild<QLabel*>(QStringLiteral("picIcon")));
    }

    void withoutAViewerSystemInfoSaysSo() {
        // An empty temporary folder as the only search path gives the viewer lookup nothing to
        // find.
        QTemporaryDir noViewers;
        SystemInfoViewer::setSearchPaths({noViewers.path()});
        frmAbout about;
        about.findChild<QPushButton*>(QStringLiteral("cmdSysInfo"))->click();
        // This reset comes before the checks because a failing QCOMPARE returns from the test.
        // Otherwise the folder would stay as the search path.
        SystemInfoViewer::setSearchPaths({});
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown().first().title, QStringLiteral("RUVIZIZ"));
        QCOMPARE(MessageBox::shown().first().text,
                 QStringLiteral("System Information Is Unavailable At This Time"));
        QCOMPARE(MessageBox::shown().first().icon, MessageBox::Icon::None);
    }

    // A viewer found in the system's folders is started directly, with no arguments.
    void anInstalledViewerIsStarted() {
        QTemporaryDir folder;
        const QString marker = folder.filePath(QStringLiteral("started"));
        const QString viewer = folder.filePath(QStringLiteral("hardinfo"));
        QFile script(viewer);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The fake viewer only creates the marker file, so the marker's existence proves the
        // script was run.
        script.write(QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(marker).toUtf8());
        script.close();
        // Without the owner execute bit, the script could not be started as a program.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        SystemInfoViewer::setSearchPaths({folder.path()});
        frmAbout about;
        about.findChild<QPushButton*>(QStringLiteral("cmdSysInfo"))->click();
        SystemInfoViewer::setSearchPaths({});
        QVERIFY(MessageBox::shown().isEmpty());
        // QTRY_VERIFY polls because the script runs as its own process and may create the marker
        // after click() returns.
        QTRY_VERIFY(QFile::exists(marker));
    }

    void theAboutItemOpensTheWindowModally() {
        TestProgramDir dir;
        RecordingShell shell;
        QVERIFY(shell.Main());
        QString seen;
        // The handler takes the place of showing the dialog. It records the title, presses OK and
        // returns the dialog's result as the modal answer.
        ModalDialog::setHandler([&](QDialog& dialog) {
            seen = dialog.windowTitle();
            dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
            return dialog.result();
        });
        shell.mainWindow()->action(QStringLiteral("mnuHelpAbout"))->trigger();
        // Exactly one dialog, frmAbout, went through the modal path.
        QCOMPARE(ModalDialog::shownNames(), QStringList{"frmAbout"});
        QCOMPARE(seen, QStringLiteral("About RUVIZIZ"));
    }

    void splashShowsVersionAndActivity() {
        frmSplash splash;
        QCOMPARE(splash.findChild<QLabel*>(QStringLiteral("lblVersion"))->text(),
                 AppVersion::text());
        splash.setActivity(QStringLiteral("Opening connection to database..."));
        QCOMPARE(splash.findChild<QLabel*>(QStringLiteral("lblActivity"))->text(),
                 QStringLiteral("Opening connection to database..."));
    }

private:
    std::unique_ptr<GuiTestEnvironment> m_gui;
};

QTEST_MAIN(AboutTest)
#include "tst_about.moc"
