// The lookup list editor as a user meets it: frames, messages, confirmations, the drop-downs it
// refreshes, tool tips of wide entries, and the Edit menu that opens it.
#include "cardeditor/frmCardInfo.h"
#include "cardlist/CardListModel.h"
#include "cardlist/GridSetupStore.h"
#include "cardlist/frmCardList.h"
#include "collection/CollectionBackup.h"
#include "data/Database.h"
#include "data/LookupCatalogue.h"
#include "lookups/frmComboItems.h"
#include "mainwindow/mdiMain.h"
#include "shell/CollectionEvents.h"
#include "shell/MessageBox.h"
#include "shell/ModalDialog.h"
#include "support/CardFixture.h"
#include "support/GuiTestEnvironment.h"
#include "support/RunningProgram.h"
#include "support/TestCollection.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

namespace {
// Collects the item texts in row order, so tests can compare both the contents and the order of a
// list as the user sees it; an empty widget gives an empty list.
QStringList entries(const QListWidget* list) {
    QStringList result;
    for (int i = 0; i < list->count(); ++i)
        result << list->item(i)->text();
    return result;
}

// What the editor tells after it closed: the tables whose texts changed in the cards.
class RecordingEvents : public CollectionEvents {
public:
    // Connects the object's own signal to itself, so each lookupTextsChangedInCards emission
    // appends its table name to changes; repeats are kept, so the size counts the reports.
    RecordingEvents() {
        connect(this, &CollectionEvents::lookupTextsChangedInCards, this,
                [this](const QString& table) { changes << table; });
    }
    // One table name per report, in the order the reports arrived.
    QStringList changes;
};

// Counts only plain files in the automatic backup folder of this database, so subfolders do not
// count; tests compare the count with 0, 1 or 2 to tell how many backups a sequence of actions
// took.
int automaticBackups(Database& db) {
    return int(QDir(CollectionBackup::automaticFolder(db)).entryList(QDir::Files).size());
}
} // namespace

// Drives one frmComboItems window at a time, opened directly on a catalogue list by its caption.
// Each test function gets a fresh environment, collection and event object from init, and the
// lists the window asks to refill are gathered in m_refreshed.
class LookupWindowTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<GuiTestEnvironment> m_gui;
    std::unique_ptr<TestCollection> m_collection;
    // Replaced by each call to open, so a test may reopen without leaking the earlier window.
    std::unique_ptr<frmComboItems> m_window;
    // Handed to every window opened by open, so its lookupListChanged emissions reach m_refreshed.
    std::unique_ptr<CollectionEvents> m_events;
    // One element per lookupListChanged emission, holding that emission's codes; the outer size is
    // the number of emissions.
    QList<QList<int>> m_refreshed;

    Database& db() { return m_collection->db(); }
    // Builds the editor's store from the catalogue entry's column, table and caption and gives it
    // m_events. A failing QVERIFY here returns from open only, and the calling test goes on.
    void open(const QString& caption) {
        const LookupList* list = LookupCatalogue::byCaption(caption);
        m_window = std::make_unique<frmComboItems>(
            db(), LookupListStore::forEditor(list->column, list->table, list->caption), *m_events);
        QVERIFY(m_window->LoadItemList());
        m_window->show();
    }
    // The QVERIFY2 sits in a lambda that is called at once, because QVERIFY returns void on
    // failure and this function returns T*; a missing child is still reported by name, and null is
    // returned.
    template <typename T> T* find(const char* name) {
        T* child = m_window->findChild<T*>(QString::fromLatin1(name));
        [&] { QVERIFY2(child, name); }();
        return child;
    }
    // Looks the button up as QAbstractButton, so the same helper presses push buttons and tool
    // buttons by object name.
    void press(const char* name) { find<QAbstractButton>(name)->click(); }
    QListWidget* list() { return find<QListWidget>("lstComboItem"); }
    // The object name of the page fraFrames shows, which is how tests tell view, add, edit and
    // delete apart.
    QString frame() { return find<QStackedWidget>("fraFrames")->currentWidget()->objectName(); }
    // The column name is spliced into the SQL text with arg, because a column cannot be a bound
    // parameter; the card name is bound.
    QString cardValue(const QString& column, const QString& card) {
        return db()
            .scalar(QStringLiteral("SELECT %1 FROM Card_Info WHERE Card_Name = ?").arg(column),
                    {card})
            .toString();
    }

