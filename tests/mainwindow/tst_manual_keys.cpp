// The manual's table of keys (docs/manual/keys.html) is the program's own: built from the
// windows' actions, QShortcuts and the keys their code handles, it must equal the page.
// RUVIZIZ_UPDATE_MANUAL=1 writes the table built into the page instead.
#include "cardeditor/frmCardInfo.h"
#include "cardlist/frmCardList.h"
#include "mainwindow/ShortcutTable.h"
#include "mainwindow/frmHelp.h"
#include "mainwindow/mdiMain.h"
#include "quickentry/frmQuickEntry.h"
#include "reports/frmReportPreview.h"
#include "shell/ModalDialog.h"
#include "support/RunningProgram.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

namespace {
QString readPage(const QString& path) {
    QFile file(path);
    // A page that cannot be opened reads as a null string.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool writePage(const QString& path, const QString& text) {
    QFile file(path);
    // True only when the file opened and every byte of the UTF-8 text was written; Truncate drops
    // the old contents first.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(text.toUtf8()) == text.toUtf8().size();
}

QAction* addAction(QWidget* to, const QString& text, const QKeySequence& key) {
    // Parented to the widget, so the action is deleted along with it.
    auto* action = new QAction(text, to);
    action->setShortcut(key);
    to->addAction(action);
    return action;
}

QShortcut* addShortcut(QWidget* to, const QString& command, const QKeySequence& key) {
    auto* shortcut = new QShortcut(key, to);
    // The command name is carried in whatsThis; the test expects its mnemonic to be stripped, and
    // an empty one to fall back to the object name.
    shortcut->setWhatsThis(command);
    return shortcut;
}

// The first line where the page and the page as the program would write it part.
QString firstDifference(const QString& page, const QString& built) {
    const QStringList have = page.split(u'\n');
    const QStringList want = built.split(u'\n');
    for (qsizetype i = 0; i < std::max(have.size(), want.size()); ++i)
        if (have.value(i) != want.value(i))
            return QStringLiteral("line %1 is \"%2\", the program's \"%3\"")
                .arg(i + 1)
                .arg(have.value(i), want.value(i));
    return {};
}

// The rows as "window | command | keys", for a readable comparison.
QStringList lines(const ShortcutTable& table) {
    QStringList result;
    // One line per row, in the table's order.
    for (const ShortcutTable::Row& row : table.rows())
        result << row.window + QStringLiteral(" | ") + row.command + QStringLiteral(" | ") +
                      row.keys;
    return result;
}
} // namespace

class ManualKeysTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Menu items by their path as the user reads it; the window's other actions and shortcuts;
    // one row per command; nothing of a window shown inside or above this one.
    void aWindowsKeysAreReadAsTheUserSeesThem() {
        // A window covering each case: a menu item with no key and a hidden toolbar action are
        // left out, "&&" reads as "&", a disabled item is marked as greyed out, a toolbar action
        // is named by its tooltip, and two shortcuts with one command share a row.
        QMainWindow window;
        QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
        addAction(file, QStringLiteral("&Open..."), QKeySequence(Qt::CTRL | Qt::Key_O));
        addAction(file, QStringLiteral("Without a key"), {});
        file->addSeparator();
        addAction(file, QStringLiteral("Save && &Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q));
        QMenu* zoom = file->addMenu(QStringLiteral("&Zoom"));
        addAction(zoom, QStringLiteral("Zoom &In"), QKeySequence(Qt::CTRL | Qt::Key_Plus))
            ->setEnabled(false);
        auto* bar = new QToolBar(&window);
        window.addToolBar(bar);
        addAction(bar, QStringLiteral("|<"), QKeySequence(Qt::Key_Home))
            ->setToolTip(QStringLiteral("First page"));
        addAction(bar, QStringLiteral("Hidden"), QKeySequence(Qt::Key_F9))->setVisible(false);
        auto* central = new QWidget(&window);
        window.setCentralWidget(central);
        addShortcut(central, QStringLiteral("&Store"), QKeySequence(Qt::CTRL | Qt::Key_Return));
        addShortcut(central, QStringLiteral("&Store"), QKeySequence(Qt::CTRL | Qt::Key_Enter));
        addShortcut(central, QString(), QKeySequence(Qt::Key_F4))
            ->setObjectName(QStringLiteral("shortcutUnnamed"));
        // The dialog and the MDI child each carry a shortcut that must not appear among the main
        // window's rows.
        auto* dialog = new QDialog(central);
        addShortcut(dialog, QStringLiteral("The dialog's own"), QKeySequence(Qt::Key_F6));
        auto* area = new QMdiArea(central);
        auto* child = new QWidget;
        addShortcut(child, QStringLiteral("The child window's own"), QKeySequence(Qt::Key_F7));
        area->addSubWindow(child);

        ShortcutTable table;
        // The third argument lists the keys the window's code handles; these are added after the
        // window's own actions and shortcuts.
        table.add(ShortcutTable::Window::Main, window,
                  {{QStringLiteral("Clear"), QKeySequence(Qt::Key_Escape)}});
        QCOMPARE(lines(table),
                 QStringList({"Main window | File > Open... | Ctrl+O",
                              "Main window | File > Save & Quit | Ctrl+Q",
                              "Main window | File > Zoom > Zoom In (greyed out, for reference "
                              "only) | Ctrl++",
                              "Main window | First page | Home",
                              "Main window | Store | Ctrl+Return, Ctrl+Enter",
                              "Main window | shortcutUnnamed | F4", "Main window | Clear | Esc"}));
    }

    // The table sits between its markers; the rest of the page stays as it is.
    void theTableReplacesWhatLiesBetweenTheMarkers_data() {
        QTest::addColumn<QString>("page");
        // "empty" shows that the table is put on its own lines between the markers even when they
        // touch.
        QTest::addColumn<QString>("expected"); // null: the page cannot take the table
        QTest::newRow("old table") << "intro\n<!-- keys:begin -->\nold\n<!-- keys:end -->\nend"
                                   << "intro\n<!-- keys:begin -->\nNEW\n<!-- keys:end -->\nend";
        QTest::newRow("empty") << "<!-- keys:begin --><!-- keys:end -->"
                               << "<!-- keys:begin -->\nNEW\n<!-- keys:end -->";
        QTest::newRow("no end marker") << "<!-- keys:begin -->\nold" << QString();
        QTest::newRow("markers reversed") << "<!-- keys:end --> <!-- keys:begin -->" << QString();
    }
    void theTableReplacesWhatLiesBetweenTheMarkers() {
        QFETCH(QString, page);
        QFETCH(QString, expected);
        // withTable puts the new text between the markers, or gives a null string when the page
        // has no usable pair of markers.
        QCOMPARE(ShortcutTable::withTable(page, QStringLiteral("NEW\n")), expected);
    }

    void thePageListsTheProgramsKeys() {
        // An empty table means the program did not start or no window had keys, so the test stops
        // here.
        const ShortcutTable table = programTable();
        QVERIFY(!table.rows().isEmpty());
        const QString path = QStringLiteral(RUVIZIZ_KEYS_PAGE);
        const QString page = readPage(path);
        // A null result means the page lacks the markers; update mode cannot write it either.
        const QString built = ShortcutTable::withTable(page, table.html());
        QVERIFY2(!built.isNull(), qPrintable(path + QStringLiteral(" lacks the markers ") +
                                             ShortcutTable::beginMarker() +
                                             QStringLiteral(" and ") + ShortcutTable::endMarker()));
        // Update mode writes the built page and returns before comparing, so the test passes once
        // the page is written.
        if (qEnvironmentVariable("RUVIZIZ_UPDATE_MANUAL") == QLatin1String("1")) {
            QVERIFY(writePage(path, built));
            return;
        }
        QVERIFY2(built == page,
                 qPrintable(path + QStringLiteral(" differs from the program's keys (") +
                            firstDifference(page, built) +
                            QStringLiteral("); run this test with RUVIZIZ_UPDATE_MANUAL=1 to "
                                           "write them into the page, then check and commit "
                                           "it")));
    }

private:
    // The program's windows opened as a user opens them, each read while it is shown.
    static ShortcutTable programTable() {
        ShortcutTable table;
        RunningProgram program;
        // A program that fails to start gives an empty table, which the caller rejects.
        if (!program.started())
            return table;
        mdiMain* main = program.window();
        table.add(ShortcutTable::Window::Main, *main);
        // The card list is added only if it opens; the card editor is expected to exist alongside
        // the main window.
        if (frmCardList* list = program.openCardList())
            table.add(ShortcutTable::Window::CardList, *list, frmCardList::handledKeys());
        table.add(ShortcutTable::Window::CardEditor, *main->cardEditor(),
                  frmCardInfo::handledKeys());
        // Quick Entry is read while it is shown, then rejected so the trigger below returns.
        ModalDialog::setHandler([&](QDialog& dialog) {
            if (auto* quick = qobject_cast<frmQuickEntry*>(&dialog))
                table.add(ShortcutTable::Window::QuickEntry, *quick, frmQuickEntry::handledKeys());
            return int(QDialog::Rejected);
        });
        main->action(QStringLiteral("mnuViewQuick"))->trigger();
        // The report chooser is accepted with OK so that a preview opens; the preview is read and
        // then rejected.
        ModalDialog::setHandler([&](QDialog& dialog) {
            if (dialog.objectName() == QLatin1String("frmReportChoose")) {
                dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
                return dialog.result();
            }
            if (auto* preview = qobject_cast<frmReportPreview*>(&dialog))
                table.add(ShortcutTable::Window::ReportPreview, *preview);
            return int(QDialog::Rejected);
        });
        main->findChild<QToolButton*>(QStringLiteral("cmdViewReport"))->click();
        // Both handlers hold a reference to the local table, so the handler is cleared before the
        // table goes out of scope.
        ModalDialog::setHandler(nullptr);
        // The help window is built directly, since no menu or dialog is needed to read it.
        frmHelp help;
        table.add(ShortcutTable::Window::Help, help);
        return table;
    }
};

QTEST_MAIN(ManualKeysTest)
#include "tst_manual_keys.moc"
