// The card set editor and the set picture window as a user meets them.
#include "cardlist/CardListModel.h"
#include "cardlist/GridSetupStore.h"
#include "cardlist/frmCardList.h"
#include "collection/CollectionBackup.h"
#include "data/Database.h"
#include "mainwindow/mdiMain.h"
#include "sets/frmCardSet.h"
#include "sets/frmSetPicSetup.h"
#include "shell/CollectionEvents.h"
#include "shell/FileDialog.h"
#include "shell/MessageBox.h"
#include "shell/ModalDialog.h"
#include "support/CardFixture.h"
#include "support/GuiTestEnvironment.h"
#include "support/RunningProgram.h"
#include "support/TestCollection.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace {
// What the set editor tells: the drop-down codes of each stored change, and what it tells once
// it closed.
class RecordingEvents : public CollectionEvents {
public:
    // Each connection appends to a list as soon as the signal fires, so a test can compare what
    // arrived while the editor was open with what arrived after it closed.
    RecordingEvents() {
        // One entry per setsChanged emission, kept in emission order; a single stored change
        // therefore shows as a one-element outer list such as {{1}}.
        connect(this, &CollectionEvents::setsChanged, this,
                [this](const QList<int>& codes) { refreshed << codes; });
        // Only the signal's name is recorded, because the tests check how often and when it fired,
        // not any payload.
        connect(this, &CollectionEvents::setNamesChangedInCards, this,
                [this] { changes << QStringLiteral("setNamesChangedInCards"); });
    }
    // Outer list is one emission, inner list the codes that emission carried; init clears it
    // because this object outlives each test.
    QList<QList<int>> refreshed;
    QStringList changes;
};

// Counts only regular files in the automatic backup folder (QDir::Files leaves out directories and
// the dot entries), so the tests can compare the count before and after the editor closes.
int automaticBackups(Database& db) {
    return int(QDir(CollectionBackup::automaticFolder(db)).entryList(QDir::Files).size());
}
} // namespace

// Drives the modal set editor and picture window by installing a ModalDialog handler that runs
// each test's body while the dialog is alive, then checks the database after it returns.
class SetWindowTest : public QObject {
    Q_OBJECT
private:
    // Created once with the test object and handed to every editor opened; its lists are emptied
    // in init rather than recreated.
    RecordingEvents m_reloader;
    // Rebuilt in init and released in cleanup, so every test starts from a fresh GUI environment.
    std::unique_ptr<GuiTestEnvironment> m_gui;
    // A fresh collection per test; db() and every query here depend on it being set.
    std::unique_ptr<TestCollection> m_collection;
    std::unique_ptr<QDialog> m_window;
    // Alias for the recorder's list; it is valid because m_reloader is declared, and so
    // constructed, before this member.
    QList<QList<int>>& m_refreshed = m_reloader.refreshed;

    // Only usable between init and cleanup, when m_collection holds a collection.
    Database& db() { return m_collection->db(); }
    // The handler must be installed before LoadTheForm, since the form's modal show calls it;
    // returning 0 becomes the dialog's result and lets LoadTheForm return.
    void openSets() {
        ModalDialog::setHandler([this](QDialog& dialog) {
            // Keep the window's state readable after LoadTheForm returns: run the test inside.
            m_current = &dialog;
            // Runs the current test body while the dialog still exists, so widgets can be found
            // and clicked.
            m_body();
            return 0;
        });
        // Passes the recorder so the editor's notifications land in refreshed and changes.
        frmCardSet::LoadTheForm(nullptr, db(), m_reloader);
    }
    // Points at the dialog only while a body runs; after LoadTheForm returns it must not be used.
    QDialog* m_current = nullptr;
    std::function<void()> m_body;

