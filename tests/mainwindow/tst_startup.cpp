/*
 * Start-up tests: each builds a program folder with TestProgramDir, sometimes alters or damages
 * the collection file first, runs RecordingShell::Main and then checks three things: the boxes
 * MessageBox::shown recorded, whether a main window appeared, and what is left on disk. A fresh
 * GuiTestEnvironment is made before each test and dropped after it. The helpers in the anonymous
 * namespace change collection files directly, either through their own Database connection or by
 * writing raw bytes, and they do this before any shell starts. The free-space simulation in
 * CollectionBackup is reached through static calls, so the test that sets it puts it back before
 * its checks run.
 */
#include "collection/CollectionBackup.h"
#include "data/AccountSettings.h"
#include "data/Database.h"
#include "data/ErrorText.h"
#include "data/PageCache.h"
#include "data/Schema.h"
#include "mainwindow/mdiMain.h"
#include "shell/MessageBox.h"
#include "support/CrashedChange.h"
#include "support/FileDigest.h"
#include "support/GuiTestEnvironment.h"
#include "support/RecordingShell.h"
#include "support/TestProgramDir.h"
#include "support/ToolProcess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <sys/time.h>

#include <ctime>

namespace {
// Only file names are listed, sorted by name, so two listings are equal exactly when the same set
// of files exists; the tests use this to prove a failed start added or removed nothing.
QStringList listing(const QString& path) {
    return QDir(path).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

// The connection exists only for this call, so the change is written and the connection is gone
// before any shell in the test opens the same file.
void execute(const QString& path, const QString& sql) {
    Database db(path, Database::Mode::ReadWrite);
    db.exec(sql);
}

// Halves the cell count in the header of Card_Info's page: the engine can still read the file,
// but its check reports the damage, and a copy of it would silently lose cards.
void damageCardPage(const QString& path) {
    int page = 0;
    int pageSize = 0;
    {
        Database db(path, Database::Mode::ReadOnly);
        page = db.scalar(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = "
                                        "'Card_Info'"))
                   .toInt();
        pageSize = db.scalar(QStringLiteral("PRAGMA page_size")).toInt();
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // SQLite numbers pages from 1, so with page 3 and a page size of 4096 the page header starts
    // at byte 8192.
    const qint64 header = qint64(page - 1) * pageSize;
    QVERIFY(file.seek(header));
    const QByteArray head = file.read(5);
    // Byte 0 of a b-tree page header is its type. The compare stops the helper if the table's root
    // is an interior page or is not where expected, so no other bytes get overwritten.
    QCOMPARE(quint8(head.at(0)), quint8(0x0d)); // a leaf page of the table
    // Bytes 3 and 4 hold the cell count, big-endian: bytes 0x00 0x0c give 12 cells.
    const int cells = (quint8(head.at(3)) << 8) | quint8(head.at(4));
    // At least three cells are required so that halving changes the count and still leaves one: 3
    // becomes 1, and 12 becomes 6.
    QVERIFY(cells > 2);
    // The halved count is written back big-endian; 12 cells gives cells / 2 = 6, stored as bytes
    // 0x00 0x06.
    const char halved[2] = {char((cells / 2) >> 8), char((cells / 2) & 0xff)};
    QVERIFY(file.seek(header + 3));
    file.write(halved, 2);
    file.close();
    Database db(path, Database::Mode::ReadOnly);
    // quick_check returns the single string "ok" only for a sound file, so any other answer shows
    // the damage is visible to the engine.
    QVERIFY(db.scalar(QStringLiteral("PRAGMA quick_check")).toString() != QLatin1String("ok"));
}

// The option name is bound as a parameter, not pasted into the SQL text.
QString setting(Database& db, const char* option) {
    return db
        .scalar(QStringLiteral("SELECT Setting FROM Prog_Options WHERE Option = ?"),
                {QString::fromLatin1(option)})
        .toString();
}

// The expected box text for a missing collection, with CR LF line breaks, compared word for word.
const QString missingDatabaseText = QStringLiteral(
    "The database KR_VELOR.mdb could not be located in the installed application directory.\r\n"
    "Please locate this database file and move it to the application directory or reinstall the "
    "program.");
// FOLDER stands for the program's folder.
const QString missingWorkgroupText = QStringLiteral(
    "The database file KR_VELOR.mdw could not be located in the installed application "
    "directory.\r\nPlease locate this file and move it to the application directory. If it is "
    "lost, your collection in KR_VELOR.mdb is still there: make a new account file for it with "
    "this command and start the program again:\r\nFOLDER/ruviziz-tool init --account-only FOLDER");
} // namespace

// Every test ends with the shell destroyed, so the next test's TestProgramDir starts from files no
// connection holds.
class StartupTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt calls init before each test function and cleanup after it, so no GUI state outlives a
    // single test.
    void init() { m_gui = std::make_unique<GuiTestEnvironment>(); }
    void cleanup() { m_gui.reset(); }