private Q_SLOTS:
    // QTest runs this before every test function, so no test sees the windows, cards, backups or
    // signals of another.
    void init() {
        m_gui = std::make_unique<GuiTestEnvironment>();
        m_collection = std::make_unique<TestCollection>();
        m_refreshed.clear();
        // The drop-down lists the editor asks the card editor to refill.
        m_events = std::make_unique<CollectionEvents>();
        // The table name is dropped; only the codes are kept for comparison.
        connect(m_events.get(), &CollectionEvents::lookupListChanged, this,
                [this](const QString&, const QList<int>& codes) { m_refreshed << codes; });
    }
    // Runs after every test function. The window goes first, because it was built on the
    // collection's database; m_events lives until the next init replaces it.
    void cleanup() {
        m_window.reset();
        m_collection.reset();
        m_gui.reset();
    }

    // A freshly opened window is titled with the caption, shows the view frame with row 0 selected
    // and the list sorted, names the list in its add label, and gives each tool button an
    // accessible name.
    void opens_onTheListWithItsCaption() {
        open(QStringLiteral("Rarity"));
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Rarity"));
        QCOMPARE(frame(), QStringLiteral("fraView"));
        QCOMPARE(list()->currentRow(), 0);
        // Sorting a copy and comparing it with the original passes only if the editor already
        // lists the entries in QString's ordering, which compares UTF-16 code units and so is
        // case-sensitive.
        QStringList expected = entries(list());
        std::sort(expected.begin(), expected.end());
        QCOMPARE(entries(list()), expected);
        QCOMPARE(find<QLabel>("lblAdd")->text(), QStringLiteral("Item to add to Rarity:"));
        for (const char* name : {"cmdAdd", "cmdEdit", "cmdDelete"})
            QVERIFY(!find<QToolButton>(name)->accessibleName().isEmpty());
    }

    // A stored addition goes back to the view and lists the new entry with its quote removed. It
    // clears the add box, emits lookupListChanged exactly once and shows no message.
    void add_storesRefreshesAndReturnsToTheView() {
        open(QStringLiteral("Affiliations"));
        press("cmdAdd");
        QCOMPARE(frame(), QStringLiteral("fraAdd"));
        // keyClicks sends one key event per character, so the refusal of the double quote is
        // exercised as typing; the single quote is kept.
        QTest::keyClicks(find<QLineEdit>("txtAdd"), QStringLiteral("Zor'an \"Guild\""));
        // The double quote is refused as it is typed.
        QCOMPARE(find<QLineEdit>("txtAdd")->text(), QStringLiteral("Zor'an Guild"));
        press("cmdAddYes");
        QCOMPARE(frame(), QStringLiteral("fraView"));
        QVERIFY(entries(list()).contains(QStringLiteral("Zor'an Guild")));
        QVERIFY(find<QLineEdit>("txtAdd")->text().isEmpty());
        // Exactly one emission, carrying these three codes in this order.
        QCOMPARE(m_refreshed, QList<QList<int>>{QList<int>({7, 10, 15})});
        QVERIFY(MessageBox::shown().isEmpty());
    }

    // The third row differs from an existing entry only by case, so the duplicate check must
    // ignore case.
    void add_refusals_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("empty") << QString() << QStringLiteral("Entry Error");
        QTest::newRow("duplicate") << QStringLiteral("Rare") << QStringLiteral("Duplicate Entry");
        QTest::newRow("duplicate by case")
            << QStringLiteral("rARE") << QStringLiteral("Duplicate Entry");
    }
    // Every refusal shows one exclamation box with the expected title and stays on the add frame
    // with the typed text kept. The list is left unchanged and no refill is requested.
    void add_refusals() {
        QFETCH(QString, text);
        QFETCH(QString, title);
        open(QStringLiteral("Rarity"));
        const QStringList before = entries(list());
        press("cmdAdd");
        // setText rather than keyClicks, so the empty row really reaches the check with nothing
        // typed.
        find<QLineEdit>("txtAdd")->setText(text);
        press("cmdAddYes");
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown().first().title, title);
        QCOMPARE(MessageBox::shown().first().icon, MessageBox::Icon::Exclamation);
        QCOMPARE(frame(), QStringLiteral("fraAdd"));
        QCOMPARE(find<QLineEdit>("txtAdd")->text(), text);
        QCOMPARE(entries(list()), before);
        QVERIFY(m_refreshed.isEmpty());
    }

    // The fixture card starts with Rarity "Common", as the No test shows. After a confirmed
    // rename, both the list and that card carry the new text, and a single refill with code 4 is
    // asked for.
    void edit_afterYesIsCarriedIntoTheCards() {
        CardFixture::add(db(), CardFixture::Card("Probe"));
        open(QStringLiteral("Rarity"));
        list()->setCurrentRow(entries(list()).indexOf(QStringLiteral("Common")));
        press("cmdEdit");
        QCOMPARE(frame(), QStringLiteral("fraEdit"));
        QCOMPARE(find<QLineEdit>("txtEdit")->text(), QStringLiteral("Common"));
        find<QLineEdit>("txtEdit")->setText(QStringLiteral("Everyday's"));
        // Queues the answer the next message box gives; here it is taken by the one confirmation.
        MessageBox::setNextAnswer(QMessageBox::Yes);
        press("cmdEditYes");
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown().first().title, QStringLiteral("Confirm Edit"));
        // The confirmation text starts with this warning line, ending in a CR LF pair.
        QVERIFY(MessageBox::shown().first().text.startsWith(QStringLiteral("CAUTION!!!!\r\n")));
        QCOMPARE(frame(), QStringLiteral("fraView"));
        QVERIFY(entries(list()).contains(QStringLiteral("Everyday's")));
        QCOMPARE(cardValue(QStringLiteral("Rarity"), QStringLiteral("Probe")),
                 QStringLiteral("Everyday's"));
        QCOMPARE(m_refreshed, QList<QList<int>>{QList<int>{4}});
    }

    void answeringNo_changesNothingButReloads_data() {
        QTest::addColumn<bool>("deleting");
        QTest::newRow("edit") << false;
        QTest::newRow("delete") << true;
    }
    // Whether editing or deleting, a No leaves the list and the card as they were and returns to
    // the view; the window still requests one refill, which is the reload the test name speaks of.
    void answeringNo_changesNothingButReloads() {
        QFETCH(bool, deleting);
        CardFixture::add(db(), CardFixture::Card("Probe"));
        open(QStringLiteral("Rarity"));
        const QStringList before = entries(list());
        list()->setCurrentRow(before.indexOf(QStringLiteral("Common")));
        if (deleting) {
            press("cmdDelete");
            QCOMPARE(find<QLabel>("lblDelete")->text(), QStringLiteral("Common"));
        } else {
            press("cmdEdit");
            find<QLineEdit>("txtEdit")->setText(QStringLiteral("Everyday"));
        }
        MessageBox::setNextAnswer(QMessageBox::No);
        // Object names are case-sensitive, and the delete confirmation button is named
        // cmdDeleteyes.
        press(deleting ? "cmdDeleteyes" : "cmdEditYes");
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown().first().title,
                 deleting ? QStringLiteral("Confirm Delete") : QStringLiteral("Confirm Edit"));
        QCOMPARE(frame(), QStringLiteral("fraView"));
        QCOMPARE(entries(list()), before);
        QCOMPARE(cardValue(QStringLiteral("Rarity"), QStringLiteral("Probe")),
                 QStringLiteral("Common"));
        QCOMPARE(m_refreshed.size(), 1);
    }

    // Renaming "Common" to "rare" clashes with "Rare" regardless of case. The one box shown is the
    // refusal, so no confirmation was asked. The edit frame stays open until cmdEditNo returns to
    // the view.
    void edit_intoAnotherEntryIsRefusedBeforeAsking() {
        open(QStringLiteral("Rarity"));
        list()->setCurrentRow(entries(list()).indexOf(QStringLiteral("Common")));
        press("cmdEdit");
        find<QLineEdit>("txtEdit")->setText(QStringLiteral("rare"));
        press("cmdEditYes");
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown().first().title, QStringLiteral("Duplicate Entry"));
        QCOMPARE(frame(), QStringLiteral("fraEdit"));
        QVERIFY(entries(list()).contains(QStringLiteral("Common")));
        press("cmdEditNo");
        QCOMPARE(frame(), QStringLiteral("fraView"));
    }

    // The card refers to the deleted affiliation. After a confirmed delete, the entry is gone, row
    // 0 is selected again, and the card's Related_Affiliation reads "N/A".
    void delete_afterYesSetsTheCardsToNone() {
        CardFixture::add(db(), CardFixture::Card("Probe", "Event", "Set A", "Free Traders"));
        open(QStringLiteral("Affiliations"));
        list()->setCurrentRow(entries(list()).indexOf(QStringLiteral("Free Traders")));
        press("cmdDelete");
        QCOMPARE(frame(), QStringLiteral("fraDelete"));
        MessageBox::setNextAnswer(QMessageBox::Yes);
        press("cmdDeleteyes");
        QVERIFY(!entries(list()).contains(QStringLiteral("Free Traders")));
        QCOMPARE(list()->currentRow(), 0);
        QCOMPARE(cardValue(QStringLiteral("Related_Affiliation"), QStringLiteral("Probe")),
                 QStringLiteral("N/A"));
    }

    void emptyList_editAndDeleteDoNothing() {
        // Empties the table before opening, so the window starts with no rows.
        db().exec(QStringLiteral("DELETE FROM CI_Mission_Icon"));
        open(QStringLiteral("Mission Icon"));
        QCOMPARE(list()->count(), 0);
        // With nothing selected, edit and delete leave the view frame showing, yet adding still
        // works and selects the sole entry.
        press("cmdEdit");
        QCOMPARE(frame(), QStringLiteral("fraView"));
        press("cmdDelete");
        QCOMPARE(frame(), QStringLiteral("fraView"));
        press("cmdAdd");
        find<QLineEdit>("txtAdd")->setText(QStringLiteral("Nebula"));
        press("cmdAddYes");
        QCOMPARE(entries(list()), QStringList{QStringLiteral("Nebula")});
        QCOMPARE(list()->currentRow(), 0);
    }

    // A trigger aborts every UPDATE of Card_Info, so writing the new text into the cards fails
    // after the user said Yes. The second box reports the failure and names cmdEditYes_Click, and
    // neither the list nor the card keeps the new text.
    void failure_isReportedAndChangesNothing() {
        CardFixture::add(db(), CardFixture::Card("Probe"));
        db().exec(QStringLiteral("CREATE TRIGGER fail BEFORE UPDATE ON Card_Info BEGIN SELECT "
                                 "RAISE(ABORT, 'disk full'); END"));
        open(QStringLiteral("Rarity"));
        list()->setCurrentRow(entries(list()).indexOf(QStringLiteral("Common")));
        press("cmdEdit");
        find<QLineEdit>("txtEdit")->setText(QStringLiteral("Everyday"));
        MessageBox::setNextAnswer(QMessageBox::Yes);
        press("cmdEditYes");
        QCOMPARE(MessageBox::shown().size(), 2);
        QCOMPARE(MessageBox::shown().last().title, QStringLiteral("RUVIZIZ"));
        QVERIFY(MessageBox::shown().last().text.contains(QStringLiteral("cmdEditYes_Click")));
        QVERIFY(entries(list()).contains(QStringLiteral("Common")));
        QVERIFY(!entries(list()).contains(QStringLiteral("Everyday")));
        QCOMPARE(cardValue(QStringLiteral("Rarity"), QStringLiteral("Probe")),
                 QStringLiteral("Common"));
    }

    void unreadableTable_isReportedAndTheWindowNotShown() {
        // The handler stands in for running any dialog and does nothing, so a shown window would
        // only be counted, not block.
        ModalDialog::setHandler([](QDialog&) { return 0; });
        // Taken before the call, so the comparison counts only dialogs this call shows.
        const int shownBefore = int(ModalDialog::shownNames().size());
        RecordingEvents reloader;
        // A table that cannot be read gives one "DB Error" box with a fixed text; no window is
        // shown and no change is reported.
        frmComboItems::LoadUpTheCombo(nullptr, db(), QStringLiteral("Nothing"),
                                      QStringLiteral("No_Such_Table"), QStringLiteral("Odd"),
                                      reloader);
        QVERIFY(reloader.changes.isEmpty());
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown().first().title, QStringLiteral("DB Error"));
        QCOMPARE(MessageBox::shown().first().text,
                 QStringLiteral("Error opening the database.  Please try again."));
        QCOMPARE(int(ModalDialog::shownNames().size()), shownBefore);
    }

    // The card types with details keep their names: the user is told why before being asked
    // anything, nothing is written and no backup is taken.
    void cardTypesWithDetails_areRefusedBeforeAnyQuestion() {
        // Three attempts are made: deleting "Ship", renaming "Ship" and renaming "Event" to
        // "mission". Each is stopped with a box while the frame stays where it was, so no
        // confirmation follows.
        open(QStringLiteral("Card Types"));
        const QStringList before = entries(list());
        list()->setCurrentRow(before.indexOf(QStringLiteral("Ship")));
        press("cmdDelete");
        QCOMPARE(frame(), QStringLiteral("fraView"));
        press("cmdEdit");
        find<QLineEdit>("txtEdit")->setText(QStringLiteral("Starship"));
        press("cmdEditYes");
        QCOMPARE(frame(), QStringLiteral("fraEdit"));
        press("cmdEditNo");
        list()->setCurrentRow(before.indexOf(QStringLiteral("Event")));
        press("cmdEdit");
        find<QLineEdit>("txtEdit")->setText(QStringLiteral("mission"));
        press("cmdEditYes");
        QCOMPARE(frame(), QStringLiteral("fraEdit"));

        // One expected opening per box, in the order shown: the first two belong to the delete and
        // the rename of "Ship".
        const QStringList starts{QStringLiteral("\"Ship\" cannot be renamed or deleted: "),
                                 QStringLiteral("\"Ship\" cannot be renamed or deleted: "),
                                 QStringLiteral("\"Event\" cannot be renamed to \"mission\": ")};
        QCOMPARE(MessageBox::shown().size(), starts.size());
        for (int i = 0; i < starts.size(); ++i) {
            const MessageBox::Shown& box = MessageBox::shown().at(i);
            QCOMPARE(box.title, QStringLiteral("RUVIZIZ"));
            QCOMPARE(box.icon, MessageBox::Icon::Exclamation);
            QVERIFY2(box.text.startsWith(starts.at(i)), qPrintable(box.text));
        }
        // Nothing reached the database: same entries, no backup, no refill request, and the window
        // reports no change to the card list.
        QCOMPARE(entries(list()), before);
        QCOMPARE(automaticBackups(db()), 0);
        QVERIFY(m_refreshed.isEmpty());
        QVERIFY(!m_window->changedCardList());
    }

    // A backup is taken only when a rename or deletion is about to be written: not for a
    // refusal, a No, or an OK that changes nothing.
    void backups_onlyWhenAChangeIsWritten() {
        // The first half tries an unchanged OK, a duplicate, a rename answered No and a delete
        // answered No, and none takes a backup. Then a stored rename makes the count 1, a stored
        // delete makes it 2, and only then does the window report a changed card list.
        CardFixture::add(db(), CardFixture::Card("Probe"));
        open(QStringLiteral("Rarity"));
        // Selects the entry, opens the edit frame, types the text, queues the answer and presses
        // OK.
        const auto edit = [&](const QString& entry, const QString& text,
                              QMessageBox::StandardButton answer) {
            list()->setCurrentRow(entries(list()).indexOf(entry));
            press("cmdEdit");
            find<QLineEdit>("txtEdit")->setText(text);
            MessageBox::setNextAnswer(answer);
            press("cmdEditYes");
        };
        edit(QStringLiteral("Common"), QStringLiteral("Common"), QMessageBox::Yes);
        // The duplicate is refused and the edit frame stays open, so the next line leaves it
        // before the next edit.
        edit(QStringLiteral("Common"), QStringLiteral("Rare"), QMessageBox::Yes); // duplicate
        press("cmdEditNo");
        edit(QStringLiteral("Common"), QStringLiteral("Everyday"), QMessageBox::No);
        list()->setCurrentRow(entries(list()).indexOf(QStringLiteral("Common")));
        press("cmdDelete");
        MessageBox::setNextAnswer(QMessageBox::No);
        press("cmdDeleteyes");
        QCOMPARE(automaticBackups(db()), 0);
        QVERIFY(!m_window->changedCardList());

        edit(QStringLiteral("Common"), QStringLiteral("Everyday"), QMessageBox::Yes);
        QCOMPARE(automaticBackups(db()), 1);
        QCOMPARE(cardValue(QStringLiteral("Rarity"), QStringLiteral("Probe")),
                 QStringLiteral("Everyday"));
        list()->setCurrentRow(entries(list()).indexOf(QStringLiteral("Everyday")));
        press("cmdDelete");
        MessageBox::setNextAnswer(QMessageBox::Yes);
        press("cmdDeleteyes");
        QCOMPARE(automaticBackups(db()), 2);
        QVERIFY(m_window->changedCardList());
    }

    // A disk without room for the backup asks before the change; No changes nothing.
    void aFullDiskAsksBeforeChangingWithoutABackup() {
        CardFixture::add(db(), CardFixture::Card("Probe"));
        CollectionBackup::simulateFreeSpace(0);
        open(QStringLiteral("Rarity"));
        // A rename with no room for a backup shows two boxes: the usual confirmation, then the
        // question about going on without a backup, so two answers are queued in that order.
        const auto rename = [&](const QString& entry, const QString& text,
                                QMessageBox::StandardButton goOn) {
            list()->setCurrentRow(entries(list()).indexOf(entry));
            press("cmdEdit");
            find<QLineEdit>("txtEdit")->setText(text);
            MessageBox::setNextAnswer(QMessageBox::Yes); // the rename is confirmed
            MessageBox::setNextAnswer(goOn);             // ... and the missing backup?
            press("cmdEditYes");
        };
        // Answering No to the second question leaves the card as it was, and the last box is a
        // question about working without a backup.
        rename(QStringLiteral("Common"), QStringLiteral("Everyday"), QMessageBox::No);
        CollectionBackup::simulateFreeSpace(-1);
        QCOMPARE(cardValue(QStringLiteral("Rarity"), QStringLiteral("Probe")),
                 QStringLiteral("Common"));
        QCOMPARE(MessageBox::shown().last().icon, MessageBox::Icon::Question);
        QVERIFY(MessageBox::shown().last().text.contains(QStringLiteral("without a backup")));
        CollectionBackup::simulateFreeSpace(0);
        // Answering Yes writes the rename although no backup file was made.
        rename(QStringLiteral("Common"), QStringLiteral("Everyday"), QMessageBox::Yes);
        CollectionBackup::simulateFreeSpace(-1);
        QCOMPARE(cardValue(QStringLiteral("Rarity"), QStringLiteral("Probe")),
                 QStringLiteral("Everyday"));
        QCOMPARE(automaticBackups(db()), 0);
    }

    // The card list hears once, after the window closed, that texts it shows changed; a list
    // whose entries it never shows (skills live in the personnel details) tells it nothing.
    void cardListChanges_areToldOnceAfterClosing_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("newText"); // empty: deleted
        QTest::addColumn<bool>("yes");
        QTest::addColumn<int>("told");
        QTest::newRow("rarity renamed") << "Rarity"
                                        << "Common"
                                        << "Everyday" << true << 1;
        QTest::newRow("affiliation deleted") << "Affiliations"
                                             << "Free Traders"
                                             << "" << true << 1;
        QTest::newRow("answered No") << "Rarity"
                                     << "Common"
                                     << "Everyday" << false << 0;
        QTest::newRow("skill renamed") << "Personnel Skills"
                                       << ""
                                       << "Cartography" << true << 0;
    }
    // The handler does the user's work inside the modal run and records how many reports had
    // arrived by then. So this test checks that none came while the window was open, that the
    // expected count came after LoadUpTheCombo returned, and that it names the list's table.
    void cardListChanges_areToldOnceAfterClosing() {
        QFETCH(QString, caption);
        QFETCH(QString, entry);
        QFETCH(QString, newText);
        QFETCH(bool, yes);
        QFETCH(int, told);
        RecordingEvents reloader;
        int changesWhileOpen = -1;
        ModalDialog::setHandler([&](QDialog& dialog) {
            auto* items = dialog.findChild<QListWidget*>(QStringLiteral("lstComboItem"));
            const auto press = [&](const char* name) {
                dialog.findChild<QAbstractButton*>(QString::fromLatin1(name))->click();
            };
            const auto select = [&](const QString& text) {
                items->setCurrentRow(int(entries(items).indexOf(text)));
            };
            // For the skills row no entry is named, so the first listed item is used.
            const QString first = entry.isEmpty() ? items->item(0)->text() : entry;
            const auto answer = yes ? QMessageBox::Yes : QMessageBox::No;
            if (newText.isEmpty()) {
                select(first);
                press("cmdDelete");
                MessageBox::setNextAnswer(answer);
                press("cmdDeleteyes");
            } else {
                // There and back when stored: two renames, one report.
                QList<std::pair<QString, QString>> renames{{first, newText}};
                // Only a Yes stores the first rename, so only then is there something to rename
                // back.
                if (yes)
                    renames.append({newText, first});
                for (const auto& [from, to] : renames) {
                    select(from);
                    press("cmdEdit");
                    dialog.findChild<QLineEdit*>(QStringLiteral("txtEdit"))->setText(to);
                    MessageBox::setNextAnswer(answer);
                    press("cmdEditYes");
                }
            }
            // Read inside the handler, before the window has closed and LoadUpTheCombo has
            // returned.
            changesWhileOpen = int(reloader.changes.size());
            return 0;
        });
        const LookupList* list = LookupCatalogue::byCaption(caption);
        frmComboItems::LoadUpTheCombo(nullptr, db(), list->column, list->table, list->caption,
                                      reloader);
        QCOMPARE(changesWhileOpen, 0);
        QCOMPARE(int(reloader.changes.size()), told);
        if (told)
            QCOMPARE(reloader.changes.first(), list->table);
    }

    // In a 300-pixel window, only the one entry too wide to show gets a tool tip, and that tip is
    // its full text; every other item has an empty tip.
    void wideEntries_onlyShowATip() {
        open(QStringLiteral("Personnel Skills"));
        m_window->resize(300, 300);
        const QString wide = QStringLiteral("Interstellar cartography of the outer rim, ") +
                             QStringLiteral("with annotations for every known anomaly");
        press("cmdAdd");
        find<QLineEdit>("txtAdd")->setText(wide);
        press("cmdAddYes");
        for (int row = 0; row < list()->count(); ++row) {
            const QListWidgetItem* item = list()->item(row);
            QCOMPARE(item->toolTip(), item->text() == wide ? wide : QString());
        }
    }
};