    // Looks a child widget up by object name in the open dialog and records a failure naming the
    // widget when none matches.
    template <typename T> T* find(const char* name) {
        T* child = m_current->findChild<T*>(QString::fromLatin1(name));
        // QVERIFY2 returns from the function it is written in, which must return void; the
        // immediately run lambda lets this non-void helper use it, and the test is marked failed
        // while a null pointer is still returned.
        [&] { QVERIFY2(child, name); }();
        return child;
    }
    // Looked up as QAbstractButton so both the editor's tool buttons and push buttons can be
    // pressed the same way.
    void press(const char* name) { find<QAbstractButton>(name)->click(); }
    QString text(const char* name) { return find<QLineEdit>(name)->text(); }
    // Returns the row's columns in SELECT order, so index 0 is Release_Date, 4
    // Border_Type_1_Value, 6 Border_Type_2_Value, 7 Release_Options and 8 Notes; an empty list
    // means no set has exactly that name.
    QVariantList setRow(const QString& name) {
        const auto rows = db().rows(
            QStringLiteral("SELECT Release_Date, Number_Of_Cards, Number_Cards_Needed, "
                           "Border_Type_1, Border_Type_1_Value, Border_Type_2, "
                           "Border_Type_2_Value, Release_Options, Notes FROM Card_Set WHERE "
                           "Card_Set_Name = ?"),
            {name});
        return rows.isEmpty() ? QVariantList() : rows.first();
    }
    // Runs body inside the card set editor.
    void inSets(std::function<void()> body) {
        // The body is stored before the form opens, because the handler reads m_body during
        // LoadTheForm.
        m_body = std::move(body);
        openSets();
    }
    void inPictures(std::function<void()> body) {
        m_body = std::move(body);
        // Same run-inside-the-dialog pattern as openSets, for the picture window.
        ModalDialog::setHandler([this](QDialog& dialog) {
            m_current = &dialog;
            m_body();
            return 0;
        });
        frmSetPicSetup::LoadTheForm(nullptr, db());
    }
    // The cast holds only inside an inPictures body, where m_current is the picture dialog.
    bool generic() { return static_cast<frmSetPicSetup*>(m_current)->showsGeneric(); }

private Q_SLOTS:
    // Creates the GUI environment before the collection and empties the recorder's lists left over
    // from the previous test.
    void init() {
        m_gui = std::make_unique<GuiTestEnvironment>();
        m_collection = std::make_unique<TestCollection>();
        m_refreshed.clear();
        m_reloader.changes.clear();
        // Sets whose picture was never chosen.
        db().exec(QStringLiteral("UPDATE Set_Picture SET Picture = NULL"));
    }
    // Releases the collection before the GUI environment, the reverse of the order init built them
    // in.
    void cleanup() {
        m_collection.reset();
        m_gui.reset();
    }

    void opens_onTheAlphabeticallyFirstSet() {
        // 'A First' sorts ahead of every other set name, so the editor should open on it; NULL
        // notes should show as "N/A" and Release_Options 3 should select the third release option.
        db().exec(QStringLiteral("INSERT INTO Card_Set (Card_Set_Name, Notes, Release_Options) "
                                 "VALUES ('A First', NULL, 3)"));
        inSets([this] {
            QCOMPARE(m_current->windowTitle(), QStringLiteral("VELOR Card Set Information"));
            QCOMPARE(find<QComboBox>("cmbCardSetName")->currentText(), QStringLiteral("A First"));
            QCOMPARE(text("txtCardSetName"), QStringLiteral("A First"));
            QCOMPARE(find<QPlainTextEdit>("txtSetNotes")->toPlainText(), QStringLiteral("N/A"));
            QVERIFY(find<QRadioButton>("optRelease3")->isChecked());
            QVERIFY(!find<QLineEdit>("txtCardSetName")->isEnabled());
            QVERIFY(find<QToolButton>("cmdAdd")->isEnabled());
            QCOMPARE(find<QComboBox>("cmbBorderType1")->itemText(0), QStringLiteral("N/A"));
        });
    }

