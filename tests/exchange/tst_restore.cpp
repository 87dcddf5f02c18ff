// Restoring a backup: only a sound collection this program can read may replace the collection;
// the collection in use is kept as a backup first and the program goes on with the restored one.
#include "cardlist/frmCardList.h"
#include "collection/CollectionBackup.h"
#include "collection/CollectionRestore.h"
#include "data/AppError.h"
#include "data/CollectionFiles.h"
#include "data/Database.h"
#include "exchange/frmRestore.h"
#include "mainwindow/mdiMain.h"
#include "shell/FileDialog.h"
#include "shell/MessageBox.h"
#include "shell/ModalDialog.h"
#include "support/CardFixture.h"
#include "support/FileDigest.h"
#include "support/RunningProgram.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {
// The folder of the running collection; backups and candidate files are written next to it.
QString folderOf(Database& db) {
    return QFileInfo(db.path()).absolutePath();
}

// Sorted by name, so comparisons do not depend on the order rows are stored in.
QStringList cardNames(Database& db) {
    return db.texts(QStringLiteral("SELECT Card_Name FROM Card_Info ORDER BY Card_Name"));
}

// Chooses "Other File..." in the restore window and names the file.
void chooseOtherFile(const QString& file) {
    // Gives file to the next file dialog and answers the restore window by clicking cmdBrowse; the
    // window's result after that click is what its caller reads.
    FileDialog::setNextFileName(file);
    ModalDialog::setHandler([](QDialog& dialog) {
        dialog.findChild<QPushButton*>(QStringLiteral("cmdBrowse"))->click();
        return dialog.result();
    });
}
} // namespace

class RestoreTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aBackupComesBackAndTheCurrentCollectionIsKept() {
        RunningProgram program;
        QVERIFY(program.started());
        CardFixture::clearCards(program.db());
        // An apostrophe and a non-ASCII letter in the names check that the backup brings both back
        // as they were.
        CardFixture::addAll(program.db(),
                            {{"Ember Court's Vow", "Event"}, {"L'\u00cele Noire", "Event"}});
        const QString backup = QDir(folderOf(program.db())).filePath(QStringLiteral("mine.mdb"));
        // The backup holds these two cards. The collection is then cut to one different card, so a
        // restore can be told apart from no restore.
        CollectionBackup::write(program.db(), backup, CollectionFiles(folderOf(program.db())));
        program.db().exec(QStringLiteral("DELETE FROM Card_Info"));
        CardFixture::add(program.db(), {"Added Later", "Event"});
        frmCardList* list = program.openCardList();
        QCOMPARE(list->rowCount(), 1);

        chooseOtherFile(backup);
        // Yes answers the question asking to replace the collection; it is the only message box
        // expected.
        MessageBox::setNextAnswer(QMessageBox::Yes);
        program.window()->action(QStringLiteral("mnuFileRestore"))->trigger();