    void aNormalStartCompactsOpensAndShowsTheMainWindow() {
        // The Card_Info count checked below matches the second value given to the directory.
        TestProgramDir dir({true, 50});
        RecordingShell shell;
        QVERIFY(shell.Main());
        QVERIFY(MessageBox::shown().isEmpty());
        // Exactly these two activity lines appear, in this order, on a clean start.
        QCOMPARE(shell.activities, QStringList({"Opening connection to database...",
                                                "Pre-loading database information..."}));
        QVERIFY(shell.mainWindow()->isVisible());
        QCOMPARE(shell.mainWindow()->windowTitle(), QStringLiteral("KR VELOR Database 0.9 BETA"));
        // Compaction leaves no target file behind once start-up has finished.
        QVERIFY(!QFile::exists(dir.compactTargetPath()));
        QCOMPARE(shell.state()
                     .database()
                     ->scalar(QStringLiteral("SELECT count(*) FROM Card_Info"))
                     .toInt(),
                 50);
        // A fresh folder's options turn both flags on, and the grid definitions give column 0 a
        // width of 220 and column 10 a width of 130.
        QVERIFY(shell.state().cardEntryView());
        QVERIFY(shell.state().manualRefresh());
        QCOMPARE(shell.state().columnWidth(0), 220);
        QCOMPARE(shell.state().columnWidth(10), 130);
    }

    // A collection of the previous version is kept, as it was, in the backups folder and then
    // gains the new tables; the copy is still a file of that version, cards and all.
    void anOlderCollectionIsBackedUpBeforeItsUpgrade() {
        TestProgramDir dir({true, 5});
        // Dropping the two newer tables and setting user_version to 2 makes the file look like one
        // written by the previous version.
        execute(dir.databasePath(), QStringLiteral("DROP TABLE Card_Wants; DROP TABLE "
                                                   "Value_History; PRAGMA user_version = 2;"));
        QString folder;
        // The folder is read on each pass; the value kept is from the last start, when the file is
        // already current.
        for (int start = 0; start < 2; ++start) { // the second start writes no further copy
            RecordingShell shell;
            QVERIFY(shell.Main());
            QVERIFY(MessageBox::shown().isEmpty());
            Database& db = *shell.state().database();
            // Each start must end with the current schema, including the first one, which
            // performed the upgrade.
            QCOMPARE(db.userVersion(), Schema::currentVersion);
            QVERIFY(db.tableExists(QStringLiteral("Card_Wants")));
            folder = CollectionBackup::automaticFolder(db);
        }
        // Exactly one copy exists, which proves the already-upgraded second start wrote none.
        const QStringList copies = QDir(folder).entryList(QDir::Files);
        QCOMPARE(copies.size(), 1);
        // The kept copy still has version 2, lacks Card_Wants and holds all 5 cards, so it was
        // taken before the upgrade changed anything.
        Database kept(QDir(folder).filePath(copies.first()), Database::Mode::ReadOnly);
        QCOMPARE(kept.userVersion(), 2);
        QVERIFY(!kept.tableExists(QStringLiteral("Card_Wants")));
        QCOMPARE(kept.scalar(QStringLiteral("SELECT count(*) FROM Card_Info")).toInt(), 5);
    }