    // Adds a set with every field left at its default and checks both what the form shows and what
    // is stored.
    void add_defaultsAreStored() {
        inSets([this] {
            press("cmdAdd");
            QCOMPARE(text("mskReleaseDate"), QStringLiteral("01/01/9999"));
            QCOMPARE(text("mskNmbrCardsInSet"), QStringLiteral("00000"));
            QCOMPARE(text("mskSetValue1"), QStringLiteral("$0000.00"));
            // Typed double quotes are dropped while the apostrophe stays, so "Zed's \"Box\""
            // becomes "Zed's Box".
            QTest::keyClicks(find<QLineEdit>("txtCardSetName"), QStringLiteral("Zed's \"Box\""));
            QCOMPARE(text("txtCardSetName"), QStringLiteral("Zed's Box"));
            QTest::keyClicks(find<QPlainTextEdit>("txtSetNotes"), QStringLiteral("A \"note\""));
            QCOMPARE(find<QPlainTextEdit>("txtSetNotes")->toPlainText(), QStringLiteral("A note"));
            // The field is emptied first so the typed characters are not mixed with the mask's
            // "$0000.00" default.
            find<QLineEdit>("mskSetValue2")->clear();
            QTest::keyClicks(find<QLineEdit>("mskSetValue2"), QStringLiteral("x1y2.5"));
            press("cmdOK");
            QVERIFY(MessageBox::shown().isEmpty());
            // After a stored OK the editor is back to viewing, so the name field is disabled
            // again.
            QVERIFY(find<QLineEdit>("txtCardSetName")->isEnabled() == false);
        });
        // Read after the dialog closed, so this checks what was written, not what the form shows.
        const QVariantList row = setRow(QStringLiteral("Zed's Box"));
        QVERIFY(!row.isEmpty());
        QCOMPARE(row.at(0).toString(), QStringLiteral("01/01/9999"));
        QCOMPARE(row.at(1).toInt(), 0);
        QCOMPARE(row.at(2).toInt(), 0);
        QCOMPARE(row.at(3).toString(), QStringLiteral("N/A"));
        QCOMPARE(row.at(4).toDouble(), 0.0);
        QCOMPARE(row.at(5).toString(), QStringLiteral("N/A"));
        // No release option was picked, so 0 is stored.
        QCOMPARE(row.at(7).toInt(), 0);
        QCOMPARE(row.at(8).toString(), QStringLiteral("A note"));
        // A new set also gets a Set_Picture row with no picture; the doubled apostrophe is SQL
        // quoting for "Zed's Box".
        QCOMPARE(db().scalar(QStringLiteral("SELECT count(*) FROM Set_Picture WHERE Set_Name = "
                                            "'Zed''s Box' AND Picture IS NULL"))
                     .toInt(),
                 1);
        // The typed "x1y2.5" kept its digits and point only.
        QCOMPARE(row.at(6).toDouble(), 12.5);
        // Exactly one setsChanged emission, carrying the single code 1, for the one stored set.
        QCOMPARE(m_refreshed, QList<QList<int>>{QList<int>{1}});
    }

    // The name is checked before the notes: with both empty only the name message shows, and once
    // a name is set the notes message follows; the editor stays in add mode and nothing is
    // written.
    void ok_checksTheNameFirst() {
        inSets([this] {
            press("cmdAdd");
            press("cmdOK");
            QCOMPARE(MessageBox::shown().size(), 1);
            QCOMPARE(MessageBox::shown().first().title, QStringLiteral("Entry Error"));
            QCOMPARE(MessageBox::shown().first().text,
                     QStringLiteral("No card set name entered!\r\nPlease try again."));
            find<QLineEdit>("txtCardSetName")->setText(QStringLiteral("Named"));
            press("cmdOK");
            QCOMPARE(MessageBox::shown().last().text,
                     QStringLiteral("No card set notes entered!\r\nPlease try again."));
            QVERIFY(find<QLineEdit>("txtCardSetName")->isEnabled());
            QCOMPARE(text("txtCardSetName"), QStringLiteral("Named"));
        });
        // Both refusals stored nothing and sent no refresh.
        QVERIFY(setRow(QStringLiteral("Named")).isEmpty());
        QVERIFY(m_refreshed.isEmpty());
    }

