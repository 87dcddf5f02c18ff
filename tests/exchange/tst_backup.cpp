// Backing up the collection: a consistent, checked copy while the program holds it, written
// whole over an older file, and never onto the collection's own files.
#include "collection/CollectionBackup.h"
#include "collection/CollectionRestore.h"
#include "data/AppError.h"
#include "data/CollectionFiles.h"
#include "data/Database.h"
#include "mainwindow/mdiMain.h"
#include "shell/FileDialog.h"
#include "shell/MessageBox.h"
#include "support/FileDigest.h"
#include "support/RunningProgram.h"

#include <QAction>
#include <QDir>
#include <QStatusBar>
#include <QTest>

namespace {
QString programFolder(RunningProgram& program) {
    return QFileInfo(program.db().path()).absolutePath();
}
} // namespace

class BackupTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The program holds the collection exclusively; the menu command still makes a complete,
    // valid copy, replacing an older backup of the same name whole.
    void theMenuBacksUpTheHeldCollection() {
        RunningProgram program;
        QVERIFY(program.started());
        program.db().exec(QStringLiteral("INSERT INTO Card_Info (Card_Name, Notes) VALUES (?, ?)"),
                          {QStringLiteral("Ember Court's Vow"), QStringLiteral("a, \"b\"\nc")});
        const QString target = QDir(programFolder(program)).filePath(QStringLiteral("old.mdb"));
        {
            QFile old(target);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("an older backup");
        }
        FileDialog::setNextFileName(target);
        program.window()->action(QStringLiteral("mnuFileBackUp"))->trigger();
        QVERIFY(MessageBox::shown().isEmpty());
        QVERIFY(program.window()->statusBar()->currentMessage().startsWith(
            QStringLiteral("Backed up ")));
        Database copy(target, Database::Mode::ReadOnly);
        QCOMPARE(copy.scalar(QStringLiteral("PRAGMA integrity_check")).toString(),
                 QStringLiteral("ok"));
        for (const QString& table : {QStringLiteral("Card_Info"), QStringLiteral("Card_Set"),
                                     QStringLiteral("CI_Skills")}) {
            const QString count = QStringLiteral("SELECT count(*) FROM ") + table;
            QCOMPARE(copy.scalar(count).toInt(), program.db().scalar(count).toInt());
        }
        QCOMPARE(copy.scalar(QStringLiteral("SELECT Notes FROM Card_Info WHERE Card_Name = ?"),
                             {QStringLiteral("Ember Court's Vow")})
                     .toString(),
                 QStringLiteral("a, \"b\"\nc"));
        const QStringList leftovers =
            QDir(programFolder(program))
                .entryList({QStringLiteral(".ruviziz-backup-*")}, QDir::Files | QDir::Hidden);
        QVERIFY2(leftovers.isEmpty(), qPrintable(leftovers.join(' ')));
    }

    // A name typed without a suffix gets ".mdb", so that restoring another file (which offers
    // *.mdb files) shows it; a name with its own suffix is kept.
    void aNameWithoutSuffixGetsMdb_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("no suffix") << "backup1"
                                   << "backup1.mdb";
        QTest::newRow("own suffix") << "backup1.bak"
                                    << "backup1.bak";
    }
    void aNameWithoutSuffixGetsMdb() {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        RunningProgram program;
        QVERIFY(program.started());
        const QDir folder(programFolder(program));
        FileDialog::setNextFileName(folder.filePath(typed));
        program.window()->action(QStringLiteral("mnuFileBackUp"))->trigger();
        QVERIFY(MessageBox::shown().isEmpty());
        QVERIFY(QFileInfo::exists(folder.filePath(written)));
        if (typed != written)
            QVERIFY(!QFileInfo::exists(folder.filePath(typed)));
        QVERIFY2(program.window()->statusBar()->currentMessage().endsWith(
                     QDir::toNativeSeparators(folder.filePath(written))),
                 qPrintable(program.window()->statusBar()->currentMessage()));
    }

    // Before a change that rewrites many cards a backup is kept; the newest ten stay.
    void automaticBackupsKeepTheNewestTen() {
        RunningProgram program;
        QVERIFY(program.started());
        QStringList written;
        for (int i = 0; i < 12; ++i)
            written << QFileInfo(CollectionBackup::automatic(program.db())).fileName();
        const QDir folder(CollectionBackup::automaticFolder(program.db()));
        const QStringList kept = folder.entryList(QDir::Files, QDir::Name);
        QCOMPARE(kept, written.mid(2));
        Database newest(folder.filePath(kept.last()), Database::Mode::ReadOnly);
        QCOMPARE(newest.scalar(QStringLiteral("PRAGMA integrity_check")).toString(),
                 QStringLiteral("ok"));
    }

    // The copy a restore keeps of the collection it replaces is never rotated away by the
    // automatic backups that follow; the restore's list shows it among them, by time.
    void aRestoresKeptCopySurvivesTheRotation() {
        RunningProgram program;
        QVERIFY(program.started());
        Database& db = program.db();
        const QString chosen = QDir(QFileInfo(db.path()).absolutePath()).filePath("chosen.mdb");
        CollectionBackup::write(db, chosen, CollectionFiles(QFileInfo(db.path()).absolutePath()));
        const CollectionRestore::Prepared prepared = CollectionRestore::prepare(db, chosen);
        CollectionRestore::discard(prepared);
        QVERIFY(QFileInfo(prepared.keptBackup).fileName().startsWith("RUVIZIZ kept "));
        for (int i = 0; i < CollectionBackup::automaticKept + 2; ++i)
            CollectionBackup::automatic(db);
        QVERIFY(QFileInfo::exists(prepared.keptBackup));
        const QList<CollectionRestore::Backup> listed = CollectionRestore::automaticBackups(db);
        QCOMPARE(listed.size(), CollectionBackup::automaticKept + 1);
        QCOMPARE(listed.last().file, prepared.keptBackup);
    }

    // An automatic backup needs the collection's size and a margin free on the disk; with less,
    // nothing is written and the error says so by its own number, for the caller to ask.
    void anAutomaticBackupNeedsRoomOnTheDisk_data() {
        QTest::addColumn<qint64>("beyondNeeded"); // free space minus size and margin
        QTest::addColumn<bool>("written");
        QTest::newRow("one byte short") << qint64(-1) << false;
        QTest::newRow("nothing free") << qint64(-1) - CollectionBackup::spaceMargin << false;
        QTest::newRow("just enough") << qint64(0) << true;
    }
    void anAutomaticBackupNeedsRoomOnTheDisk() {
        QFETCH(qint64, beyondNeeded);
        QFETCH(bool, written);
        RunningProgram program;
        QVERIFY(program.started());
        const qint64 size = QFileInfo(program.db().path()).size();
        CollectionBackup::simulateFreeSpace(
            std::max<qint64>(0, size + CollectionBackup::spaceMargin + beyondNeeded));
        QString error;
        try {
            CollectionBackup::automatic(program.db());
        } catch (const AppError& failure) {
            QVERIFY(CollectionBackup::isNoRoomForBackup(failure));
            error = failure.description();
        }
        CollectionBackup::simulateFreeSpace(-1);
        QCOMPARE(error.isEmpty(), written);
        if (!written)
            QVERIFY2(error.startsWith(QStringLiteral("There is not enough free space on the disk "
                                                     "for an automatic backup")),
                     qPrintable(error));
        const QDir folder(CollectionBackup::automaticFolder(program.db()));
        QCOMPARE(folder.entryList(QDir::Files).size(), written ? 1 : 0);
    }

    void theCollectionsOwnFilesAreRefused_data() {
        QTest::addColumn<QString>("target");
        QTest::newRow("database") << "KR_VELOR.mdb";
        QTest::newRow("account file") << "KR_VELOR.mdw";
        QTest::newRow("dot path") << "./KR_VELOR.mdb";
    }
    void theCollectionsOwnFilesAreRefused() {
        QFETCH(QString, target);
        RunningProgram program;
        QVERIFY(program.started());
        const QString folder = programFolder(program);
        const QByteArray account =
            fileDigest(QDir(folder).filePath(QStringLiteral("KR_VELOR.mdw")));
        try {
            CollectionBackup::write(program.db(), QDir(folder).filePath(target),
                                    CollectionFiles(folder));
            QFAIL("the collection's own file must be refused");
        } catch (const AppError& error) {
            QVERIFY(error.description().contains(QLatin1String("one of the files of your")));
        }
        QCOMPARE(fileDigest(QDir(folder).filePath(QStringLiteral("KR_VELOR.mdw"))), account);
        QCOMPARE(program.db().scalar(QStringLiteral("PRAGMA quick_check")).toString(),
                 QStringLiteral("ok"));
    }
};

QTEST_MAIN(BackupTest)
#include "tst_backup.moc"
