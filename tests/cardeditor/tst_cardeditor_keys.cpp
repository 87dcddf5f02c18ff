// The card editor from the keyboard: Enter and Ctrl+Enter store, Escape never loses typing
// without asking, Tab follows the layout, Alt+1..3 reach the owned copies, and a viewed card's
// notes and special frame stay readable.
#include "cardeditor/CardRowSource.h"
#include "cardeditor/EntryEdit.h"
#include "cardeditor/NotesEdit.h"
#include "cardeditor/PickList.h"
#include "cardeditor/frmCardInfo.h"
#include "data/Database.h"
#include "shell/CollectionEvents.h"
#include "shell/FileDialog.h"
#include "shell/MessageBox.h"
#include "shell/ModalDialog.h"
#include "shell/ProgramState.h"
#include "support/CardFixture.h"
#include "support/GuiTestEnvironment.h"
#include "support/TestProgramDir.h"

#include <QApplication>
#include <QGroupBox>
#include <QScrollBar>
#include <QStackedLayout>
#include <QTabBar>
#include <QTest>

namespace {
// Records the second argument of each cardStored signal and ignores the first, so a test can check
// that exactly one store happened and under which new name. The member outlives each test
// function, so init clears the list.
class CountingReloader : public CollectionEvents {
public:
    CountingReloader() {
        connect(this, &CollectionEvents::cardStored, this,
                [this](const QString&, const QString& newName) { stored << newName; });
    }
    QStringList stored;
};

// A fixed two-row source for the form's card navigation: row 1 names Bravo and every other row
// names Charlie. selectRow does nothing, so moving to the next card only reads names.
class TwoRows : public CardRowSource {
public:
    int rowCount() const override { return 2; }
    QString cardNameAt(int row) const override {
        return row == 1 ? QStringLiteral("Bravo") : QStringLiteral("Charlie");
    }
    void selectRow(int) override {}
};
} // namespace

// Each test function runs on a fresh program directory, database, state and form built by init.
// The counting reloader and the row source live as long as the test object and are handed to each
// new form.
class CardEditorKeysTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<GuiTestEnvironment> m_gui;
    std::unique_ptr<TestProgramDir> m_dir;
    std::unique_ptr<ProgramState> m_state;
    CountingReloader m_reloader;
    TwoRows m_rows;
    // Built from *m_state and m_reloader, so cleanup destroys it before the state.
    std::unique_ptr<frmCardInfo> m_form;

    Database& db() { return *m_state->database(); }
    // Aborts the whole run through qFatal when no control has that object name, so a renamed
    // control fails loudly instead of dereferencing null later.
    template <typename T = QWidget> T* child(const QString& name) {
        T* found = m_form->findChild<T*>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    // Opens the window, active, so that keys and shortcuts reach it as they reach a user's.
    void open(CardEditorMode mode, const QString& name, std::function<void()> work) {
        // The work runs inside the handler that ModalDialog calls with the dialog, so it runs
        // while LoadTheForm is still in progress. Activation matters because key shortcuts reach
        // only the active window. A failed activation only warns, and the checks in the work then
        // show what went wrong. The handler always answers Rejected: whether a card was stored is
        // checked through the reloader and the database, not through this result.
        ModalDialog::setHandler([this, work](QDialog&) {
            QApplication::setActiveWindow(m_form.get());
            if (!QTest::qWaitForWindowActive(m_form.get()))
                qWarning("the editor did not become active");
            work();
            return int(QDialog::Rejected);
        });
        m_form->LoadTheForm(mode, name, name.isEmpty() ? 0 : 1);
    }
    // Counts every Card_Info row, so a Cancel or Escape that adds a card shows up as a changed
    // count.
    int cardCount() {
        return db().scalar(QStringLiteral("SELECT count(*) FROM Card_Info")).toInt();
    }
    // Gives an empty name when nothing has focus, so a walk that loses focus shows as an empty
    // entry.
    QString focusName() {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    }
    // Returns steps + 1 names: the start, then one name per Tab, each sent to whatever holds focus
    // at that moment. For example, two steps from txtCardName give txtCardName, cmbCardType and
    // cmbCardRarity.
    QStringList tabWalk(int steps) {
        QStringList names{focusName()};
        for (int i = 0; i < steps; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            names << focusName();
        }
        return names;
    }

private Q_SLOTS:
    void init();
    void cleanup();
    void enterStoresFromEveryOneLineField_data();
    void enterStoresFromEveryOneLineField();
    void ctrlEnterStoresFromNotes();
    void leavingAsksOnlyWhenSomethingWasTyped_data();
    void leavingAsksOnlyWhenSomethingWasTyped();
    void tabFollowsTheLayout();
    void altDigitReachesTheOwnedCopies();
    void viewedNotesScrollAndSpecialFrameFollows();
};