    void edit_renameIsCarriedAndRefreshes() {
        CardFixture::add(db(), CardFixture::Card("Probe", "Event", "Convention Promos"));
        // This card names the set in a different case and must be left alone by the rename.
        CardFixture::add(db(), CardFixture::Card("Shouty", "Event", "CONVENTION PROMOS"));
        inSets([this] {
            find<QComboBox>("cmbCardSetName")->setCurrentText(QStringLiteral("Convention Promos"));
            // Calling the activated signal directly stands in for a user's pick, since
            // setCurrentText alone does not emit activated.
            find<QComboBox>("cmbCardSetName")
                ->activated(find<QComboBox>("cmbCardSetName")->currentIndex());
            QCOMPARE(text("txtCardSetName"), QStringLiteral("Convention Promos"));
            press("cmdEdit");
            find<QLineEdit>("txtCardSetName")->setText(QStringLiteral("Fan Promos"));
            press("cmdOK");
            QVERIFY(MessageBox::shown().isEmpty());
            // The chooser starts again on the first set.
            QCOMPARE(find<QComboBox>("cmbCardSetName")->currentIndex(), 0);
            QVERIFY(find<QComboBox>("cmbCardSetName")->findText(QStringLiteral("Fan Promos")) >= 0);
        });
        // Reads the first owned set slot of a card by name.
        const auto slot = [this](const char* card) {
            return db()
                .scalar(QStringLiteral("SELECT Owned_CardSet_1 FROM Card_Info WHERE Card_Name = ?"),
                        {QString::fromLatin1(card)})
                .toString();
        };
        // Only the exactly matching spelling is carried: "Probe" follows the rename while "Shouty"
        // keeps "CONVENTION PROMOS".
        QCOMPARE(slot("Probe"), QStringLiteral("Fan Promos"));
        QCOMPARE(slot("Shouty"), QStringLiteral("CONVENTION PROMOS"));
        QCOMPARE(m_refreshed, QList<QList<int>>{QList<int>{1}});
    }

    // A refused OK writes nothing, so it takes no backup either: refusals must not rotate the
    // backup taken before a big change away. Only the rename that is stored takes one, and the
    // card list hears of it once the window closed.
    void ok_backsUpOnlyARenameAboutToBeStored() {
        CardFixture::add(db(), CardFixture::Card("Probe", "Event", "Convention Promos"));
        db().exec(QStringLiteral("INSERT INTO Card_Set (Card_Set_Name, Notes) VALUES ('Taken', "
                                 "'x')"));
        // -1 marks "the body never ran", so a dialog that failed to open cannot pass the
        // comparisons below.
        int backupsWhileOpen = -1;
        int toldWhileOpen = -1;
        inSets([&] {
            auto* chooser = find<QComboBox>("cmbCardSetName");
            chooser->setCurrentText(QStringLiteral("Convention Promos"));
            Q_EMIT chooser->activated(chooser->currentIndex());
            press("cmdEdit");
            // Fills name and notes and presses OK; each call is one attempt that may be refused.
            const auto ok = [&](const QString& name, const QString& notes) {
                find<QLineEdit>("txtCardSetName")->setText(name);
                find<QPlainTextEdit>("txtSetNotes")->setPlainText(notes);
                press("cmdOK");
            };
            // Refused for the empty name, then for the empty notes.
            ok(QString(), QStringLiteral("Notes"));
            ok(QStringLiteral("Fan Promos"), QString());
            // "taken" differs from the stored 'Taken' only in case; together with the two empty
            // fields the test expects three messages before the final rename is stored.
            ok(QStringLiteral("taken"), QStringLiteral("Notes"));
            ok(QStringLiteral("Fan Promos"), QStringLiteral("Notes"));
            QCOMPARE(MessageBox::shown().size(), 3);
            // Counted while the editor is still open: the one backup belongs to the stored rename,
            // and no card-list notice has gone out yet.
            backupsWhileOpen = automaticBackups(db());
            toldWhileOpen = int(m_reloader.changes.size());
        });
        QCOMPARE(backupsWhileOpen, 1);
        QCOMPARE(toldWhileOpen, 0);
        QCOMPARE(db().scalar(QStringLiteral(
                                 "SELECT Owned_CardSet_1 FROM Card_Info WHERE Card_Name = 'Probe'"))
                     .toString(),
                 QStringLiteral("Fan Promos"));
        // The notice arrives only after the window closed, and exactly once.
        QCOMPARE(m_reloader.changes.size(), 1);
        QCOMPARE(m_reloader.changes.first(), QStringLiteral("setNamesChangedInCards"));
    }