    // With no room for the backup before the upgrade, start-up asks whether to upgrade without
    // one; No (the default) ends it and leaves the file as it was, Yes upgrades.
    void anUpgradeWithoutRoomForItsBackupAsksFirst_data() {
        QTest::addColumn<bool>("answerYes");
        QTest::newRow("no: the default") << false;
        QTest::newRow("yes") << true;
    }
    void anUpgradeWithoutRoomForItsBackupAsksFirst() {
        QFETCH(bool, answerYes);
        TestProgramDir dir({true, 5});
        execute(dir.databasePath(), QStringLiteral("DROP TABLE Card_Wants; DROP TABLE "
                                                   "Value_History; PRAGMA user_version = 2;"));
        // A free-space value of 0 leaves no room for the backup, which forces the question.
        CollectionBackup::simulateFreeSpace(0);
        // With no answer set, the box returns its default, which is No.
        if (answerYes)
            MessageBox::setNextAnswer(QMessageBox::Yes);
        bool started = false;
        {
            RecordingShell shell;
            started = shell.Main();
            if (started)
                QCOMPARE(shell.state().database()->userVersion(), Schema::currentVersion);
        }
        // The simulation is set back to -1 before any compare, so a failed check cannot leave zero
        // free space in place for later tests.
        CollectionBackup::simulateFreeSpace(-1);
        QCOMPARE(started, answerYes);
        QCOMPARE(MessageBox::shown().size(), 1);
        const MessageBox::Shown& question = MessageBox::shown().first();
        QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
        QVERIFY2(question.text.contains(QStringLiteral("Upgrade it now without a backup?")),
                 qPrintable(question.text));
        // Either no backups folder was created or it is empty; a partial copy would fail this
        // check.
        QVERIFY(!QFileInfo::exists(dir.file(QStringLiteral("backups"))) ||
                QDir(dir.file(QStringLiteral("backups"))).isEmpty());
        if (!answerYes) {
            Database db(dir.databasePath(), Database::Mode::ReadOnly);
            QCOMPARE(db.userVersion(), 2);
            QVERIFY(!db.tableExists(QStringLiteral("Card_Wants")));
            QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Card_Info")).toInt(), 5);
        }
    }