// The database is set before the form is built, and LoadCombos runs before the cards are written.
// The two cards, a Personnel Bravo and a Ship Charlie, each get details and a picture, so the
// tests can tell the two special frames apart. Shown boxes are cleared so that each test sees only
// its own questions.
void CardEditorKeysTest::init() {
    m_gui = std::make_unique<GuiTestEnvironment>();
    m_dir = std::make_unique<TestProgramDir>();
    m_state = std::make_unique<ProgramState>();
    m_state->setDatabase(
        std::make_unique<Database>(m_dir->databasePath(), Database::Mode::ReadWrite));
    m_state->setCardEntryView(true);
    m_reloader.stored.clear();
    m_form = std::make_unique<frmCardInfo>(*m_state, m_reloader);
    m_form->setRowSource(&m_rows);
    m_form->LoadCombos();
    CardFixture::clearCards(db());
    CardFixture::add(db(), {"Bravo", "Personnel", "Iron Tide"});
    CardFixture::addDetailsAndPicture(db(), QStringLiteral("Bravo"), QStringLiteral("Personnel"));
    CardFixture::add(db(), {"Charlie", "Ship", "Iron Tide"});
    CardFixture::addDetailsAndPicture(db(), QStringLiteral("Charlie"), QStringLiteral("Ship"));
    MessageBox::clearShown();
}

// Resets in the reverse order of init.
void CardEditorKeysTest::cleanup() {
    m_form.reset();
    m_state.reset();
    m_dir.reset();
    m_gui.reset();
}

// Covers a text field, drop-downs, count and money fields, the picture path next to the browse
// button, and fields inside the owned-copy blocks. Each row is named after its field.
void CardEditorKeysTest::enterStoresFromEveryOneLineField_data() {
    QTest::addColumn<QString>("field");
    for (const char* field : {"txtCardName", "cmbCardType", "mskPoints", "txtCardPic", "cmbIcon5",
                              "cmbCardSet0", "mskOwned2", "mskValue1"})
        QTest::newRow(field) << field;
}

// A name is typed first so that there is a card to store. Enter from any of these fields must
// close the form and store exactly one card, named Delta. The picture path row also proves that
// Enter stores rather than opening the picture dialog.
void CardEditorKeysTest::enterStoresFromEveryOneLineField() {
    QFETCH(QString, field);
    open(CardEditorMode::New, QString(), [&] {
        QTest::keyClicks(child(QStringLiteral("txtCardName")), QStringLiteral("Delta"));
        child(field)->setFocus();
        QTest::keyClick(child(field), Qt::Key_Return);
        QVERIFY(!m_form->isVisible());
    });
    QCOMPARE(m_reloader.stored, QStringList{QStringLiteral("Delta")});
    QVERIFY2(FileDialog::shownCaptions().isEmpty(), "Enter opened the picture dialog");
}