    // Storing a set under its own name changes no card: no backup, nothing to tell.
    void ok_withoutRenameTakesNoBackupAndTellsNothing() {
        // Edits the opening set's notes without touching its name.
        inSets([this] {
            press("cmdEdit");
            find<QPlainTextEdit>("txtSetNotes")->setPlainText(QStringLiteral("Other notes"));
            press("cmdOK");
            QVERIFY(MessageBox::shown().isEmpty());
        });
        // No card changed, so no backup and no setNamesChangedInCards.
        QCOMPARE(automaticBackups(db()), 0);
        QVERIFY(m_reloader.changes.isEmpty());
    }

    // Cancel and Escape drop what was typed only once the user agrees; untouched, they go back to
    // viewing at once. Escape never closes the window while a set is entered.
    void cancel_discardsWhatWasTyped_data() {
        QTest::addColumn<bool>("escape");
        QTest::addColumn<bool>("type");
        QTest::addColumn<int>("answer");
        // Each row picks Escape or the Cancel button, whether the name was changed, and the queued
        // answer to the discard question.
        QTest::newRow("Cancel, typed, Yes") << false << true << int(QMessageBox::Yes);
        QTest::newRow("Escape, typed, No") << true << true << int(QMessageBox::No);
        QTest::newRow("Escape, typed, Yes") << true << true << int(QMessageBox::Yes);
        // Answer 0 queues nothing: an untouched form asks no question.
        QTest::newRow("Escape, untouched") << true << false << 0;
    }
    void cancel_discardsWhatWasTyped() {
        QFETCH(bool, escape);
        QFETCH(bool, type);
        QFETCH(int, answer);
        inSets([&] {
            // Starts the count from zero so only the discard question, if any, is counted.
            MessageBox::clearShown();
            const QString first = text("txtCardSetName");
            press("cmdEdit");
            if (type)
                find<QLineEdit>("txtCardSetName")->setText(QStringLiteral("Changed"));
            if (answer)
                MessageBox::setNextAnswer(QMessageBox::StandardButton(answer));
            if (escape)
                QTest::keyClick(find<QLineEdit>("txtCardSetName"), Qt::Key_Escape);
            else
                press("cmdCancel");
            // Yes and the untouched case both return to viewing; only No keeps the typed text.
            const bool dropped = answer != QMessageBox::No;
            QCOMPARE(MessageBox::shown().size(), type ? 1 : 0);
            if (type)
                QCOMPARE(MessageBox::shown().first().text, frmCardSet::discardQuestion());
            // Dropping restores the name shown before Edit; keeping leaves "Changed" in place.
            QCOMPARE(text("txtCardSetName"), dropped ? first : QStringLiteral("Changed"));
            // The chooser is enabled again only once the editor is back to viewing.
            QCOMPARE(find<QComboBox>("cmbCardSetName")->isEnabled(), dropped);
            // Even after Escape the editor window is still shown.
            QVERIFY(find<QLineEdit>("txtCardSetName")->window()->isVisible());
        });
    }

    void delete_refusedWhileACardNamesTheSet() {
        // The card's own set is "N/A"; the lowercase spelling written into its third slot is
        // enough to block the delete.
        CardFixture::add(db(), CardFixture::Card("Probe", "Event", "N/A"));
        db().exec(QStringLiteral("UPDATE Card_Info SET Owned_CardSet_3 = 'convention promos'"));
        inSets([this] {
            auto* chooser = find<QComboBox>("cmbCardSetName");
            chooser->setCurrentText(QStringLiteral("Convention Promos"));
            // No answer is queued; the refusal message is the only box expected.
            press("cmdDelete");
            QCOMPARE(MessageBox::shown().size(), 1);
            QCOMPARE(MessageBox::shown().first().title, QStringLiteral("Delete Cancel"));
            QVERIFY(MessageBox::shown().first().text.startsWith(
                QStringLiteral("There are cards listed in the database as belonging to this "
                               "set.\r\n\r\n")));
        });
        // The set row is still there after the refusal.
        QVERIFY(!setRow(QStringLiteral("Convention Promos")).isEmpty());
    }