        QCOMPARE(MessageBox::shown().size(), 1);
        // The question names the backup's card count, 2, not the current collection's 1.
        QVERIFY(MessageBox::shown().first().text.contains(QStringLiteral("(2 cards)")));
        QCOMPARE(cardNames(program.db()), QStringList({"Ember Court's Vow", "L'\u00cele Noire"}));
        // The list shows the restored collection at once.
        QCOMPARE(list->rowCount(), 2);
        // The collection before the restore is the newest automatic backup.
        const QList<CollectionRestore::Backup> kept =
            CollectionRestore::automaticBackups(program.db());
        // Newest first: the first automatic backup holds the one card, Added Later, that was in
        // use just before the restore.
        QVERIFY(!kept.isEmpty());
        QCOMPARE(kept.first().cards, 1);
        // The restored collection is the program's own: it is written and read as before.
        CardFixture::add(program.db(), {"After Restore", "Event"});
        // After a restart, 3 cards: the 2 restored plus After Restore, showing that the restored
        // file took the collection's place.
        QVERIFY(program.restart());
        QCOMPARE(cardNames(program.db()).size(), 3);
    }

    void whatIsNotACollectionIsRefusedAndNothingChanges_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("sql");
        // Each row gives either raw content (an empty array means an empty file) or one SQL
        // statement that decides how the candidate is built.
        QTest::newRow("text file") << QByteArray("Card_Name,Type\nA,Event\n") << QString();
        QTest::newRow("empty file") << QByteArray() << QString();
        QTest::newRow("other database") << QByteArray() << "CREATE TABLE Recipes (Name TEXT)";
        QTest::newRow("newer version")
            << QByteArray() << "PRAGMA user_version = 999"; // applied to a copy of a collection
        QTest::newRow("a table without one of its columns")
            << QByteArray() << "ALTER TABLE Card_Info DROP COLUMN Notes";
    }
    void whatIsNotACollectionIsRefusedAndNothingChanges() {
        QFETCH(QByteArray, content);
        QFETCH(QString, sql);
        RunningProgram program;
        QVERIFY(program.started());
        Database& db = program.db();
        const QString folder = folderOf(db);
        const QString file = QDir(folder).filePath(QStringLiteral("candidate.mdb"));
        if (sql.startsWith(QLatin1String("PRAGMA")) || sql.startsWith(QLatin1String("ALTER"))) {
            CollectionBackup::write(db, file, CollectionFiles(folder));
            Database(file, Database::Mode::ReadWrite).exec(sql);
        } else if (!sql.isEmpty()) {
            Database(file, Database::Mode::Create).exec(sql);
        } else {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(content);
        }
        const QStringList before = cardNames(db);
        // The check alone already refuses the file; the menu path below must refuse it the same
        // way.
        QVERIFY_THROWS_EXCEPTION(AppError, CollectionRestore::verify(file));

        chooseOtherFile(file);
        program.window()->action(QStringLiteral("mnuFileRestore"))->trigger();
        // Exactly one message box, the refusal: the program never gets as far as asking to replace
        // the collection.
        QCOMPARE(MessageBox::shown().size(), 1);
        const QString text = MessageBox::shown().first().text;
        QVERIFY2(text.contains(QStringLiteral("cannot replace your collection")) &&
                     text.contains(QStringLiteral("Nothing has been changed")),
                 qPrintable(text));
        // Only the dropped column row checks that the missing column is named in the message.
        if (sql.startsWith(QLatin1String("ALTER")))
            QVERIFY2(text.contains(QStringLiteral("column(s) Card_Info.Notes are missing")),
                     qPrintable(text));
        QCOMPARE(cardNames(db), before);
        // Refused before anything was written: not even the automatic backup.
        QVERIFY(CollectionRestore::automaticBackups(db).isEmpty());
    }

    // The oldest of ten automatic backups can be chosen like any other.
    void theOldestOfTenAutomaticBackupsCanBeRestored() {
        RunningProgram program;
        QVERIFY(program.started());
        Database& db = program.db();
        CardFixture::clearCards(db);
        CardFixture::add(db, {"Oldest Only", "Event"});
        // The first automatic backup is the only one that holds a card.
        CollectionBackup::automatic(db);
        // Emptying the collection makes every later backup hold no cards, so the oldest one can be
        // told apart by its count.
        db.exec(QStringLiteral("DELETE FROM Card_Info"));
        // n starts at 1, so together with the call above there are exactly automaticKept backups,
        // none of them rotated out.
        for (int n = 1; n < CollectionBackup::automaticKept; ++n)
            CollectionBackup::automatic(db);
        const QList<CollectionRestore::Backup> backups = CollectionRestore::automaticBackups(db);
        QCOMPARE(backups.size(), CollectionBackup::automaticKept);
        // The list runs newest first, so its last entry is the oldest backup, the one with the
        // card.
        QCOMPARE(backups.last().cards, 1);

        ModalDialog::setHandler([](QDialog& dialog) {
            auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("lstBackups"));
            // Selects the bottom entry, the oldest backup, before accepting the window.
            list->setCurrentItem(list->topLevelItem(list->topLevelItemCount() - 1));
            dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
            return dialog.result();
        });
        MessageBox::setNextAnswer(QMessageBox::Yes);
        program.window()->action(QStringLiteral("mnuFileRestore"))->trigger();
        QCOMPARE(cardNames(program.db()), QStringList{"Oldest Only"});
        // The ten and the copy the restore kept, which no rotation removes.
        QCOMPARE(CollectionRestore::automaticBackups(program.db()).size(),
                 CollectionBackup::automaticKept + 1);
    }

    // With no room on the disk to keep the current collection, the restore asks whether to go
    // on without keeping it: no changes nothing, yes restores without a backup.
    void aRestoreAsksWhenThereIsNoRoomToKeepTheCollection_data() {
        QTest::addColumn<bool>("goOn");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }
    void aRestoreAsksWhenThereIsNoRoomToKeepTheCollection() {
        QFETCH(bool, goOn);
        RunningProgram program;
        QVERIFY(program.started());
        CardFixture::clearCards(program.db());
        // The backup holds Backed Up, and the collection then holds Current instead; the remaining
        // card after the restore shows which way it went.
        CardFixture::add(program.db(), {"Backed Up", "Event"});
        const QString backup = QDir(folderOf(program.db())).filePath(QStringLiteral("mine.mdb"));
        CollectionBackup::write(program.db(), backup, CollectionFiles(folderOf(program.db())));
        program.db().exec(QStringLiteral("DELETE FROM Card_Info"));
        CardFixture::add(program.db(), {"Current", "Event"});

        chooseOtherFile(backup);
        MessageBox::setNextAnswer(QMessageBox::Yes); // replace the collection
        // The second answer is for the no-room question, which is asked after the replace
        // question.
        MessageBox::setNextAnswer(goOn ? QMessageBox::Yes : QMessageBox::No);
        CollectionBackup::simulateFreeSpace(0);
        program.window()->action(QStringLiteral("mnuFileRestore"))->trigger();
        // The simulation is undone right after the action, before any check can fail and leave it
        // in place.
        CollectionBackup::simulateFreeSpace(-1);
        // Two message boxes: the replace question and then the no-room question.
        QCOMPARE(MessageBox::shown().size(), 2);
        QVERIFY2(MessageBox::shown().at(1).text.contains(QStringLiteral("not enough free space")),
                 qPrintable(MessageBox::shown().at(1).text));
        QCOMPARE(cardNames(program.db()), QStringList{goOn ? "Backed Up" : "Current"});
        // No automatic backup is kept either way, since there was no room.
        QVERIFY(CollectionRestore::automaticBackups(program.db()).isEmpty());
        // Neither answer leaves the restore's working copy behind in the collection folder.
        QVERIFY(!QFileInfo::exists(
            QDir(folderOf(program.db())).filePath(QStringLiteral(".ruviziz-restore.mdb"))));
    }

    // Through the File menu: gather (the missing file listed), back up with pictures, lose the
    // pictures, restore the archive: every picture is back and the collection finds it.
    void picturesComeBackFromABackupWithPictures() {
        RunningProgram program;
        QVERIFY(program.started());
        Database& db = program.db();
        const QDir folder(folderOf(db));
        // The scan lives outside the collection folder, so only gathering brings it in; the
        // temporary folder is removed when the test ends.
        QTemporaryDir elsewhere;
        const QString scan = elsewhere.filePath(QStringLiteral("scan.jpg"));
        QFile file(scan);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("scan") == 4);
        file.close();
        // gone.jpg is never created, so Lost Scan's picture is the missing one that gathering must
        // list.
        const QString gone = elsewhere.filePath(QStringLiteral("gone.jpg"));
        CardFixture::clearCards(db);
        CardFixture::addAll(db, {{"With Scan", "Event"}, {"Lost Scan", "Event"}});
        // Each card gets one Card_Picture row with an absolute path outside the collection folder.
        for (const auto& [card, path] :
             {std::pair{"With Scan", scan}, std::pair{"Lost Scan", gone}})
            db.exec(QStringLiteral("INSERT INTO Card_Picture VALUES (?, ?)"),
                    {QString::fromLatin1(card), path});

        program.window()->action(QStringLiteral("mnuFileGatherPictures"))->trigger();
        QCOMPARE(MessageBox::shown().size(), 1);
        const QString said = MessageBox::shown().first().text;
        // One picture gathered, with the path of the missing one named in the same message.
        QVERIFY2(said.startsWith(QStringLiteral("1 picture was gathered")) && said.contains(gone),
                 qPrintable(said));
        const QString archive = folder.filePath(QStringLiteral("with pictures.tar.gz"));
        FileDialog::setNextFileName(archive);
        program.window()->action(QStringLiteral("mnuFileBackUpPictures"))->trigger();
        QCOMPARE(MessageBox::shown().size(), 1);
        // Removing the pictures folder and the picture rows leaves the archive as the only place
        // the scan still exists.
        QVERIFY(QDir(folder.filePath(QStringLiteral("pictures"))).removeRecursively());
        db.exec(QStringLiteral("DELETE FROM Card_Picture"));

        chooseOtherFile(archive);
        MessageBox::setNextAnswer(QMessageBox::Yes);
        program.window()->action(QStringLiteral("mnuFileRestore"))->trigger();
        QCOMPARE(MessageBox::shown().size(), 2);
        // The replace question names the archive's card count, 2.
        QVERIFY(MessageBox::shown().last().text.contains(QStringLiteral("(2 cards)")));
        const QString stored = program.db()
                                   .scalar(QStringLiteral("SELECT Picture_Location FROM "
                                                          "Card_Picture WHERE Card_Name = ?"),
                                           {QStringLiteral("With Scan")})
                                   .toString();
        // After the restore the picture path is relative to the collection folder, under pictures,
        // named from the card name.
        QCOMPARE(stored, QStringLiteral("pictures/With_Scan.jpg"));
        QFile restored(folder.filePath(stored));
        QVERIFY(restored.open(QIODevice::ReadOnly));
        QCOMPARE(restored.readAll(), QByteArray("scan"));
        // No hidden working entries starting with .ruviziz- remain in the folder after the
        // restore.
        QCOMPARE(folder.entryList({QStringLiteral(".ruviziz-*")}, QDir::AllEntries | QDir::Hidden),
                 QStringList());
    }

    void theCollectionItselfIsRefused() {
        RunningProgram program;
        QVERIFY(program.started());
        // A digest of the collection file before the attempt, compared after it, shows the file
        // was not touched.
        const QByteArray before = fileDigest(program.db().path());
        // Naming the collection in use as the file to restore is refused before anything is
        // written.
        QVERIFY_THROWS_EXCEPTION(AppError,
                                 CollectionRestore::prepare(program.db(), program.db().path()));
        QCOMPARE(fileDigest(program.db().path()), before);
    }
};

QTEST_MAIN(RestoreTest)
#include "tst_restore.moc"