// In the notes, Return adds a line and Ctrl+Tab adds a tab character, so only Ctrl+Return stores,
// and the stored text is "one\n\ttwo". selectAll makes the typing replace whatever text a new
// card's notes start with.
void CardEditorKeysTest::ctrlEnterStoresFromNotes() {
    open(CardEditorMode::New, QString(), [&] {
        QTest::keyClicks(child(QStringLiteral("txtCardName")), QStringLiteral("Echo"));
        auto* notes = child<NotesEdit>(QStringLiteral("txtNotes"));
        notes->setFocus();
        notes->selectAll();
        QTest::keyClicks(notes, QStringLiteral("one"));
        QTest::keyClick(notes, Qt::Key_Return); // a new line, not OK
        QTest::keyClick(notes, Qt::Key_Tab, Qt::ControlModifier);
        QTest::keyClicks(notes, QStringLiteral("two"));
        QVERIFY(m_form->isVisible());
        QTest::keyClick(notes, Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(!m_form->isVisible());
    });
    QCOMPARE(db().scalar(QStringLiteral("SELECT Notes FROM Card_Info WHERE Card_Name = 'Echo'"))
                 .toString(),
             QStringLiteral("one\n\ttwo"));
}

// An answer of 0 queues no reply and is used only in rows where no question is expected. An answer
// of No keeps the form open with the typing intact, while Yes closes it without storing.
void CardEditorKeysTest::leavingAsksOnlyWhenSomethingWasTyped_data() {
    QTest::addColumn<CardEditorMode>("mode");
    QTest::addColumn<bool>("type");
    QTest::addColumn<int>("key"); // Escape, or 0 for the Cancel button
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("staysOpen");
    const int no = QMessageBox::No, yes = QMessageBox::Yes;
    const CardEditorMode add = CardEditorMode::New, change = CardEditorMode::Edit;
    QTest::newRow("new, untouched, Escape") << add << false << int(Qt::Key_Escape) << 0 << false;
    QTest::newRow("new, typed, Escape, No") << add << true << int(Qt::Key_Escape) << no << true;
    QTest::newRow("new, typed, Cancel, Yes") << add << true << 0 << yes << false;
    QTest::newRow("edit, untouched, Cancel") << change << false << 0 << 0 << false;
    QTest::newRow("edit, typed, Escape, Yes")
        << change << true << int(Qt::Key_Escape) << yes << false;
    QTest::newRow("edit, typed, Cancel, No") << change << true << 0 << no << true;
}

// In every row, Yes included, the card count is unchanged and nothing is stored. The question is
// asked once when something was typed and never otherwise, and its text must match
// frmCardInfo::discardQuestion.
void CardEditorKeysTest::leavingAsksOnlyWhenSomethingWasTyped() {
    QFETCH(CardEditorMode, mode);
    QFETCH(bool, type);
    QFETCH(int, key);
    QFETCH(int, answer);
    QFETCH(bool, staysOpen);
    const int cardsBefore = cardCount();
    open(mode, mode == CardEditorMode::Edit ? QStringLiteral("Bravo") : QString(), [&] {
        auto* owned = child<EntryEdit>(QStringLiteral("mskOwned0"));
        if (type) {
            owned->setFocus();
            QTest::keyClicks(owned, QStringLiteral("7"));
        }
        if (answer)
            MessageBox::setNextAnswer(QMessageBox::StandardButton(answer));
        if (key)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        else
            QTest::mouseClick(child(QStringLiteral("cmdCancel")), Qt::LeftButton);
        QCOMPARE(m_form->isVisible(), staysOpen);
        if (staysOpen)
            QVERIFY(owned->value().endsWith(QLatin1Char('7')));
    });
    const QList<MessageBox::Shown>& asked = MessageBox::shown();
    QCOMPARE(asked.size(), type ? 1 : 0);
    if (type)
        QCOMPARE(asked.first().text, frmCardInfo::discardQuestion());
    QCOMPARE(cardCount(), cardsBefore);
    QVERIFY(m_reloader.stored.isEmpty());
}

// The general tab has 15 stops (six fields, six icons, wanted, keep, notes) and the owned blocks
// have 3 × 4 = 12. A walk of 28 steps from txtCardName therefore gives 29 names and ends on cmdOK
// and then cmdCancel. The personnel tab has 5 + 6 + 10 + 1 = 22 stops. Its walk of 23 steps leaves
// the lore field for the first owned block's set and border, not for the general tab.
void CardEditorKeysTest::tabFollowsTheLayout() {
    QStringList general{"txtCardName", "cmbCardType", "cmbCardRarity",
                        "mskPoints",   "txtCardPic",  "cmdBrowse"};
    for (int i = 0; i < 6; ++i)
        general << QStringLiteral("cmbIcon%1").arg(i);
    general << "mskWanted"
            << "mskKeep"
            << "txtNotes";
    QStringList owned;
    for (int i = 0; i < 3; ++i)
        owned << QStringLiteral("cmbCardSet%1").arg(i) << QStringLiteral("cmbBorder%1").arg(i)
              << QStringLiteral("mskOwned%1").arg(i) << QStringLiteral("mskValue%1").arg(i);
    QStringList personnel{"cmbPersClassification", "cmbPersUnique", "mskPersIntegrity",
                          "mskPersCunning", "mskPersStrength"};
    for (const char* group : {"cmbPersAffiliation", "cmbPersCommand"})
        for (int i = 0; i < 3; ++i)
            personnel << QStringLiteral("%1%2").arg(QLatin1String(group)).arg(i);
    for (int i = 0; i < 10; ++i)
        personnel << QStringLiteral("cmbPersSkill%1").arg(i);
    personnel << "txtPersLore";

    open(CardEditorMode::Edit, QStringLiteral("Bravo"), [&] {
        QCOMPARE(focusName(), QStringLiteral("txtCardName"));
        const QStringList walked = tabWalk(int(general.size() + owned.size()) + 1);
        QCOMPARE(walked, general + owned + QStringList({"cmdOK", "cmdCancel"}));
        // Bravo is Personnel, so index 1 shows the personnel fields, and the switch itself must
        // put focus on the tab's first field.
        m_form->controls().tabCard->setCurrentIndex(1);
        QCOMPARE(focusName(), personnel.first());
        QCOMPARE(tabWalk(int(personnel.size() + 1)),
                 personnel + QStringList({owned.first(), owned.at(1)}));
        // Back to where the walk started: no field is skipped or reached twice.
        m_form->controls().tabCard->setCurrentIndex(0);
    });
}

// The slots are visited as 2, 3, 1, so each jump starts from another block. Alt+n focuses
// cmbCardSet(n − 1): Alt+2 gives cmbCardSet1. Qt's digit key codes are consecutive, so Key_0 +
// slot is the key of that digit.
void CardEditorKeysTest::altDigitReachesTheOwnedCopies() {
    open(CardEditorMode::New, QString(), [&] {
        for (int slot : {2, 3, 1}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(Qt::Key_0 + slot),
                            Qt::AltModifier);
            QCOMPARE(focusName(), QStringLiteral("cmbCardSet%1").arg(slot - 1));
        }
    });
}