    void delete_afterYesOrNo_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void delete_afterYesOrNo() {
        QFETCH(bool, yes);
        inSets([this, yes] {
            auto* chooser = find<QComboBox>("cmbCardSetName");
            chooser->setCurrentText(QStringLiteral("Outer Reaches"));
            // Queues the answer the confirmation box will get.
            MessageBox::setNextAnswer(yes ? QMessageBox::Yes : QMessageBox::No);
            press("cmdDelete");
            QCOMPARE(MessageBox::shown().size(), 1);
            QCOMPARE(MessageBox::shown().first().title, QStringLiteral("Confirm Delete"));
            QCOMPARE(MessageBox::shown().first().text,
                     QStringLiteral("Are you sure you wish to delete:\r\n\r\nOuter "
                                    "Reaches\r\n\r\nThis action can not be undone!."));
            // Whatever the answer, the chooser goes back to its first entry.
            QCOMPARE(chooser->currentIndex(), 0);
            // The set leaves the chooser only after Yes.
            QCOMPARE(chooser->findText(QStringLiteral("Outer Reaches")) >= 0, !yes);
        });
        QCOMPARE(setRow(QStringLiteral("Outer Reaches")).isEmpty(), yes);
    }

    void emptySetTable_isUsableAndAddWorks() {
        // Starts with no sets at all.
        db().exec(QStringLiteral("DELETE FROM Card_Set"));
        inSets([this] {
            QCOMPARE(find<QComboBox>("cmbCardSetName")->count(), 0);
            QVERIFY(text("txtCardSetName").isEmpty());
            // With nothing selected, Edit and Delete are disabled while Add still works.
            QVERIFY(!find<QToolButton>("cmdEdit")->isEnabled());
            QVERIFY(!find<QToolButton>("cmdDelete")->isEnabled());
            press("cmdAdd");
            find<QLineEdit>("txtCardSetName")->setText(QStringLiteral("Only One"));
            find<QPlainTextEdit>("txtSetNotes")->setPlainText(QStringLiteral("n"));
            press("cmdOK");
            // The first stored set becomes the selected entry and Edit is enabled again.
            QCOMPARE(find<QComboBox>("cmbCardSetName")->currentText(), QStringLiteral("Only One"));
            QVERIFY(find<QToolButton>("cmdEdit")->isEnabled());
        });
    }

    // A set with no picture shows the generic image; storing an empty path writes "N/A".
    void pictures_nullShowsGenericAndEmptyStoresNone() {
        inPictures([this] {
            QCOMPARE(m_current->windowTitle(), QStringLiteral("Card Set Picture Setup"));
            QVERIFY(text("txtCardPic").isEmpty());
            QVERIFY(generic());
            QVERIFY(!find<QLineEdit>("txtCardPic")->isEnabled());
            // Change enters editing: the path field is enabled and the set chooser locked until
            // OK.
            press("cmdChange");
            QVERIFY(find<QLineEdit>("txtCardPic")->isEnabled());
            QVERIFY(!find<QComboBox>("cmbCardSet")->isEnabled());
            press("cmdOK");
            QVERIFY(find<QComboBox>("cmbCardSet")->isEnabled());
        });
        // The window opens on the lowest set name, so that is the row the empty OK wrote to.
        const QString first =
            db().scalar(QStringLiteral("SELECT min(Set_Name) FROM Set_Picture")).toString();
        QCOMPARE(db().scalar(QStringLiteral("SELECT Picture FROM Set_Picture WHERE Set_Name = ?"),
                             {first})
                     .toString(),
                 QStringLiteral("N/A"));
        // On reopening, "N/A" is shown as text while the picture is still the generic one.
        inPictures([this] {
            QCOMPARE(text("txtCardPic"), QStringLiteral("N/A"));
            QVERIFY(generic());
        });
    }