    void missingFilesEndStartUpWithTheirBox_data() {
        QTest::addColumn<bool>("removeDatabase");
        QTest::addColumn<bool>("removeWorkgroup");
        QTest::addColumn<QString>("text");
        QTest::newRow("database") << true << false << missingDatabaseText;
        // With both files gone, only the collection's box appears, so it is checked first and
        // start-up stops there.
        QTest::newRow("both: only the database box") << true << true << missingDatabaseText;
        QTest::newRow("workgroup") << false << true << missingWorkgroupText;
    }
    void missingFilesEndStartUpWithTheirBox() {
        QFETCH(bool, removeDatabase);
        QFETCH(bool, removeWorkgroup);
        QFETCH(QString, text);
        TestProgramDir dir;
        if (removeDatabase)
            QFile::remove(dir.databasePath());
        if (removeWorkgroup)
            QFile::remove(dir.workgroupPath());
        const QStringList before = listing(dir.path());
        RecordingShell shell;
        QVERIFY(!shell.Main());
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown().first().title, QStringLiteral("File Not Found"));
        // The workgroup text names the real program folder where FOLDER stands, in both places it
        // appears.
        QCOMPARE(MessageBox::shown().first().text,
                 QString(text).replace(QStringLiteral("FOLDER"), dir.path()));
        QCOMPARE(MessageBox::shown().first().icon, MessageBox::Icon::Exclamation);
        // A failed start must leave the folder's files exactly as they were.
        QCOMPARE(listing(dir.path()), before);
        QVERIFY(!shell.mainWindow());
    }

    // The command the box names for a lost account file, run as given, lets the program start
    // on the collection as it was.
    void theCommandNamedForALostAccountFileMendsIt() {
        TestProgramDir dir({true, 5});
        QVERIFY(QFile::remove(dir.workgroupPath()));
        {
            RecordingShell shell;
            QVERIFY(!shell.Main());
        }
        QCOMPARE(MessageBox::shown().size(), 1);
        // The command is the text after the last CR LF, split on spaces into the tool path and its
        // arguments.
        QStringList command =
            MessageBox::shown().first().text.section(ErrorText::crlf(), -1).split(u' ');
        QCOMPARE(command.takeFirst(), dir.file(QStringLiteral("ruviziz-tool")));
        QCOMPARE(command, QStringList({"init", "--account-only", dir.path()}));
        // The command is run with the tool that was built, not an installed one; a nonzero exit
        // shows the tool's own output.
        const ToolRun run = runTool(command); // the built tool in place of the installed one
        QVERIFY2(run.exitCode == 0, qPrintable(run.output()));

        // The boxes from the failed start are cleared, so the check below counts only the second
        // start's boxes.
        MessageBox::clearShown();
        RecordingShell shell;
        QVERIFY(shell.Main());
        QVERIFY(MessageBox::shown().isEmpty());
        QCOMPARE(shell.state()
                     .database()
                     ->scalar(QStringLiteral("SELECT count(*) FROM Card_Info"))
                     .toInt(),
                 5);
    }

    void missingOptionRowsAreAddedAndExistingOnesKept_data() {
        QTest::addColumn<QString>("prepare");
        QTest::addColumn<QStringList>("expected"); // CardEntryView, ManualRefresh, Sorting
        // Without the table, all three rows are created with their defaults: 1, 1 and 0.
        QTest::newRow("no table") << "DROP TABLE Prog_Options" << QStringList{"1", "1", "0"};
        // Only the Sorting row survives, set to 3. The two missing rows come back with defaults,
        // and the 3 is kept rather than reset to 0.
        QTest::newRow("some rows") << "DELETE FROM Prog_Options WHERE Option <> 'Sorting'; "
                                      "UPDATE Prog_Options SET Setting = '3'"
                                   << QStringList{"1", "1", "3"};
        // All three rows set to 0 stay at 0, which shows that existing rows are never overwritten.
        QTest::newRow("settings kept")
            << "UPDATE Prog_Options SET Setting = '0'" << QStringList{"0", "0", "0"};
    }
    void missingOptionRowsAreAddedAndExistingOnesKept() {
        QFETCH(QString, prepare);
        QFETCH(QStringList, expected);
        TestProgramDir dir;
        execute(dir.databasePath(), prepare);
        RecordingShell shell;
        QVERIFY(shell.Main());
        QVERIFY(MessageBox::shown().isEmpty());
        Database& db = *shell.state().database();
        // Each case ends with exactly three rows, so missing rows are added once and none are
        // duplicated.
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Prog_Options")).toInt(), 3);
        QCOMPARE(QStringList({setting(db, "CardEntryView"), setting(db, "ManualRefresh"),
                              setting(db, "Sorting")}),
                 expected);
        // The flags in memory follow the stored settings: "1" means on, anything else off.
        QCOMPARE(shell.state().cardEntryView(), expected.at(0) == QLatin1String("1"));
        QCOMPARE(shell.state().manualRefresh(), expected.at(1) == QLatin1String("1"));
    }

    void aLeftOverCompactionFileIsRemovedAndTheCollectionKept() {
        TestProgramDir dir({true, 30});
        {
            // A leftover target from an interrupted compaction, holding a table of its own so it
            // is a real database file.
            Database stale(dir.compactTargetPath(), Database::Mode::Create);
            stale.exec(QStringLiteral("CREATE TABLE Leftover (x)"));
        }
        RecordingShell shell;
        QVERIFY(shell.Main());
        QVERIFY(MessageBox::shown().isEmpty());
        // The leftover is removed and all 30 cards remain, so the stale file was never taken for
        // the collection.
        QVERIFY(!QFile::exists(dir.compactTargetPath()));
        QCOMPARE(shell.state()
                     .database()
                     ->scalar(QStringLiteral("SELECT count(*) FROM Card_Info"))
                     .toInt(),
                 30);
    }

    void aHeldDatabaseIsRetriedABoundedNumberOfTimes() {
        TestProgramDir dir({true, 10});
        Database other(dir.databasePath(), Database::Mode::ReadWrite);
        // An exclusive transaction on a second connection holds the file, and every open attempt
        // during start-up sees it as busy.
        other.exec(QStringLiteral("BEGIN EXCLUSIVE"));
        RecordingShell shell;
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!shell.Main());
        // The 30-second bound shows the retries end instead of waiting for the lock to clear.
        QVERIFY(timer.elapsed() < 30000);
        // RecordingShell counts the pauses, so two pauses mean three open attempts.
        QCOMPARE(shell.pauses, 2); // three tries, two pauses between them
        QCOMPARE(MessageBox::shown().size(), 1);
        const MessageBox::Shown box = MessageBox::shown().first();
        QCOMPARE(box.title, QStringLiteral("DB Open Error"));
        QVERIFY(box.text.startsWith(QStringLiteral("Unable to open database.  Reason: \r\n\r\n")));
        QVERIFY(box.text.contains(QLatin1String("in use")));
        QVERIFY(box.text.endsWith(QStringLiteral("\r\nmodMain::Main")));
        // The lock is released only after the checks. With it gone, the missing compaction target
        // shows that no compaction began while the file was held.
        other.exec(QStringLiteral("ROLLBACK"));
        QVERIFY(!QFile::exists(dir.compactTargetPath()));
    }

    void aSecondCopyOfTheProgramCannotStart() {
        TestProgramDir dir({true, 10});
        RecordingShell first;
        // The first shell keeps its connection open for the rest of the test, and that is what the
        // second one runs into.
        QVERIFY(first.Main());
        RecordingShell second;
        QVERIFY(!second.Main());
        QCOMPARE(MessageBox::shown().size(), 1);
        QVERIFY(MessageBox::shown().first().text.contains(QLatin1String("in use")));
        // The first copy's collection is intact and still usable.
        first.state().database()->exec(QStringLiteral("UPDATE Card_Info SET Owned_1 = 2"));
        QCOMPARE(first.state()
                     .database()
                     ->scalar(QStringLiteral("SELECT count(*) FROM Card_Info"))
                     .toInt(),
                 10);
    }

    void aWrongAccountPasswordEndsStartUp() {
        TestProgramDir dir;
        {
            // The wrong value is written under the account setting key in the folder's ini file;
            // the QSettings object is destroyed at the end of the block, before start-up reads the
            // file.
            QSettings settings(dir.file(QStringLiteral("ruviziz.ini")), QSettings::IniFormat);
            settings.setValue(AccountSettings::settingKey(), QStringLiteral("not the password"));
        }
        RecordingShell shell;
        QVERIFY(!shell.Main());
        QCOMPARE(MessageBox::shown().size(), 1);
        const MessageBox::Shown box = MessageBox::shown().first();
        QCOMPARE(box.title, QStringLiteral("DB Open Error"));
        // The box must not repeat the stored value, and it must not contain the string checked on
        // the next line either.
        QVERIFY(!box.text.contains(QLatin1String("not the password")));
        QVERIFY(!box.text.contains(QLatin1String("pk7mw")));
    }

    void aFileThatIsNotADatabaseIsReportedAndLeftAlone() {
        TestProgramDir dir;
        QFile file(dir.databasePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // 8192 bytes of one repeated value contain no database header, so the engine cannot read
        // the file as a database.
        file.write(QByteArray(8192, '\x5a'));
        file.close();
        RecordingShell shell;
        QVERIFY(!shell.Main());
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown().first().title, QStringLiteral("DB Open Error"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file is compared byte for byte after the failed start, so it was neither truncated
        // nor rewritten.
        QCOMPARE(file.readAll(), QByteArray(8192, '\x5a'));
        QVERIFY(!QFile::exists(dir.compactTargetPath()));
    }

    // Failures while the options are prepared and read are reported, and start-up goes on.
    void optionFailuresAreReportedAndStartUpGoesOn() {
        TestProgramDir dir;
        // Replacing the table with a one-row view means adding the missing option rows fails. That
        // gives the first box; the second comes from reading the options.
        execute(dir.databasePath(),
                QStringLiteral("DROP TABLE Prog_Options; CREATE VIEW Prog_Options AS "
                               "SELECT 'CardEntryView' AS Option, '0' AS Setting"));
        RecordingShell shell;
        QVERIFY(shell.Main());
        QCOMPARE(MessageBox::shown().size(), 2);
        const MessageBox::Shown create = MessageBox::shown().at(0);
        QCOMPARE(create.title, QStringLiteral("RUVIZIZ"));
        QCOMPARE(create.icon, MessageBox::Icon::None);
        // The first box uses no icon, starts with "ERR: " and names its location on the last line.
        QVERIFY(create.text.startsWith(QStringLiteral("ERR: ")));
        QVERIFY(create.text.endsWith(QStringLiteral("\r\nfrmUpdate::cmdUpdate_Click")));
        QVERIFY(
            MessageBox::shown().at(1).text.contains(QLatin1String(" MODULE.LoadProgOptions\r\n")));
        // Both flags end up off, yet the main window is still shown.
        QVERIFY(!shell.state().cardEntryView());
        QVERIFY(!shell.state().manualRefresh());
        QVERIFY(shell.mainWindow()->isVisible());
    }

    // A file the program cannot trust is refused before anything in it changes: not
    // compacted, not given an options table, not opened.
    void anUntrustedFileIsRefusedUnchanged_data() {
        QTest::addColumn<int>("damage");
        QTest::addColumn<QString>("text");
        QTest::newRow("newer program") << 0 << "newer version";
        QTest::newRow("zero length") << 1 << "is not a RUVIZIZ collection";
        QTest::newRow("no card table") << 2 << "Card_Info";
        QTest::newRow("damaged page") << 3 << "is damaged";
        QTest::newRow("a column missing") << 4 << "Card_Info.Notes";
    }
    void anUntrustedFileIsRefusedUnchanged() {
        QFETCH(int, damage);
        QFETCH(QString, text);
        TestProgramDir dir({true, 10});
        switch (damage) {
        case 0:
            // A user_version of 99 is above the current schema, so the file looks like one from a
            // newer program.
            execute(dir.databasePath(), QStringLiteral("PRAGMA user_version = 99"));
            break;
        case 1:
            // An empty file: the box names it as not a collection of this program.
            QVERIFY(QFile::resize(dir.databasePath(), 0));
            break;
        case 2:
            execute(dir.databasePath(), QStringLiteral("DROP TABLE Card_Info"));
            break;
        case 3:
            damageCardPage(dir.databasePath());
            break;
        case 4:
            // Dropping a single column leaves the table in place, so the check has to look at
            // columns, not just tables.
            execute(dir.databasePath(), QStringLiteral("ALTER TABLE Card_Info DROP COLUMN Notes"));
            break;
        }
        // The digest is taken after the damage and compared after the failed start, so any write
        // by start-up would change it.
        const QByteArray before = fileDigest(dir.databasePath());
        RecordingShell shell;
        QVERIFY(!shell.Main());
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown().first().title, QStringLiteral("DB Open Error"));
        QVERIFY2(MessageBox::shown().first().text.contains(text),
                 qPrintable(MessageBox::shown().first().text));
        QCOMPARE(fileDigest(dir.databasePath()), before);
        QVERIFY(!QFile::exists(dir.compactTargetPath()));
        QVERIFY(!shell.mainWindow());
    }

    // A write-protected collection would be compacted and then refuse every change: it is
    // refused first, as a read-only folder is.
    void aWriteProtectedCollectionIsRefusedBeforeCompaction() {
        TestProgramDir dir({true, 10});
        // Read permission only, for owner and group: the file cannot be opened for writing.
        QFile::setPermissions(dir.databasePath(), QFile::ReadOwner | QFile::ReadGroup);
        const QByteArray before = fileDigest(dir.databasePath());
        RecordingShell shell;
        QVERIFY(!shell.Main());
        QCOMPARE(MessageBox::shown().size(), 1);
        QVERIFY2(MessageBox::shown().first().text.contains(QStringLiteral("write-protected")),
                 qPrintable(MessageBox::shown().first().text));
        QCOMPARE(fileDigest(dir.databasePath()), before);
        // The permissions are left as they were; start-up does not make the file writable again.
        QCOMPARE(QFile::permissions(dir.databasePath()) & QFile::WriteOwner, QFile::Permissions());
    }

    // A journal of another file is never played back into the collection unchecked.
    void aForeignJournalIsMovedAsideAndTheCollectionKept() {
        TestProgramDir dir({true, 20});
        QTemporaryDir other;
        const QString otherPath = other.filePath(QStringLiteral("other.db"));
        {
            Database db(otherPath, Database::Mode::Create);
            // 300 rows of 200-byte random blobs fill many pages, so the update below leaves a
            // journal with a lot of content.
            db.exec(QStringLiteral("CREATE TABLE t (x); WITH RECURSIVE n(i) AS (SELECT 1 UNION "
                                   "ALL SELECT i + 1 FROM n WHERE i < 300) INSERT INTO t SELECT "
                                   "randomblob(200) FROM n"));
        }
        // The journal comes from an update on the other file, not on the collection.
        const CrashedChange foreign =
            CrashedChange::of(otherPath, QStringLiteral("UPDATE t SET x = randomblob(201)"));
        // Under the collection's name with the "-journal" suffix, SQLite would treat this journal
        // as one to roll back into the collection.
        CrashedChange::write(dir.databasePath() + QStringLiteral("-journal"), foreign.journal);
        const QByteArray before = fileDigest(dir.databasePath());
        RecordingShell shell;
        QVERIFY(!shell.Main());
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown().first().title, QStringLiteral("DB Open Error"));
        QVERIFY2(MessageBox::shown().first().text.contains(QStringLiteral("put back")),
                 qPrintable(MessageBox::shown().first().text));
        // The collection's bytes are unchanged, so none of the other file's pages were written
        // into it.
        QCOMPARE(fileDigest(dir.databasePath()), before);
        // The next start finds the journal aside and opens the collection as it was.
        RecordingShell again;
        MessageBox::clearShown();
        QVERIFY(again.Main());
        QCOMPARE(again.state()
                     .database()
                     ->scalar(QStringLiteral("SELECT count(*) FROM Card_Info"))
                     .toInt(),
                 20);
    }

    void temporaryFilesOfACutShortBackupAreRemoved() {
        TestProgramDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("backups/.ruviziz-new-abc123"));
        // Each file gets short content and a modification time set ageSeconds in the past; a
        // negative age places the time in the future.
        const auto make = [](const QString& path, qint64 ageSeconds) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("partial");
            file.flush();
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                                     QFileDevice::FileModificationTime));
        };
        // Names with these temporary prefixes, left an hour ago, are expected to be removed.
        make(dir.file(QStringLiteral(".ruviziz-backup-x1y2z3.mdb")), 3600);
        make(dir.file(QStringLiteral(".ruviziz-restore.mdb")), 3600);
        make(dir.file(QStringLiteral("backups/.ruviziz-new-abc123/KR_VELOR.mdb")), 3600);
        QDir(dir.path()).mkpath(QStringLiteral("pictures"));
        make(dir.file(QStringLiteral("pictures/.ruviziz-picture-a1b2c3")), 3600);
        // The same age without a temporary prefix: a picture the user keeps must survive.
        make(dir.file(QStringLiteral("pictures/Kept_Card.png")), 3600);
        // The folder, too, was left an hour ago: written just now, it could share the start's
        // millisecond and count as another program's folder in the making.
        const QByteArray folder =
            QFile::encodeName(dir.file(QStringLiteral("backups/.ruviziz-new-abc123")));
        // QFile can only set times on a file it opens, so the folders' access and modification
        // times are set with utimes to an hour ago, in whole seconds.
        const struct timeval hourAgo[2] = {{std::time(nullptr) - 3600, 0},
                                           {std::time(nullptr) - 3600, 0}};
        QCOMPARE(::utimes(folder.constData(), hourAgo), 0);
        // A backup archive unpacked for a restore that was cut short.
        QDir(dir.path()).mkpath(QStringLiteral(".ruviziz-unpack-q1w2e3/pictures"));
        QCOMPARE(
            ::utimes(
                QFile::encodeName(dir.file(QStringLiteral(".ruviziz-unpack-q1w2e3"))).constData(),
                hourAgo),
            0);
        // One still being written by another program is left alone.
        make(dir.file(QStringLiteral(".ruviziz-backup-newer.mdb")), -3600);
        // An old file without the temporary prefix belongs to the user and is kept.
        make(dir.file(QStringLiteral("my-own-notes.mdb")), 3600);
        RecordingShell shell;
        QVERIFY(shell.Main());
        QVERIFY(!QFile::exists(dir.file(QStringLiteral(".ruviziz-backup-x1y2z3.mdb"))));
        QVERIFY(!QFile::exists(dir.file(QStringLiteral(".ruviziz-restore.mdb"))));
        QVERIFY(!QFile::exists(dir.file(QStringLiteral("backups/.ruviziz-new-abc123"))));
        QVERIFY(!QFile::exists(dir.file(QStringLiteral("pictures/.ruviziz-picture-a1b2c3"))));
        QVERIFY(!QFile::exists(dir.file(QStringLiteral(".ruviziz-unpack-q1w2e3"))));
        QVERIFY(QFile::exists(dir.file(QStringLiteral("pictures/Kept_Card.png"))));
        QVERIFY(QFile::exists(dir.file(QStringLiteral(".ruviziz-backup-newer.mdb"))));
        QVERIFY(QFile::exists(dir.file(QStringLiteral("my-own-notes.mdb"))));
    }

    void aReportTableLeftByAKilledProgramIsDropped() {
        TestProgramDir dir({true, 10});
        // A ReportTemp table left in the file must be dropped during start-up, without any box.
        execute(dir.databasePath(), QStringLiteral("CREATE TABLE ReportTemp (Card_Name TEXT)"));
        RecordingShell shell;
        QVERIFY(shell.Main());
        QVERIFY(MessageBox::shown().isEmpty());
        QVERIFY(!shell.state().database()->tableExists(QStringLiteral("ReportTemp")));
    }

    // The connection the program works through has a page cache for the collection.
    void theProgramsConnectionHasACacheForTheCollection() {
        TestProgramDir dir({true, 10});
        RecordingShell shell;
        QVERIFY(shell.Main());
        // A negative cache_size in SQLite is a size in kibibytes, so the value must be exactly the
        // negated constant.
        QCOMPARE(shell.state().database()->scalar(QStringLiteral("PRAGMA cache_size")).toInt(),
                 -PageCache::collectionKibibytes);
    }

    // A width row that is missing is reported; start-up goes on with zero widths.
    void noWidthRowIsReportedAndStartUpGoesOn() {
        TestProgramDir dir;
        // Setting Field_1 to a value no width row uses leaves the width lookup with no row to
        // read.
        execute(dir.databasePath(), QStringLiteral("UPDATE Field_Definitions SET Field_1 = 88888"));
        RecordingShell shell;
        QVERIFY(shell.Main());
        QCOMPARE(MessageBox::shown().size(), 1);
        QVERIFY(MessageBox::shown().first().text.startsWith(
            QStringLiteral("Error: 3021\r\nLocation: RUVIZIZ MODULE.LoadGridDefs\r\n")));
        QCOMPARE(MessageBox::shown().first().title, QStringLiteral("RUVIZIZ"));
        // With no row found, column 0's width is 0 and start-up carries on to show the window.
        QCOMPARE(shell.state().columnWidth(0), 0);
        QVERIFY(shell.mainWindow()->isVisible());
    }

    void exitReleasesTheDatabase() {
        TestProgramDir dir({true, 5});
        RecordingShell shell;
        QVERIFY(shell.Main());
        // Closing the main window must drop the program's database connection.
        shell.mainWindow()->close();
        QVERIFY(!shell.state().database());
        // The lock went with it: another program can now open and change the file.
        execute(dir.databasePath(), QStringLiteral("DELETE FROM Card_Info"));
    }

private:
    // Made in init and reset in cleanup, so each test function gets its own environment.
    std::unique_ptr<GuiTestEnvironment> m_gui;
};

// A full application object, not the GUI-less one, because these tests show and close windows.
QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