// The Edit menu opens the editor for its list, and a change refills the card editor's lists.
class LookupMenuTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // For each catalogue list, the menu action named in the catalogue must be enabled and must
    // open a dialog titled with the list's caption. The title is reset on every pass, so a stale
    // one cannot pass.
    void everyItem_opensItsList() {
        RunningProgram program;
        QVERIFY(program.started());
        for (const LookupList& list : LookupCatalogue::all()) {
            QString title;
            // The handler runs while trigger executes, which is why the title can be read right
            // after trigger returns.
            ModalDialog::setHandler([&](QDialog& dialog) {
                title = dialog.windowTitle();
                return 0;
            });
            QAction* item = program.window()->action(list.menuName);
            QVERIFY(item->isEnabled());
            item->trigger();
            QCOMPARE(title, list.caption);
        }
    }

    // A renamed affiliation shows in the card list at once, unless refreshing is left to the
    // user; then it waits for F5.
    void renamingAnAffiliation_reloadsTheCardListUnlessRefreshIsManual() {
        // Sets up one card and a grid that shows its affiliation. A rename with automatic refresh
        // shows at once; with manual refresh the grid keeps the old text until the refresh action
        // runs.
        RunningProgram program;
        QVERIFY(program.started());
        CardFixture::clearCards(program.db());
        CardFixture::add(program.db(), {"Probe", "Event", "Set A", "Free Traders"});
        GridSetupStore::save(program.db(), {"Card Name", "Related Affiliation"});
        program.shell().state().setManualRefresh(false);
        frmCardList* list = program.openCardList();
        // Reads row 0, column 2 of the card list model, where the checks expect the affiliation to
        // appear.
        const auto shown = [&] { return list->model()->cellText(0, 2); };
        QCOMPARE(shown(), QStringLiteral("Free Traders"));
        // The handler captures from and to by reference; that holds because it only runs during
        // the trigger call made inside this lambda.
        const auto rename = [&](const QString& from, const QString& to) {
            ModalDialog::setHandler([&](QDialog& dialog) {
                auto* items = dialog.findChild<QListWidget*>(QStringLiteral("lstComboItem"));
                items->setCurrentRow(int(entries(items).indexOf(from)));
                dialog.findChild<QAbstractButton*>(QStringLiteral("cmdEdit"))->click();
                dialog.findChild<QLineEdit*>(QStringLiteral("txtEdit"))->setText(to);
                MessageBox::setNextAnswer(QMessageBox::Yes);
                dialog.findChild<QAbstractButton*>(QStringLiteral("cmdEditYes"))->click();
                return 0;
            });
            program.window()->action(QStringLiteral("mnuEditAffiliation"))->trigger();
        };
        rename(QStringLiteral("Free Traders"), QStringLiteral("Free Guild"));
        QCOMPARE(shown(), QStringLiteral("Free Guild"));

        program.shell().state().setManualRefresh(true);
        rename(QStringLiteral("Free Guild"), QStringLiteral("Free Traders"));
        QCOMPARE(shown(), QStringLiteral("Free Guild"));
        program.window()->action(QStringLiteral("mnuViewRefresh"))->trigger();
        QCOMPARE(shown(), QStringLiteral("Free Traders"));
    }

    // Adding through the Edit menu must put the new affiliation into each named affiliation
    // drop-down of the card editor.
    void addingAnAffiliation_refillsTheEditorsAffiliationLists() {
        RunningProgram program;
        QVERIFY(program.started());
        ModalDialog::setHandler([](QDialog& dialog) {
            dialog.findChild<QAbstractButton*>(QStringLiteral("cmdAdd"))->click();
            dialog.findChild<QLineEdit*>(QStringLiteral("txtAdd"))
                ->setText(QStringLiteral("Aaron's Band"));
            dialog.findChild<QAbstractButton*>(QStringLiteral("cmdAddYes"))->click();
            return 0;
        });
        program.window()->action(QStringLiteral("mnuEditAffiliation"))->trigger();
        frmCardInfo* editor = program.window()->cardEditor();
        QVERIFY(editor);
        for (const char* name :
             {"cmbMissionAffiliation0", "cmbPersAffiliation2", "cmbShipAffiliation1"}) {
            auto* combo = editor->findChild<QComboBox*>(QString::fromLatin1(name));
            QVERIFY2(combo, name);
            QVERIFY(combo->findText(QStringLiteral("Aaron's Band")) >= 0);
        }
    }
};

// Both test classes run in one process under one QApplication. Their results are ORed, so a
// failure in either gives a nonzero exit status.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int status = 0;
    LookupWindowTest window;
    status |= QTest::qExec(&window, argc, argv);
    LookupMenuTest menu;
    status |= QTest::qExec(&menu, argc, argv);
    return status;
}
#include "tst_lookups_window.moc"