    void pictures_browseShowsTheFileAndADeletedFileShowsGeneric() {
        const QString path = m_collection->dir().file(QStringLiteral("set.jpg"));
        // Writes a small real JPEG into the collection folder so the window can load it.
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QVERIFY(image.save(path, "JPG"));
        inPictures([this, path] {
            press("cmdChange");
            // An empty name stands for a cancelled file dialog: the field stays empty and the
            // generic picture stays.
            FileDialog::setNextFileName(QString());
            press("cmdBrowse");
            QVERIFY(text("txtCardPic").isEmpty());
            QVERIFY(generic());
            FileDialog::setNextFileName(path);
            press("cmdBrowse");
            QCOMPARE(text("txtCardPic"), path);
            // The chosen path is also given as the field's tooltip.
            QCOMPARE(find<QLineEdit>("txtCardPic")->toolTip(), path);
            QVERIFY(!generic());
            press("cmdOK");
        });
        // The file dialog was shown with this caption.
        QVERIFY(FileDialog::shownCaptions().contains(QStringLiteral("Get VELOR Set Picture")));
        // A stored path to an existing file shows that picture when reopened.
        inPictures([this] { QVERIFY(!generic()); });
        // With the file gone, the stored path is still shown but the picture falls back to
        // generic, with no error box.
        QVERIFY(QFile::remove(path));
        inPictures([this, path] {
            QCOMPARE(text("txtCardPic"), path);
            QVERIFY(generic());
        });
        QVERIFY(MessageBox::shown().isEmpty());
    }
};

// The View menu opens both windows.
class SetMenuTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A renamed set shows in the card list's rows at once.
    void renamingASet_reloadsTheCardList() {
        // Starts the whole program so the menu, the card list and the set editor share one
        // collection.
        RunningProgram program;
        QVERIFY(program.started());
        CardFixture::clearCards(program.db());
        CardFixture::add(program.db(), CardFixture::Card("Probe", "Event", "Convention Promos"));
        // The list shows these two columns; the set name is then read from cell column 2.
        GridSetupStore::save(program.db(), {"Card Name", "Card Set 1"});
        // Turns off manual refresh so the open card list reloads when the set editor reports a
        // change.
        program.shell().state().setManualRefresh(false);
        frmCardList* list = program.openCardList();
        QCOMPARE(list->model()->cellText(0, 2), QStringLiteral("Convention Promos"));
        // Does the rename inside the modal editor, since the fixture helpers belong to the other
        // test class.
        ModalDialog::setHandler([](QDialog& dialog) {
            auto* chooser = dialog.findChild<QComboBox*>(QStringLiteral("cmbCardSetName"));
            chooser->setCurrentText(QStringLiteral("Convention Promos"));
            Q_EMIT chooser->activated(chooser->currentIndex());
            dialog.findChild<QAbstractButton*>(QStringLiteral("cmdEdit"))->click();
            dialog.findChild<QLineEdit*>(QStringLiteral("txtCardSetName"))
                ->setText(QStringLiteral("Fan Promos"));
            dialog.findChild<QAbstractButton*>(QStringLiteral("cmdOK"))->click();
            return 0;
        });
        // trigger returns only after the handler ran and the dialog closed, so the list can be
        // checked at once.
        program.window()->action(QStringLiteral("mnuEditCardSet"))->trigger();
        QCOMPARE(list->model()->cellText(0, 2), QStringLiteral("Fan Promos"));
    }

    void viewMenu_opensBothWindows() {
        RunningProgram program;
        QVERIFY(program.started());
        QStringList titles;
        // Records each dialog's title and closes it at once.
        ModalDialog::setHandler([&](QDialog& dialog) {
            titles << dialog.windowTitle();
            return 0;
        });
        QAction* sets = program.window()->action(QStringLiteral("mnuEditCardSet"));
        // The set editor's menu entry uses Ctrl+F1.
        QCOMPARE(sets->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F1));
        sets->trigger();
        program.window()->action(QStringLiteral("mnuEditSetPics"))->trigger();
        QCOMPARE(titles, (QStringList{QStringLiteral("VELOR Card Set Information"),
                                      QStringLiteral("Card Set Picture Setup")}));
    }
};

// Runs both test classes in one QApplication; each qExec result is ORed in, so any failure gives a
// nonzero exit.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int status = 0;
    SetWindowTest window;
    status |= QTest::qExec(&window, argc, argv);
    SetMenuTest menu;
    status |= QTest::qExec(&menu, argc, argv);
    return status;
}
#include "tst_sets_window.moc"