// Two hundred lines make the notes taller than their box, so the scroll bar has a range. Viewed
// notes stay enabled so that they can scroll, but they are read-only. Moving from Bravo to Charlie
// through the row source swaps the special frame from personnel to ship while tab 1 stays current.
// The second opening proves that view mode's read-only state does not carry over into editing.
void CardEditorKeysTest::viewedNotesScrollAndSpecialFrameFollows() {
    db().exec(QStringLiteral("UPDATE Card_Info SET Notes = ? WHERE Card_Name = 'Bravo'"),
              {QStringLiteral("line\n").repeated(200)});
    open(CardEditorMode::View, QStringLiteral("Bravo"), [&] {
        auto* notes = child<NotesEdit>(QStringLiteral("txtNotes"));
        QVERIFY(notes->isEnabled());
        QVERIFY(notes->isReadOnly());
        QVERIFY(notes->verticalScrollBar()->maximum() > 0);
        m_form->controls().tabCard->setCurrentIndex(1);
        QCOMPARE(m_form->controls().frames->currentWidget(), m_form->controls().fraPersonnel);
        m_form->cmdNextCard_Click();
        QCOMPARE(child<EntryEdit>(QStringLiteral("txtCardName"))->value(),
                 QStringLiteral("Charlie"));
        QCOMPARE(m_form->controls().frames->currentWidget(), m_form->controls().fraShip);
    });
    // The next opening to edit has a writable notes box again.
    open(CardEditorMode::Edit, QStringLiteral("Bravo"),
         [&] { QVERIFY(!child<NotesEdit>(QStringLiteral("txtNotes"))->isReadOnly()); });
}

// QTEST_MAIN provides a full QApplication for the widgets. The moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(CardEditorKeysTest)
#include "tst_cardeditor_keys.moc"
