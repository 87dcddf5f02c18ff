// Quick inventory and quick price entry as a user drives them from the View menu: a walk through
// a set, Back, the slots shown, both orders, what may be typed, Enter as Next, an empty set, a
// refused amount, and the card list reloaded on closing.
#include "cardlist/frmCardList.h"
#include "data/Database.h"
#include "mainwindow/mdiMain.h"
#include "quickentry/frmQuickEntry.h"
#include "shell/CollectionEvents.h"
#include "shell/MessageBox.h"
#include "shell/ModalDialog.h"
#include "support/CardFixture.h"
#include "support/RunningProgram.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

namespace {
// One owned slot of a card as init() inserts it: the set name with its count and value. An invalid
// QVariant is read back as NULL in the tests below.
struct Slot {
    const char* set;
    QVariant count;
    QVariant value;
};
const Slot none{"N/A", 0, 0.0};
} // namespace

// Drives the real main window. Each quick-entry window is opened from its View menu item and run
// through the ModalDialog handler, and message boxes are recorded instead of shown, so tests read
// them from MessageBox::shown().
class QuickEntryWindowTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<RunningProgram> m_program;

    Database& db() { return m_program->db(); }
    mdiMain* window() { return m_program->window(); }

    // INSERT OR IGNORE, so that adding a set the started collection may already hold does not fail
    // the fixture.
    void addSet(const QString& name) {
        db().exec(QStringLiteral("INSERT OR IGNORE INTO Card_Set (Card_Set_Name) VALUES (?)"),
                  {name});
    }
    // Same row layout as the run test's fixture, but with rarity 'Rare', which
    // walkingThroughASetStoresEachCard reads back from lblRarity.
    void addCard(const QString& name, const QString& type, const QString& affiliation,
                 const std::array<Slot, 3>& slots) {
        db().exec(QStringLiteral("INSERT INTO Card_Info (Card_Name, Card_Type, Rarity, "
                                 "Related_Affiliation, Owned_CardSet_1, Owned_BorderType_1, "
                                 "Owned_1, Owned_Value_1, Owned_CardSet_2, Owned_BorderType_2, "
                                 "Owned_2, Owned_Value_2, Owned_CardSet_3, Owned_BorderType_3, "
                                 "Owned_3, Owned_Value_3) VALUES (?, ?, 'Rare', ?, ?, 'Black', "
                                 "?, ?, ?, 'White', ?, ?, ?, 'Silver', ?, ?)"),
                  {name, type, affiliation, QString::fromUtf8(slots[0].set), slots[0].count,
                   slots[0].value, QString::fromUtf8(slots[1].set), slots[1].count, slots[1].value,
                   QString::fromUtf8(slots[2].set), slots[2].count, slots[2].value});
    }
    QVariant stored(const QString& name, const QString& column) {
        return db().scalar(
            QStringLiteral("SELECT %1 FROM Card_Info WHERE Card_Name = ?").arg(column), {name});
    }

    // Opens the window from its menu item and hands it to `drive` while it is shown.
    void open(bool price, const std::function<void(frmQuickEntry&)>& drive) {
        bool driven = false;
        // Any other dialog is rejected at once. The quick-entry window is driven only once it is
        // active, and then rejected so its modal loop returns. driven is checked after trigger()
        // returns, which relies on the dialog being run to its end inside trigger().
        ModalDialog::setHandler([&](QDialog& dialog) {
            auto* quick = qobject_cast<frmQuickEntry*>(&dialog);
            if (!quick)
                return int(QDialog::Rejected);
            // Focus and keys need the window active, as it is for a user.
            quick->activateWindow();
            if (QTest::qWaitForWindowActive(quick)) {
                drive(*quick);
                driven = true;
            }
            return int(QDialog::Rejected);
        });
        window()
            ->action(price ? QStringLiteral("mnuViewPrice") : QStringLiteral("mnuViewQuick"))
            ->trigger();
        // A failed QVERIFY here, or inside drive, returns only from that function; QTest still
        // records the failure for the running test.
        QVERIFY(driven);
    }

    // A missing control ends the whole test program through qFatal, where a null pointer would
    // otherwise crash later with no name to go by.
    template <typename T> static T* child(QWidget& w, const QString& name) {
        auto* found = w.findChild<T*>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    static QString text(QWidget& w, const QString& name) { return child<QLabel>(w, name)->text(); }
    // The boxes are named by slot from 1 to 3, whereas QuickEntryRun numbers slots from 0.
    static QLineEdit* box(QWidget& w, int slot) {
        return child<QLineEdit>(w, QStringLiteral("txtAmount%1").arg(slot));
    }
    // optSort0 is the name order and optSort1 the type order. If the set is not in the list,
    // findText gives -1 and setCurrentIndex(-1) leaves no set chosen.
    static void choose(QWidget& w, const QString& set, bool byName) {
        auto* chooser = child<QComboBox>(w, QStringLiteral("cmbCardSet"));
        chooser->setCurrentIndex(chooser->findText(set));
        child<QRadioButton>(w, byName ? QStringLiteral("optSort0") : QStringLiteral("optSort1"))
            ->setChecked(true);
        QTest::mouseClick(child<QPushButton>(w, QStringLiteral("cmdStart")), Qt::LeftButton);
    }
    // Types into the box that has the focus, then presses Enter, as a user does.
    static void typeAndEnter(const QString& keys) {
        // Keys go to whichever widget has the focus, so tests check where the focus landed before
        // relying on this. Empty keys press Enter alone, storing the box as it stands.
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        if (!keys.isEmpty())
            QTest::keyClicks(focused, keys);
        QTest::keyClick(focused, Qt::Key_Return);
    }
    // Idle means a set can be chosen and started, nothing can be stepped or stopped, and all three
    // amount boxes are hidden.
    static bool isIdle(QWidget& w) {
        return child<QPushButton>(w, QStringLiteral("cmdStart"))->isEnabled() &&
               child<QComboBox>(w, QStringLiteral("cmbCardSet"))->isEnabled() &&
               !child<QPushButton>(w, QStringLiteral("cmdNext"))->isEnabled() &&
               !child<QPushButton>(w, QStringLiteral("cmdBack"))->isEnabled() &&
               !child<QPushButton>(w, QStringLiteral("cmdStop"))->isEnabled() &&
               !box(w, 1)->isVisible() && !box(w, 2)->isVisible() && !box(w, 3)->isVisible();
    }

private Q_SLOTS:
    // Set A holds three cards: Bravo, Alpha with no count or value at all, and Charlie with slots
    // 1 and 3 in Set A and slot 2 in Set B. Set B holds Charlie and Delta, and Empty Set holds
    // none.
    void init() {
        m_program = std::make_unique<RunningProgram>();
        QVERIFY(m_program->started());
        MessageBox::clearShown();
        CardFixture::clearCards(db());
        db().transaction([&] {
            for (const char* set : {"Set A", "Set B", "Empty Set"})
                addSet(QString::fromUtf8(set));
            addCard(QStringLiteral("Bravo"), QStringLiteral("Personnel"), QStringLiteral("Blue"),
                    {{{"Set A", 2, 1.25}, none, none}});
            addCard(QStringLiteral("Alpha"), QStringLiteral("Ship"), QStringLiteral("N/A"),
                    {{{"Set A", QVariant(), QVariant()}, none, none}});
            addCard(QStringLiteral("Charlie"), QStringLiteral("Event"), QStringLiteral("N/A"),
                    {{{"Set A", 1, 0.5}, {"Set B", 6, 3.0}, {"Set A", 4, 7.0}}});
            addCard(QStringLiteral("Delta"), QStringLiteral("Event"), QStringLiteral("N/A"),
                    {{{"Set B", 1, 1.0}, none, none}});
        });
    }
    void cleanup() {
        // The handler is cleared before the program goes, so a dialog shown during teardown cannot
        // reach a lambda whose test has ended.
        ModalDialog::setHandler(nullptr);
        m_program.reset();
    }

    void theMenuOpensEitherWindow_data() {
        QTest::addColumn<bool>("price");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::newRow("inventory")
            << false << "frmQuickInventory"
            << "VELOR Quick Inventory" << QKeySequence(Qt::CTRL | Qt::Key_F2);
        QTest::newRow("price") << true << "frmQuickPrice"
                               << "RUVIZiz Quick Price Entry"
                               << QKeySequence(Qt::CTRL | Qt::Key_F3);
    }
    // The chooser starts on its first set, and its tooltip is the current text with a space on
    // each side. The type order is preselected. The inventory window has one lblCardSet label,
    // while the price window has one set label per slot.
    void theMenuOpensEitherWindow() {
        QFETCH(bool, price);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QKeySequence, shortcut);
        QAction* item = window()->action(price ? QStringLiteral("mnuViewPrice")
                                               : QStringLiteral("mnuViewQuick"));
        QVERIFY(item->isEnabled());
        QCOMPARE(item->shortcut(), shortcut);
        open(price, [&](frmQuickEntry& w) {
            QCOMPARE(w.objectName(), name);
            QCOMPARE(w.windowTitle(), caption);
            auto* chooser = child<QComboBox>(w, QStringLiteral("cmbCardSet"));
            QCOMPARE(chooser->currentIndex(), 0);
            QVERIFY(chooser->findText(QStringLiteral("Set A")) >= 0);
            QCOMPARE(chooser->toolTip(), u' ' + chooser->currentText() + u' ');
            QVERIFY(child<QRadioButton>(w, QStringLiteral("optSort1"))->isChecked());
            QVERIFY(isIdle(w));
            QVERIFY(!child<QLabel>(w, QStringLiteral("lblAffiliation"))->isVisible());
            // Every input has a label that names it.
            for (QWidget* input :
                 {static_cast<QWidget*>(chooser), static_cast<QWidget*>(box(w, 1)),
                  static_cast<QWidget*>(box(w, 2)), static_cast<QWidget*>(box(w, 3))}) {
                // Each input must be some label's buddy, so every box and the chooser can be
                // reached and named through a label.
                const auto labels = w.findChildren<QLabel*>();
                QVERIFY2(std::any_of(labels.begin(), labels.end(),
                                     [&](QLabel* l) { return l->buddy() == input; }),
                         qPrintable(input->objectName()));
            }
            QCOMPARE(w.findChild<QLabel*>(QStringLiteral("lblCardSet")) != nullptr, !price);
            QCOMPARE(w.findChild<QLabel*>(QStringLiteral("lblCardSet1")) != nullptr, price);
        });
        // Exactly one dialog was shown, and it carries the expected object name.
        QCOMPARE(ModalDialog::shownNames(), QStringList{name});
    }

    // Alpha has no amount, so its empty box would store 0 and is typed over. Bravo's box is left
    // empty and then holds its stored 2 (or 1.25), which Enter stores unchanged.
    void walkingThroughASetStoresEachCard_data() {
        QTest::addColumn<bool>("price");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QVariantList>("expected"); // Alpha, Bravo, Charlie slot 1
        QTest::newRow("counts") << false << QStringList{"5", "", "12"}
                                << QVariantList{qlonglong(5), qlonglong(2), qlonglong(12)};
        QTest::newRow("values") << true << QStringList{"2.5", "", "10"}
                                << QVariantList{2.5, 1.25, 10.0};
    }
    void walkingThroughASetStoresEachCard() {
        QFETCH(bool, price);
        QFETCH(QStringList, typed);
        QFETCH(QVariantList, expected);
        const QString column = price ? QStringLiteral("Owned_Value_1") : QStringLiteral("Owned_1");
        open(price, [&](frmQuickEntry& w) {
            choose(w, QStringLiteral("Set A"), true);
            QCOMPARE(text(w, QStringLiteral("lblInventoryStatus")),
                     QStringLiteral("Viewing 1 of 3"));
            QCOMPARE(text(w, QStringLiteral("lblCardName")), QStringLiteral("Alpha"));
            QCOMPARE(text(w, QStringLiteral("lblCardType")), QStringLiteral("Ship"));
            QCOMPARE(text(w, QStringLiteral("lblRarity")), QStringLiteral("Rare"));
            QVERIFY(!child<QLabel>(w, QStringLiteral("lblAffiliation"))->isVisible());
            QCOMPARE(text(w, QStringLiteral("lblBorder1")), QStringLiteral("Black"));
            if (!price)
                QCOMPARE(text(w, QStringLiteral("lblCardSet")), QStringLiteral("Set A"));
            // A slot without a value is an empty box, stored as 0 when left empty.
            QCOMPARE(box(w, 1)->text(), QString());
            QCOMPARE(QApplication::focusWidget(), box(w, 1));
            // Enter acts as Next: it stores the typed amount and moves on, so the stored value can
            // be read right away.
            typeAndEnter(typed.at(0));
            QCOMPARE(stored(QStringLiteral("Alpha"), column), expected.at(0));

            QCOMPARE(text(w, QStringLiteral("lblInventoryStatus")),
                     QStringLiteral("Viewing 2 of 3"));
            QCOMPARE(text(w, QStringLiteral("lblCardName")), QStringLiteral("Bravo"));
            // Bravo has affiliation Blue, so the label appears; it was hidden for Alpha's "N/A".
            QVERIFY(child<QLabel>(w, QStringLiteral("lblAffiliation"))->isVisible());
            QCOMPARE(text(w, QStringLiteral("lblAffiliation")), QStringLiteral("Blue"));
            // The whole prefilled amount is selected, so typing replaces it instead of appending
            // to it.
            QCOMPARE(box(w, 1)->selectedText(), box(w, 1)->text());
            typeAndEnter(typed.at(1));
            QCOMPARE(text(w, QStringLiteral("lblInventoryStatus")),
                     QStringLiteral("Viewing 3 of 3"));
            QVERIFY(MessageBox::shown().isEmpty());
            // Enter on the last card stores it, shows the end-of-set message once, and returns to
            // idle with Charlie still displayed.
            typeAndEnter(typed.at(2));
            QCOMPARE(stored(QStringLiteral("Charlie"), column), expected.at(2));

            QCOMPARE(MessageBox::shown().size(), 1);
            QCOMPARE(MessageBox::shown().first().text, QStringLiteral("End of Set!"));
            QCOMPARE(MessageBox::shown().first().title, QStringLiteral("RUVIZIZ"));
            QCOMPARE(MessageBox::shown().first().icon, MessageBox::Icon::None);
            QVERIFY(isIdle(w));
            QCOMPARE(text(w, QStringLiteral("lblCardName")), QStringLiteral("Charlie"));
            QVERIFY(!child<QLabel>(w, QStringLiteral("lblAffiliation"))->isVisible());

            // Start again begins at the first card, showing what was stored.
            choose(w, QStringLiteral("Set A"), true);
            QCOMPARE(text(w, QStringLiteral("lblInventoryStatus")),
                     QStringLiteral("Viewing 1 of 3"));
            QCOMPARE(text(w, QStringLiteral("lblCardName")), QStringLiteral("Alpha"));
            // The price shows as "2.50" because values are displayed with two decimals.
            QCOMPARE(box(w, 1)->text(), price ? QStringLiteral("2.50") : QStringLiteral("5"));
        });
        // Bravo is read after the window has closed, so the stored value outlasts closing.
        QCOMPARE(stored(QStringLiteral("Bravo"), column), expected.at(1));
    }

    // Back on the first card does nothing. After Alpha stores 7, the 9 typed over Bravo's box is
    // dropped by Back without being stored (Bravo keeps 2), and Alpha comes back with its stored 7
    // focused and selected.
    void backShowsTheStoredCardAndDropsWhatWasTyped() {
        open(false, [&](frmQuickEntry& w) {
            choose(w, QStringLiteral("Set A"), true);
            auto* back = child<QPushButton>(w, QStringLiteral("cmdBack"));
            back->click(); // on the first card: nothing happens
            QCOMPARE(text(w, QStringLiteral("lblInventoryStatus")),
                     QStringLiteral("Viewing 1 of 3"));
            typeAndEnter(QStringLiteral("7"));
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("9"));
            QCOMPARE(box(w, 1)->text(), QStringLiteral("9"));
            back->click();
            QCOMPARE(text(w, QStringLiteral("lblInventoryStatus")),
                     QStringLiteral("Viewing 1 of 3"));
            QCOMPARE(text(w, QStringLiteral("lblCardName")), QStringLiteral("Alpha"));
            QCOMPARE(box(w, 1)->text(), QStringLiteral("7"));
            QCOMPARE(QApplication::focusWidget(), box(w, 1));
            QCOMPARE(box(w, 1)->selectedText(), QStringLiteral("7"));
            QCOMPARE(stored(QStringLiteral("Bravo"), QStringLiteral("Owned_1")),
                     QVariant(qlonglong(2)));
        });
    }

    void onlyTheSlotsOfTheSetAreShown_data() {
        QTest::addColumn<bool>("price");
        QTest::newRow("inventory") << false;
        QTest::newRow("price") << true;
    }
    // Two bare Enters pass Alpha (storing 0) and Bravo to reach Charlie. Slot 2 is in Set B, so
    // its box and labels are hidden; in the price window its set label still holds "Set B". Tab
    // skips the hidden box.
    void onlyTheSlotsOfTheSetAreShown() {
        QFETCH(bool, price);
        const QString prefix = price ? QStringLiteral("Owned_Value_") : QStringLiteral("Owned_");
        open(price, [&](frmQuickEntry& w) {
            choose(w, QStringLiteral("Set A"), true);
            typeAndEnter({});
            typeAndEnter({});
            QCOMPARE(text(w, QStringLiteral("lblCardName")), QStringLiteral("Charlie"));
            QVERIFY(box(w, 1)->isVisible());
            QVERIFY(!box(w, 2)->isVisible());
            QVERIFY(box(w, 3)->isVisible());
            QVERIFY(child<QLabel>(w, QStringLiteral("lblBorder3"))->isVisible());
            QVERIFY(!child<QLabel>(w, QStringLiteral("lblBorder2"))->isVisible());
            if (price) {
                QCOMPARE(text(w, QStringLiteral("lblCardSet2")), QStringLiteral("Set B"));
                QVERIFY(!child<QLabel>(w, QStringLiteral("lblCardSet2"))->isVisible());
                QVERIFY(!child<QLabel>(w, QStringLiteral("lblPrice2"))->isVisible());
                QVERIFY(child<QLabel>(w, QStringLiteral("lblPrice3"))->isVisible());
                QCOMPARE(text(w, QStringLiteral("lblCardSet3")), QStringLiteral("Set A"));
            }
            QCOMPARE(QApplication::focusWidget(), box(w, 1));
            QTest::keyClicks(box(w, 1), QStringLiteral("8"));
            QTest::keyClick(box(w, 1), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), box(w, 3));
            QCOMPARE(box(w, 3)->selectedText(), box(w, 3)->text());
            typeAndEnter(QStringLiteral("3"));
        });
        // Slot 1 takes 8 and slot 3 takes 3 over its selected old amount. Slot 2 keeps what init
        // stored: 3.0 as a value and 6 as a count.
        QCOMPARE(stored(QStringLiteral("Charlie"), prefix + u'1'),
                 price ? QVariant(8.0) : QVariant(qlonglong(8)));
        QCOMPARE(stored(QStringLiteral("Charlie"), prefix + u'2'),
                 price ? QVariant(3.0) : QVariant(qlonglong(6)));
        QCOMPARE(stored(QStringLiteral("Charlie"), prefix + u'3'),
                 price ? QVariant(3.0) : QVariant(qlonglong(3)));
    }

    void bothOrders_data() {
        QTest::addColumn<bool>("byName");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("by name") << true << QStringList{"Alpha", "Bravo", "Charlie"};
        // By type, Event (Charlie) comes before Personnel (Bravo) and then Ship (Alpha).
        QTest::newRow("by type") << false << QStringList{"Charlie", "Bravo", "Alpha"};
    }
    void bothOrders() {
        QFETCH(bool, byName);
        QFETCH(QStringList, expected);
        open(false, [&](frmQuickEntry& w) {
            choose(w, QStringLiteral("Set A"), byName);
            QStringList seen;
            // Each Next click also stores the box as it stands; the third click ends the set.
            for (int i = 0; i < 3; ++i) {
                seen << text(w, QStringLiteral("lblCardName"));
                child<QPushButton>(w, QStringLiteral("cmdNext"))->click();
            }
            QCOMPARE(seen, expected);
        });
    }

    void onlyAllowedKeysAreTyped_data() {
        QTest::addColumn<bool>("price");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        // Counts take digits only and at most three characters; values take digits and a point, at
        // most five. Backspace must then remove only the last character kept.
        QTest::newRow("count: digits only") << false << "1a2.x"
                                            << "12";
        QTest::newRow("count: three characters") << false << "12345"
                                                 << "123";
        QTest::newRow("value: digits and point") << true << "1a2.5x"
                                                 << "12.5";
        QTest::newRow("value: five characters") << true << "123456"
                                                << "12345";
    }
    void onlyAllowedKeysAreTyped() {
        QFETCH(bool, price);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        open(price, [&](frmQuickEntry& w) {
            choose(w, QStringLiteral("Set A"), true);
            QTest::keyClicks(box(w, 1), keys);
            QCOMPARE(box(w, 1)->text(), shown);
            QTest::keyClick(box(w, 1), Qt::Key_Backspace);
            QCOMPARE(box(w, 1)->text(), shown.chopped(1));
        });
    }

    void aTextThatIsNoNumberIsRefused() {
        open(true, [&](frmQuickEntry& w) {
            choose(w, QStringLiteral("Set A"), true);
            // setText gets past the key filter, so the text reaches parsing and must be refused
            // there.
            box(w, 1)->setText(QStringLiteral("1.2.3")); // typed point by point, or pasted
            typeAndEnter({});
            // The refusal quotes the text, the card stays at 1 of 3, and the box regains focus
            // with the bad text selected for retyping. Alpha's value stays NULL.
            QCOMPARE(MessageBox::shown().size(), 1);
            QVERIFY(MessageBox::shown().first().text.contains(QStringLiteral("1.2.3")));
            QCOMPARE(MessageBox::shown().first().icon, MessageBox::Icon::Exclamation);
            QCOMPARE(text(w, QStringLiteral("lblInventoryStatus")),
                     QStringLiteral("Viewing 1 of 3"));
            QCOMPARE(QApplication::focusWidget(), box(w, 1));
            QCOMPARE(box(w, 1)->selectedText(), QStringLiteral("1.2.3"));
        });
        QVERIFY(stored(QStringLiteral("Alpha"), QStringLiteral("Owned_Value_1")).isNull());
    }

    void aFailedStoreKeepsTheCard() {
        // Every UPDATE is aborted, so storing fails. The error message names cmdNext_Click, and
        // the run stays on Alpha with the typed 4 kept in its box.
        db().exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON Card_Info BEGIN SELECT "
                                 "RAISE(ABORT, 'disk full'); END"));
        open(false, [&](frmQuickEntry& w) {
            choose(w, QStringLiteral("Set A"), true);
            typeAndEnter(QStringLiteral("4"));
            QCOMPARE(MessageBox::shown().size(), 1);
            QVERIFY(MessageBox::shown().first().text.contains(QStringLiteral("cmdNext_Click")));
            QCOMPARE(text(w, QStringLiteral("lblCardName")), QStringLiteral("Alpha"));
            QCOMPARE(box(w, 1)->text(), QStringLiteral("4"));
            QVERIFY(w.isRunning());
        });
    }

    // Stop discards the typed 9 without a message, and Alpha's count stays NULL.
    void stopEndsTheRunWithoutStoring() {
        open(false, [&](frmQuickEntry& w) {
            choose(w, QStringLiteral("Set A"), true);
            QTest::keyClicks(box(w, 1), QStringLiteral("9"));
            child<QPushButton>(w, QStringLiteral("cmdStop"))->click();
            QVERIFY(isIdle(w));
            QVERIFY(MessageBox::shown().isEmpty());
        });
        QVERIFY(stored(QStringLiteral("Alpha"), QStringLiteral("Owned_1")).isNull());
    }

    // A set with no cards leaves the window idle, says "no cards" in the status, and shows no
    // message box. Set B then starts normally with its two cards.
    void aSetWithoutCardsStaysIdle() {
        open(false, [&](frmQuickEntry& w) {
            choose(w, QStringLiteral("Empty Set"), true);
            QVERIFY(isIdle(w));
            QVERIFY(
                text(w, QStringLiteral("lblInventoryStatus")).contains(QStringLiteral("no cards")));
            QVERIFY(MessageBox::shown().isEmpty());
            // The window stays usable for another set.
            choose(w, QStringLiteral("Set B"), true);
            QCOMPARE(text(w, QStringLiteral("lblInventoryStatus")),
                     QStringLiteral("Viewing 1 of 2"));
        });
    }

    // Reloads are counted as clicks on the card list's sort button. Exactly one comes on closing,
    // and only if something was stored while automatic refresh is on.
    void closingReloadsTheCardList_data() {
        QTest::addColumn<bool>("manualRefresh");
        QTest::addColumn<bool>("store");
        QTest::addColumn<int>("reloads");
        QTest::newRow("stored, automatic refresh") << false << true << 1;
        QTest::newRow("stored, manual refresh") << true << true << 0;
        QTest::newRow("nothing stored") << false << false << 0;
    }
    void closingReloadsTheCardList() {
        QFETCH(bool, manualRefresh);
        QFETCH(bool, store);
        QFETCH(int, reloads);
        m_program->shell().state().setManualRefresh(manualRefresh);
        frmCardList* list = m_program->openCardList();
        QVERIFY(list);
        QSignalSpy sorts(list->sortButton(), &QAbstractButton::clicked);
        open(false, [&](frmQuickEntry& w) {
            choose(w, QStringLiteral("Set A"), true);
            if (store)
                typeAndEnter(QStringLiteral("3"));
            // Storing alone does not reload the list; the reload waits for the window to close.
            QCOMPARE(sorts.count(), 0);
            w.close();
            QVERIFY(!w.isVisible());
        });
        QCOMPARE(sorts.count(), reloads);
    }

    // Closing tells the cards whose amounts were stored, each once, in the order first stored.
    void closingTellsTheStoredCardsOnce() {
        // Alpha is stored twice (3, then 4 after Back) and Bravo once. The single signal on
        // closing must list Alpha then Bravo.
        QSignalSpy told(&window()->collectionEvents(), &CollectionEvents::quickEntryStored);
        open(false, [&](frmQuickEntry& w) {
            choose(w, QStringLiteral("Set A"), true);
            typeAndEnter(QStringLiteral("3")); // Alpha
            QTest::mouseClick(child<QPushButton>(w, QStringLiteral("cmdBack")), Qt::LeftButton);
            typeAndEnter(QStringLiteral("4")); // Alpha again
            typeAndEnter(QStringLiteral("5")); // Bravo
            QCOMPARE(told.count(), 0);
            w.close();
        });
        QCOMPARE(told.count(), 1);
        QCOMPARE(told.first().first().toStringList(), QStringList({"Alpha", "Bravo"}));
    }

    // With no card list loaded, closing after a store must not open one.
    void closingWithoutTheCardListLoadedReloadsNothing() {
        open(false, [&](frmQuickEntry& w) {
            choose(w, QStringLiteral("Set A"), true);
            typeAndEnter(QStringLiteral("3"));
            w.close();
        });
        QVERIFY(!window()->cardList());
    }
};

QTEST_MAIN(QuickEntryWindowTest)
#include "tst_quickentry_window.moc"
