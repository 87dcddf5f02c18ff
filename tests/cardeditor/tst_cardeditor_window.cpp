// The card editor window as a user drives it: opening in each mode, views, tabs and frames,
// stepping, key filters, storing, and the drop-down lists with their tip.
#include "cardeditor/CardRowSource.h"
#include "cardeditor/EntryEdit.h"
#include "cardeditor/NewCardDefaults.h"
#include "cardeditor/NotesEdit.h"
#include "cardeditor/PickList.h"
#include "cardeditor/PictureBox.h"
#include "cardeditor/frmCardInfo.h"
#include "cardlist/frmCardList.h"
#include "data/Database.h"
#include "mainwindow/mdiMain.h"
#include "shell/CollectionEvents.h"
#include "shell/FileDialog.h"
#include "shell/MessageBox.h"
#include "shell/ModalDialog.h"
#include "shell/ProgramState.h"
#include "support/CardFixture.h"
#include "support/GuiTestEnvironment.h"
#include "support/RunningProgram.h"
#include "support/TestProgramDir.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QStackedLayout>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {
// The cards the editor says it stored, "old->new".
class RecordingReloader : public CollectionEvents {
public:
    // Each cardStored signal appends one "old->new" entry; for a new card the old name is empty,
    // so the entry reads "->Name", as blankFormStoresDefaults checks.
    RecordingReloader() {
        connect(this, &CollectionEvents::cardStored, this,
                [this](const QString& oldName, const QString& newName) {
                    stored << (oldName + QStringLiteral("->") + newName);
                });
    }
    QStringList stored;
};

// Serves the editor's row stepping from a plain name list, standing in for the card list's grid.
class ListRows : public CardRowSource {
public:
    int rowCount() const override { return int(names.size()); }
    // Rows are 1-based, so row 1 is names[0]; QList::value gives an empty string for row 0 or any
    // row past the end.
    QString cardNameAt(int row) const override { return names.value(row - 1); }
    // Records the last row the editor asked to select, so tests can check that stepping moved the
    // list's selection too.
    void selectRow(int row) override { selected = row; }
    QStringList names;
    int selected = 0;
};
} // namespace

class CardEditorWindowTest : public QObject {
    Q_OBJECT
private:
    // All six members are rebuilt by init for every test; the form holds references to the state
    // and reloader, so it must not outlive them.
    std::unique_ptr<GuiTestEnvironment> m_gui;
    std::unique_ptr<TestProgramDir> m_dir;
    std::unique_ptr<ProgramState> m_state;
    std::unique_ptr<RecordingReloader> m_reloader;
    std::unique_ptr<ListRows> m_rows;
    std::unique_ptr<frmCardInfo> m_form;

    // Valid only between init and cleanup, while the state owns a database.
    Database& db() { return *m_state->database(); }
    // Looks a control up by object name; qFatal stops the whole run at once, so a renamed control
    // fails loudly instead of crashing later on a null pointer.
    template <typename T> T* child(const QString& name) {
        T* found = m_form->findChild<T*>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    PickList* combo(const QString& name) { return child<PickList>(name); }
    EntryEdit* entry(const QString& name) { return child<EntryEdit>(name); }
    // The frame the stack currently shows, which tests compare against the named frames in
    // controls().
    QWidget* shownFrame() { return m_form->controls().frames->currentWidget(); }
    // Opens the window; `work` runs while it is shown, as the user.
    void open(CardEditorMode mode, const QString& name, int row, std::function<void()> work) {
        // The handler must be set before LoadTheForm, because the form's modal run calls it while
        // the window is visible; returning Accepted ends that run, so LoadTheForm returns once
        // `work` is done.
        ModalDialog::setHandler([work](QDialog&) {
            work();
            return int(QDialog::Accepted);
        });
        m_form->LoadTheForm(mode, name, row);
    }
    // Table and column are pasted into the SQL text, so only literal names from the tests belong
    // there; the card name is bound as a parameter.
    QVariant stored(const QString& table, const QString& column, const QString& name) {
        return db().scalar(
            QStringLiteral("SELECT %1 FROM %2 WHERE Card_Name = ?").arg(column, table), {name});
    }
    // If the text is not in the list, findText gives -1 and the list is left with no current
    // entry.
    void pick(PickList* list, const QString& text) { list->setCurrentIndex(list->findText(text)); }

private Q_SLOTS:
    void init();
    void cleanup();
    void opensInEachMode_data();
    void opensInEachMode();
    void cardNotFound();
    void fullAndCompactViews();
    void noCaptionIsCut();
    void tabsShowTheFrameOfTheType();
    void steppingStopsAtBothEnds();
    void numberFieldsFilterTypedAndPastedText();
    void valuesShowAndTakeTheCollectionsCurrency();
    void textFieldsRefuseQuotes();
    void blankFormStoresDefaults();
    void editStoresPersonnelAndRefreshesRow();
    void caseOnlyRenameAndDuplicates();
    void duplicateNewCardKeepsWindowOpen();
    void emptyNameIsRefused();
    void failingStoreKeepsWindowOpen();
    void storedValueMissingFromListIsKept();
    void typeChangeStoresNewDetail();
    void tipPlacement();
    void refreshComboRefillsOnlyItsList();
    void pictureShownAndMissing();
    void aDroppedOrPastedPictureIsStoredWithTheCard();
    void cardListOpensTheEditor();
};

// Order matters: the state needs its database before the form is built, and the row source and
// LoadCombos must be in place before any test opens the window.
void CardEditorWindowTest::init() {
    m_gui = std::make_unique<GuiTestEnvironment>();
    m_dir = std::make_unique<TestProgramDir>();
    m_state = std::make_unique<ProgramState>();
    m_state->setDatabase(
        std::make_unique<Database>(m_dir->databasePath(), Database::Mode::ReadWrite));
    // True selects the full view; fullAndCompactViews switches it off to get the compact one.
    m_state->setCardEntryView(true);
    m_reloader = std::make_unique<RecordingReloader>();
    m_rows = std::make_unique<ListRows>();
    m_form = std::make_unique<frmCardInfo>(*m_state, *m_reloader);
    m_form->setRowSource(m_rows.get());
    m_form->LoadCombos();
    // Cards are cleared and re-added so every test starts from the same three: Alpha (Event),
    // Bravo (Personnel) and Charlie (Ship), the last two with detail rows and a picture row.
    CardFixture::clearCards(db());
    CardFixture::add(db(), {"Alpha", "Event", "First Light"});
    CardFixture::add(db(), {"Bravo", "Personnel", "Iron Tide"});
    CardFixture::addDetailsAndPicture(db(), QStringLiteral("Bravo"), QStringLiteral("Personnel"));
    CardFixture::add(db(), {"Charlie", "Ship", "Iron Tide"});
    CardFixture::addDetailsAndPicture(db(), QStringLiteral("Charlie"), QStringLiteral("Ship"));
    // Same order as added, so row 1 is Alpha, row 2 Bravo and row 3 Charlie in every stepping and
    // open call.
    m_rows->names = {QStringLiteral("Alpha"), QStringLiteral("Bravo"), QStringLiteral("Charlie")};
    // Each test then starts with no recorded message boxes, so counts such as size() == 1 refer to
    // that test alone.
    MessageBox::clearShown();
}

void CardEditorWindowTest::cleanup() {
    // The form goes first because it refers to the state; the state, with its database, goes
    // before the directory that holds the database file.
    m_form.reset();
    m_state.reset();
    m_dir.reset();
    m_gui.reset();
}

// Three rows, one per mode; only View is read-only, and only New opens with no card name.
void CardEditorWindowTest::opensInEachMode_data() {
    QTest::addColumn<CardEditorMode>("mode");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("editable");
    QTest::newRow("new") << CardEditorMode::New << "NEW"
                         << "" << true;
    QTest::newRow("edit") << CardEditorMode::Edit << "EDIT"
                          << "Bravo" << true;
    QTest::newRow("view") << CardEditorMode::View << "VIEW"
                          << "Bravo" << false;
}

// Each row opens at row 2 (Bravo); for New the name is empty, so the card checks inside `if
// (!name.isEmpty())` are skipped.
void CardEditorWindowTest::opensInEachMode() {
    QFETCH(CardEditorMode, mode);
    QFETCH(QString, caption);
    QFETCH(QString, name);
    QFETCH(bool, editable);
    bool shown = false;
    // `shown` is set inside the handler, which proves the checks ran while the window was on
    // screen rather than before or after.
    open(mode, name, 2, [&] {
        shown = m_form->isVisible();
        QCOMPARE(m_form->windowTitle(),
                 QStringLiteral("VELOR Individual Card Information - %1 Card").arg(caption));
        QCOMPARE(child<QLabel>(QStringLiteral("lblViewType"))->text(), caption + " CARD");
        QCOMPARE(combo(QStringLiteral("cmbPersSkill3"))->isEnabled(), editable);
        QCOMPARE(entry(QStringLiteral("mskOwned0"))->isEnabled(), editable);
        // The step buttons are shown only in View mode, so their visibility is the opposite of
        // `editable`.
        QCOMPARE(child<QToolButton>(QStringLiteral("cmdNextCard"))->isVisible(), !editable);
        QCOMPARE(shownFrame(), m_form->controls().fraGeneral);
        // nameAtOpen holds the opening name only in Edit mode; New and View leave it empty,
        // matching the nullopt branch.
        QCOMPARE(m_form->nameAtOpen(),
                 mode == CardEditorMode::Edit ? std::optional<QString>(name) : std::nullopt);
        if (!name.isEmpty()) {
            QCOMPARE(entry(QStringLiteral("txtCardName"))->value(), name);
            QCOMPARE(combo(QStringLiteral("cmbCardSet0"))->currentText(),
                     QStringLiteral("Iron Tide"));
            // "Iron Tide" and the integrity of 5 come from the fixture rows added for Bravo in
            // init.
            QCOMPARE(entry(QStringLiteral("mskPersIntegrity"))->value(), QStringLiteral("5"));
        }
    });
    // After the handler returns Accepted the window is hidden again and no message box was raised
    // in any mode.
    QVERIFY(shown);
    QVERIFY(!m_form->isVisible());
    // Leaving a view makes the window editable for the next opening.
    QVERIFY(combo(QStringLiteral("cmbPersSkill3"))->isEnabled());
    QVERIFY(MessageBox::shown().isEmpty());
}

// The card is absent from the database, so the form must report it instead of showing; the loop
// covers both modes that load an existing card.
void CardEditorWindowTest::cardNotFound() {
    for (CardEditorMode mode : {CardEditorMode::Edit, CardEditorMode::View}) {
        // Cleared per mode so the size() == 1 check counts only this mode's box.
        MessageBox::clearShown();
        bool shown = false;
        // The handler must never run, since the window is not shown for a missing card.
        open(mode, QStringLiteral("Deleted Meanwhile"), 1, [&] { shown = true; });
        QVERIFY(!shown);
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown().first().title, QStringLiteral("Card Not Found"));
        QVERIFY(MessageBox::shown().first().text.contains(QStringLiteral("press F5")));
    }
}

void CardEditorWindowTest::fullAndCompactViews() {
    // The controls' page has the designed size; the window never runs off its screen (the
    // page scrolls when the screen is smaller, as with a large scale factor).
    const auto page = [this] {
        return m_form->findChild<QWidget*>(QStringLiteral("pageCardInfo"));
    };
    // The available screen area, excluding task bars, bounds the window size in both views.
    const QSize room = QApplication::primaryScreen()->availableGeometry().size();
    QSize full;
    open(CardEditorMode::View, QStringLiteral("Alpha"), 1, [&] {
        full = page()->size();
        QVERIFY(m_form->width() <= room.width() && m_form->height() <= room.height());
    });
    // Switching the view flag between opens makes the second opening lay out the compact view.
    m_state->setCardEntryView(false);
    QSize compact;
    int tabLeft = -1;
    open(CardEditorMode::View, QStringLiteral("Alpha"), 1, [&] {
        compact = page()->size();
        QVERIFY(m_form->width() <= room.width() && m_form->height() <= room.height());
        tabLeft = m_form->controls().tabArea->x();
        // A negative x shows that the compact view places the card picture off the left edge of
        // the window.
        QVERIFY(m_form->controls().imgCard->x() < 0);
    });
    // 12855 and 7055 twips of client area at 15 twips a pixel (96 dots per inch), stretched alike
    // in both views where the captions need more room in this font.
    const double perPixel = QApplication::primaryScreen()->logicalDotsPerInchX() / 1440.0;
    QVERIFY(full.width() >= qRound(12855 * perPixel));
    QVERIFY(full.height() >= qRound(8715 * perPixel));
    // stretch is at least 1 by the check above; e.g. a full width of 900 at 96 dots per inch gives
    // 900/857 ≈ 1.05.
    const double stretch = full.width() / (12855 * perPixel);
    // The compact width must scale by the same stretch: 7055/15 ≈ 470.3 pixels times 1.05 ≈ 494,
    // give or take two pixels for rounding.
    QVERIFY(qAbs(compact.width() - 7055 * perPixel * stretch) <= 2);
    QCOMPARE(compact.height(), full.height());
    // The tab area's left edge scales alike: 50 twips are about 3.3 pixels at 96 dots per inch,
    // times the stretch, within one pixel.
    QVERIFY(qAbs(tabLeft - 50 * perPixel * stretch) <= 1);
}

void CardEditorWindowTest::noCaptionIsCut() {
    // Both views and both tabs are checked, since each lays out the captions differently.
    for (bool fullView : {true, false}) {
        m_state->setCardEntryView(fullView);
        open(CardEditorMode::Edit, QStringLiteral("Bravo"), 0, [&] {
            for (int tab : {1, 2}) {
                // tabCard indexes from 0, so tab 1 and 2 map to indexes 0 and 1.
                m_form->controls().tabCard->setCurrentIndex(tab - 1);
                for (const QLabel* caption : m_form->findChildren<QLabel*>()) {
                    if (!caption->isVisible() || !caption->objectName().isEmpty())
                        continue; // the summary labels show data, not captions
                    // A caption narrower than its size hint would be drawn cut off; QVERIFY2 names
                    // the offending caption in the failure.
                    QVERIFY2(caption->width() >= caption->sizeHint().width(),
                             qPrintable(caption->text()));
                }
            }
        });
    }
}

// Switching frames is driven by the tab, not by the type drop-down, so each type change is
// followed by an explicit tab click.
void CardEditorWindowTest::tabsShowTheFrameOfTheType() {
    open(CardEditorMode::Edit, QStringLiteral("Bravo"), 0, [&] {
        // The tab bar itself is named tabCard; it has just the general tab and the special tab.
        QTabBar* tabs = child<QTabBar>(QStringLiteral("tabCard"));
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(1), QStringLiteral("Special Info"));
        tabs->setCurrentIndex(1);
        QCOMPARE(shownFrame(), m_form->controls().fraPersonnel);
        // Changing the type leaves the frame until a tab is clicked again.
        pick(combo(QStringLiteral("cmbCardType")), QStringLiteral("Ship"));
        QCOMPARE(shownFrame(), m_form->controls().fraPersonnel);
        // tabCard_TabClick counts tabs from 1, so 2 is the special tab shown by setCurrentIndex(1)
        // above.
        m_form->tabCard_TabClick(2);
        QCOMPARE(shownFrame(), m_form->controls().fraShip);
        pick(combo(QStringLiteral("cmbCardType")), QStringLiteral("Event"));
        m_form->tabCard_TabClick(2);
        // An Event card has no special detail, so the special tab shows the empty frame.
        QCOMPARE(shownFrame(), m_form->controls().fraNothing);
        m_form->cmdCancel_Click();
    });
    // Cancel leaves the stored type as Personnel and reports no stored card.
    QCOMPARE(
        stored(QStringLiteral("Card_Info"), QStringLiteral("Card_Type"), QStringLiteral("Bravo"))
            .toString(),
        QStringLiteral("Personnel"));
    QVERIFY(m_reloader->stored.isEmpty());
}

// Opening at row 1 (Alpha) puts the window at the first end, so stepping back must do nothing.
void CardEditorWindowTest::steppingStopsAtBothEnds() {
    open(CardEditorMode::View, QStringLiteral("Alpha"), 1, [&] {
        auto* previous = child<QToolButton>(QStringLiteral("cmdPreviousCard"));
        auto* next = child<QToolButton>(QStringLiteral("cmdNextCard"));
        // At the first row the previous button becomes disabled and the shown card stays Alpha.
        m_form->cmdPreviousCard_Click();
        QVERIFY(!previous->isEnabled());
        QCOMPARE(entry(QStringLiteral("txtCardName"))->value(), QStringLiteral("Alpha"));
        // Two steps forward go Alpha → Bravo → Charlie, row 3, and the row source is told to
        // select row 3.
        m_form->cmdNextCard_Click();
        m_form->cmdNextCard_Click();
        QCOMPARE(m_form->gridRow(), 3);
        QCOMPARE(m_rows->selected, 3);
        QCOMPARE(child<QLabel>(QStringLiteral("lblCardName"))->text(), QStringLiteral("Charlie"));
        // The range of 7 comes from Charlie's ship detail row added in init.
        QCOMPARE(entry(QStringLiteral("mskShipRange"))->value(), QStringLiteral("7"));
        QVERIFY(previous->isEnabled());
        // A step past the last row disables next and leaves the row at 3.
        m_form->cmdNextCard_Click();
        QVERIFY(!next->isEnabled());
        QCOMPARE(m_form->gridRow(), 3);
        m_form->cmdPreviousCard_Click();
        QVERIFY(next->isEnabled());
        QCOMPARE(entry(QStringLiteral("txtCardName"))->value(), QStringLiteral("Bravo"));
        // An event card shows no detail of the card shown before it.
        m_form->cmdPreviousCard_Click();
        QCOMPARE(entry(QStringLiteral("mskPersIntegrity"))->value(), QString());
        // Stepping never changes the opening mode.
        QCOMPARE(m_form->openMode(), CardEditorMode::View);
    });
}

// With another currency chosen, a value shows with it, and an amount pasted with it (or with
// the dollar sign) keeps its digits.
void CardEditorWindowTest::valuesShowAndTakeTheCollectionsCurrency() {
    // The two true flags are passed as given; the test relies only on the symbol appearing after
    // the amount with a thousands separator.
    m_state->setCurrency(Currency(QStringLiteral("\u20ac"), true, true));
    open(CardEditorMode::New, QString(), 0, [&] {
        EntryEdit* value = entry(QStringLiteral("mskValue1"));
        EntryEdit* other = entry(QStringLiteral("mskValue2"));
        // Both pasted forms, with the chosen symbol or with a dollar sign, must reduce to the same
        // digits.
        for (const QString& pasted :
             {QStringLiteral("1,234.50 \u20ac"), QStringLiteral("$1,234.50")}) {
            value->setFocus();
            // Cleared first so each paste starts from an empty field rather than appending to the
            // last one.
            value->clear();
            QApplication::clipboard()->setText(pasted);
            value->paste();
            // While focused the field shows the plain number, separators and symbols removed.
            QCOMPARE(value->text(), QStringLiteral("1234.50"));
            other->setFocus();
            // Moving the focus away switches the field to its display form, while value() stays
            // plain.
            QCOMPARE(value->text(), QStringLiteral("1,234.50 \u20ac"));
            QCOMPARE(value->value(), QStringLiteral("1234.50"));
        }
    });
}

// Each number field filters by its own rules; the expected texts show what each field keeps.
void CardEditorWindowTest::numberFieldsFilterTypedAndPastedText() {
    open(CardEditorMode::New, QString(), 0, [&] {
        EntryEdit* owned = entry(QStringLiteral("mskOwned0"));
        owned->setFocus();
        // From "1a-,.2345" only digits survive and at most three are kept: 1, 2, 3.
        QTest::keyClicks(owned, QStringLiteral("1a-,.2345"));
        QCOMPARE(owned->text(), QStringLiteral("123"));
        EntryEdit* value = entry(QStringLiteral("mskValue1"));
        value->setFocus();
        // Only the first decimal point is kept: "1.2.3" becomes "1.23".
        QTest::keyClicks(value, QStringLiteral("1.2.3"));
        QCOMPARE(value->text(), QStringLiteral("1.23"));
        value->clear();
        QApplication::clipboard()->setText(QStringLiteral("$1,234.5x"));
        // Pasting goes through the same filter: the dollar sign, the comma and the trailing x are
        // dropped.
        value->paste();
        QCOMPARE(value->text(), QStringLiteral("1234.5"));
        EntryEdit* span = entry(QStringLiteral("mskMissionSpan"));
        // Emptied first so the two-character limit applies to the typed text alone: "987" keeps
        // "98".
        span->setValue(QString());
        span->setFocus();
        QTest::keyClicks(span, QStringLiteral("987"));
        QCOMPARE(span->text(), QStringLiteral("98"));
        // Focus moves away, so the value field shows its display form with the dollar sign,
        // separator and two decimals.
        owned->setFocus();
        // Without the focus the value shows in its display format; the value stays plain.
        QCOMPARE(value->text(), QStringLiteral("$1,234.50"));
        QCOMPARE(value->value(), QStringLiteral("1234.5"));
        value->setFocus();
        // Regaining focus brings back the plain text, not the formatted one.
        QCOMPARE(value->text(), QStringLiteral("1234.5"));
    });
}

void CardEditorWindowTest::textFieldsRefuseQuotes() {
    open(CardEditorMode::New, QString(), 0, [&] {
        EntryEdit* name = entry(QStringLiteral("txtCardName"));
        name->setFocus();
        // Double quotes are dropped as typed, while the apostrophe stays.
        QTest::keyClicks(name, QStringLiteral("The \"Bold\" O'Neil"));
        QCOMPARE(name->text(), QStringLiteral("The Bold O'Neil"));
        auto* notes = child<NotesEdit>(QStringLiteral("txtNotes"));
        // Cleared first so the check sees only the typed and pasted text.
        notes->clear();
        notes->setFocus();
        QTest::keyClicks(notes, QStringLiteral("say \"hi\""));
        QApplication::clipboard()->setText(QStringLiteral(" \"pasted\""));
        // Pasted text is filtered too: the quotes around "pasted" go, the leading space stays.
        notes->paste();
        QCOMPARE(notes->toPlainText(), QStringLiteral("say hi pasted"));
        // Leaving an emptied name box shows BLANK.
        name->setFocus();
        name->clear();
        entry(QStringLiteral("mskPoints"))->setFocus();
        QCOMPARE(child<QLabel>(QStringLiteral("lblCardName"))->text(), QStringLiteral("BLANK"));
    });
}

// A New form starts from default list entries and stores zeros and N/A for every field left
// untouched.
void CardEditorWindowTest::blankFormStoresDefaults() {
    open(CardEditorMode::New, QString(), 0, [&] {
        QCOMPARE(combo(QStringLiteral("cmbCardSet2"))->currentText(), QStringLiteral("N/A"));
        QCOMPARE(combo(QStringLiteral("cmbCardType"))->currentText(), QStringLiteral("Artifact"));
        QCOMPARE(entry(QStringLiteral("txtCardPic"))->value(), QStringLiteral("N/A"));
        QVERIFY(m_form->controls().imgMissingCard->isVisible());
        QCOMPARE(child<QLabel>(QStringLiteral("lblCardName"))->text(), QStringLiteral("BLANK"));
        // The core's account of a new card's drop-downs (which an import starts from) is what
        // the window shows.
        CardRecord shown = m_form->readControls();
        CardRecord core = NewCardDefaults::read(db());
        // Codes run 1 to 17, skipping 3; fields() yields pointers to the record's fields for one
        // list code, compared pairwise between what the window shows and the core defaults.
        for (int code = 1; code <= 17; ++code) {
            if (code == 3)
                continue;
            const QList<QString*> got = NewCardDefaults::fields(shown, code);
            const QList<QString*> want = NewCardDefaults::fields(core, code);
            for (qsizetype i = 0; i < got.size(); ++i)
                QCOMPARE(*got[i], *want[i]);
        }
        // The leading spaces are removed and the trailing space kept, as the stored name below
        // shows.
        entry(QStringLiteral("txtCardName"))->setValue(QStringLiteral("  Sentry's Café "));
        pick(combo(QStringLiteral("cmbCardType")), QStringLiteral("Personnel"));
        m_form->cmdOK_Click();
        QVERIFY(!m_form->isVisible());
    });
    const QString name = QStringLiteral("Sentry's Café ");
    // Numbers left blank are stored as 0, text fields as N/A, the rarity as Common.
    QCOMPARE(stored("Card_Info", "Owned_3", name), QVariant(0));
    QCOMPARE(stored("Card_Info", "Owned_Value_2", name), QVariant(0));
    QCOMPARE(stored("Card_Info", "Related_Points", name), QVariant(0));
    QCOMPARE(stored("Card_Info", "Notes", name).toString(), QStringLiteral("N/A"));
    QCOMPARE(stored("Card_Info", "Rarity", name).toString(), QStringLiteral("Common"));
    QCOMPARE(stored("Card_Info", "Owned_CardSet_1", name).toString(), QStringLiteral("N/A"));
    QCOMPARE(stored("Card_Picture", "Picture_Location", name).toString(), QStringLiteral("N/A"));
    // Picking Personnel before OK also makes a personnel detail row, with the same zero and N/A
    // defaults.
    QCOMPARE(stored("Card_Info_Personnel", "Cunning", name), QVariant(0));
    QCOMPARE(stored("Card_Info_Personnel", "Lore_Words", name).toString(), QStringLiteral("N/A"));
    QCOMPARE(stored("Card_Info", "Related_Affiliation", name).toString(), QStringLiteral("N/A"));
    // A new card has no old name, so the single report is "->" followed by the stored name.
    QCOMPARE(m_reloader->stored, QStringList{QStringLiteral("->") + name});
}

void CardEditorWindowTest::editStoresPersonnelAndRefreshesRow() {
    // A non-empty note is set first so that clearing it in the window shows what an emptied note
    // is stored as.
    db().exec(QStringLiteral("UPDATE Card_Info SET Notes = 'Old note' WHERE Card_Name = 'Bravo'"));
    open(CardEditorMode::Edit, QStringLiteral("Bravo"), 0, [&] {
        // Control numbering starts at 0 while columns start at 1: mskOwned0 fills Owned_1 and
        // cmbPersSkill9 fills Skill_10.
        entry(QStringLiteral("mskOwned0"))->setValue(QStringLiteral("4"));
        pick(combo(QStringLiteral("cmbPersAffiliation0")), QStringLiteral("Free Traders"));
        pick(combo(QStringLiteral("cmbPersSkill9")), QStringLiteral("Treachery"));
        child<NotesEdit>(QStringLiteral("txtNotes"))->clear();
        m_form->cmdOK_Click();
    });
    QCOMPARE(stored("Card_Info", "Owned_1", "Bravo"), QVariant(4));
    // An emptied note is stored as N/A, not as an empty string.
    QCOMPARE(stored("Card_Info", "Notes", "Bravo").toString(), QStringLiteral("N/A"));
    QCOMPARE(stored("Card_Info", "Related_Affiliation", "Bravo").toString(),
             QStringLiteral("Free Traders"));
    QCOMPARE(stored("Card_Info_Personnel", "Skill_10", "Bravo").toString(),
             QStringLiteral("Treachery"));
    // An edit without a rename reports the same name on both sides.
    QCOMPARE(m_reloader->stored, QStringList{QStringLiteral("Bravo->Bravo")});
}

void CardEditorWindowTest::caseOnlyRenameAndDuplicates() {
    // Renaming onto another card's name must be refused; a rename that differs only in letter case
    // must be allowed.
    open(CardEditorMode::Edit, QStringLiteral("Bravo"), 0, [&] {
        entry(QStringLiteral("txtCardName"))->setValue(QStringLiteral("Charlie"));
        m_form->cmdOK_Click();
        QVERIFY(m_form->isVisible());
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown().first().title, QStringLiteral("Entry Error"));
        // The refusal text lists sections joined by CR LF, and the window stays open with the
        // typed name kept for correction.
        QVERIFY(MessageBox::shown().first().text.contains(
            QStringLiteral("General Info\r\nShip Info\r\nPicture Info\r\n")));
        QCOMPARE(entry(QStringLiteral("txtCardName"))->value(), QStringLiteral("Charlie"));
        // BRAVO matches the card's own name apart from case, so it is not taken as a duplicate.
        entry(QStringLiteral("txtCardName"))->setValue(QStringLiteral("BRAVO"));
        m_form->cmdOK_Click();
        QVERIFY(!m_form->isVisible());
    });
    // Only Bravo has a personnel row, so a query without a WHERE clause reads its renamed row.
    QCOMPARE(db().scalar(QStringLiteral("SELECT Card_Name FROM Card_Info_Personnel")).toString(),
             QStringLiteral("BRAVO"));
    QCOMPARE(m_reloader->stored, QStringList{QStringLiteral("Bravo->BRAVO")});
}

// A new card named "alpha" clashes with the stored Alpha, so the comparison ignores letter case.
void CardEditorWindowTest::duplicateNewCardKeepsWindowOpen() {
    open(CardEditorMode::New, QString(), 0, [&] {
        entry(QStringLiteral("txtCardName"))->setValue(QStringLiteral("alpha"));
        entry(QStringLiteral("mskPoints"))->setValue(QStringLiteral("9"));
        m_form->cmdOK_Click();
        QVERIFY(m_form->isVisible());
        QCOMPARE(MessageBox::shown().first().title, QStringLiteral("Entry Error"));
        // The refusal keeps what was typed, so points entered before OK are not lost.
        QCOMPARE(entry(QStringLiteral("mskPoints"))->value(), QStringLiteral("9"));
    });
    // Still the three cards from init: nothing was inserted.
    QCOMPARE(db().scalar(QStringLiteral("SELECT count(*) FROM Card_Info")).toInt(), 3);
    QVERIFY(m_reloader->stored.isEmpty());
}

void CardEditorWindowTest::emptyNameIsRefused() {
    open(CardEditorMode::New, QString(), 0, [&] {
        // A name of only spaces counts as empty.
        entry(QStringLiteral("txtCardName"))->setValue(QStringLiteral("   "));
        m_form->cmdOK_Click();
        QVERIFY(m_form->isVisible());
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown().first().title, QStringLiteral("Entry Error"));
        // After the error box the focus goes back to the name box.
        QCOMPARE(QApplication::focusWidget(), entry(QStringLiteral("txtCardName")));
    });
    QCOMPARE(db().scalar(QStringLiteral("SELECT count(*) FROM Card_Info")).toInt(), 3);
}

void CardEditorWindowTest::failingStoreKeepsWindowOpen() {
    // The trigger makes any update of Card_Picture fail, so the store fails after the name and
    // ship changes are attempted.
    db().exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON Card_Picture BEGIN "
                             "SELECT RAISE(ABORT, 'picture refused'); END"));
    open(CardEditorMode::Edit, QStringLiteral("Charlie"), 0, [&] {
        entry(QStringLiteral("txtCardName"))->setValue(QStringLiteral("Charlie Renamed"));
        entry(QStringLiteral("mskShipWeapon"))->setValue(QStringLiteral("8"));
        m_form->cmdOK_Click();
        QVERIFY(m_form->isVisible());
        QCOMPARE(MessageBox::shown().size(), 1);
        // The error text names the routine that failed.
        QVERIFY(
            MessageBox::shown().first().text.contains(QStringLiteral(" MODULE.SaveGeneralData")));
        // The window keeps the user's unsaved entries after the failure.
        QCOMPARE(entry(QStringLiteral("txtCardName"))->value(), QStringLiteral("Charlie Renamed"));
        QCOMPARE(entry(QStringLiteral("mskShipWeapon"))->value(), QStringLiteral("8"));
    });
    // Charlie still has exactly one row in each table under the old name, so the rename was not
    // kept.
    QCOMPARE(CardFixture::rowsFor(db(), QStringLiteral("Card_Info"), QStringLiteral("Charlie")), 1);
    QCOMPARE(
        CardFixture::rowsFor(db(), QStringLiteral("Card_Info_Ship"), QStringLiteral("Charlie")), 1);
    QVERIFY(m_reloader->stored.isEmpty());
}

void CardEditorWindowTest::storedValueMissingFromListIsKept() {
    // Neither value is in its drop-down's list, so the window must show and keep them as extra
    // entries.
    db().exec(QStringLiteral("UPDATE Card_Info SET Rarity = 'Legendary', Owned_CardSet_2 = "
                             "'Lost Set' WHERE Card_Name = 'Alpha'"));
    open(CardEditorMode::Edit, QStringLiteral("Alpha"), 0, [&] {
        QCOMPARE(combo(QStringLiteral("cmbCardRarity"))->currentText(),
                 QStringLiteral("Legendary"));
        // showsExtra marks that the current text is not one of the list's own entries.
        QVERIFY(combo(QStringLiteral("cmbCardRarity"))->showsExtra());
        // cmbCardSet1 is the second set list and reads Owned_CardSet_2.
        QCOMPARE(combo(QStringLiteral("cmbCardSet1"))->currentText(), QStringLiteral("Lost Set"));
        m_form->cmdOK_Click();
    });
    // OK stores the extra values unchanged.
    QCOMPARE(stored("Card_Info", "Rarity", "Alpha").toString(), QStringLiteral("Legendary"));
    QCOMPARE(stored("Card_Info", "Owned_CardSet_2", "Alpha").toString(),
             QStringLiteral("Lost Set"));
    // The next card does not inherit the extra entry.
    open(CardEditorMode::View, QStringLiteral("Bravo"), 2, [&] {
        QCOMPARE(combo(QStringLiteral("cmbCardRarity"))->findText(QStringLiteral("Legendary")), -1);
    });
}

// Changing the type moves the card's detail from one table to another on OK.
void CardEditorWindowTest::typeChangeStoresNewDetail() {
    open(CardEditorMode::Edit, QStringLiteral("Bravo"), 0, [&] {
        pick(combo(QStringLiteral("cmbCardType")), QStringLiteral("Mission"));
        entry(QStringLiteral("mskMissionSpan"))->setValue(QStringLiteral("3"));
        m_form->cmdOK_Click();
    });
    // The old personnel row is removed and a mission row takes the entered span.
    QCOMPARE(
        CardFixture::rowsFor(db(), QStringLiteral("Card_Info_Personnel"), QStringLiteral("Bravo")),
        0);
    QCOMPARE(stored("Card_Info_Mission", "Span", "Bravo"), QVariant(3));
}

void CardEditorWindowTest::tipPlacement() {
    open(CardEditorMode::Edit, QStringLiteral("Bravo"), 0, [&] {
        // Index 1 is the special tab, where Bravo's personnel skill lists are.
        m_form->controls().tabCard->setCurrentIndex(1);
        QFrame* tip = m_form->controls().fraTip;
        PickList* skill = combo(QStringLiteral("cmbPersSkill8")); // rightmost column
        pick(skill, QStringLiteral("Stellar Mapping"));
        // Focusing a drop-down shows the tip with its current text, padded by one space on each
        // side.
        skill->setFocus();
        QVERIFY(tip->isVisible());
        QCOMPARE(m_form->controls().lblTipText->text(), QStringLiteral(" Stellar Mapping "));
        // The drop-down's box in window coordinates, to compare with the tip's geometry in the
        // same frame.
        const QRect box(skill->mapTo(m_form.get(), QPoint(0, 0)), skill->size());
        // For the rightmost column the tip is right-aligned with the box and placed below it.
        QCOMPARE(tip->geometry().right(), box.right());
        QVERIFY(tip->y() >= box.bottom());
        PickList* equipment = combo(QStringLiteral("cmbShipEquipment0"));
        Q_UNUSED(equipment);
        PickList* unique = combo(QStringLiteral("cmbPersUnique"));
        unique->setFocus();
        const QRect uniqueBox(unique->mapTo(m_form.get(), QPoint(0, 0)), unique->size());
        // For cmbPersUnique the tip starts at or to the right of the box's left edge, below it.
        QVERIFY(tip->x() >= uniqueBox.left());
        QVERIFY(tip->y() >= uniqueBox.bottom());
        // Focus on a number field hides the tip.
        entry(QStringLiteral("mskPersCunning"))->setFocus();
        QVERIFY(!tip->isVisible());
        // Leaving the second set drop-down changes no summary label; leaving the first does.
        m_form->controls().tabCard->setCurrentIndex(0);
        pick(combo(QStringLiteral("cmbCardSet1")), QStringLiteral("Outer Reaches"));
        combo(QStringLiteral("cmbCardSet1"))->setFocus();
        entry(QStringLiteral("mskOwned0"))->setFocus();
        // lblCardSet still shows Bravo's first set, so leaving the second set list did not touch
        // it.
        QCOMPARE(child<QLabel>(QStringLiteral("lblCardSet"))->text(), QStringLiteral("Iron Tide"));
        pick(combo(QStringLiteral("cmbCardSet0")), QStringLiteral("Outer Reaches"));
        combo(QStringLiteral("cmbCardSet0"))->setFocus();
        entry(QStringLiteral("mskOwned0"))->setFocus();
        // Leaving the first set list copies its choice into the summary label.
        QCOMPARE(child<QLabel>(QStringLiteral("lblCardSet"))->text(),
                 QStringLiteral("Outer Reaches"));
        // Cancel so none of these choices is stored.
        m_form->cmdCancel_Click();
    });
}

void CardEditorWindowTest::refreshComboRefillsOnlyItsList() {
    // The current choices are set before the lists change, to check that a refill keeps them.
    open(CardEditorMode::Edit, QStringLiteral("Bravo"), 0, [&] {
        pick(combo(QStringLiteral("cmbPersAffiliation1")), QStringLiteral("Veth Syndicate"));
        pick(combo(QStringLiteral("cmbPersSkill0")), QStringLiteral("Honor"));
        db().exec(QStringLiteral("INSERT INTO CI_Affiliations VALUES ('Amber Court')"));
        db().exec(QStringLiteral("INSERT INTO CI_Skills VALUES ('Agility')"));
        db().exec(QStringLiteral("DELETE FROM CI_Affiliations WHERE Affiliation_Name = "
                                 "'Veth Syndicate'"));
        // RefreshCombo(10) refills both personnel affiliation lists but neither the ship
        // affiliation list nor the skill list, as the checks below show.
        m_form->RefreshCombo(10);
        m_form->RefreshCombo(99); // outside 1..17: nothing
        PickList* affiliation = combo(QStringLiteral("cmbPersAffiliation1"));
        QVERIFY(affiliation->findText(QStringLiteral("Amber Court")) > 0);
        // The chosen affiliation stays current even though its row was deleted from
        // CI_Affiliations.
        QCOMPARE(affiliation->currentText(), QStringLiteral("Veth Syndicate"));
        QVERIFY(combo(QStringLiteral("cmbPersAffiliation0"))->findText("Amber Court") > 0);
        QVERIFY(affiliation->showsExtra()); // removed from the list, still shown
        QCOMPARE(combo(QStringLiteral("cmbShipAffiliation0"))->findText("Amber Court"), -1);
        // Agility was inserted but the skill list was not refilled, so it is absent and Honor
        // stays chosen.
        QCOMPARE(combo(QStringLiteral("cmbPersSkill0"))->findText("Agility"), -1);
        QCOMPARE(combo(QStringLiteral("cmbPersSkill0"))->currentText(), QStringLiteral("Honor"));
        m_form->cmdCancel_Click();
    });
}

void CardEditorWindowTest::pictureShownAndMissing() {
    // A 600 by 800 picture stored by absolute path for Bravo.
    const QString path = m_dir->file(QStringLiteral("tall.jpg"));
    QImage big(600, 800, QImage::Format_RGB32);
    big.fill(Qt::darkCyan);
    QVERIFY(big.save(path));
    db().exec(QStringLiteral("UPDATE Card_Picture SET Picture_Location = ? WHERE Card_Name = "
                             "'Bravo'"),
              {path});
    open(CardEditorMode::View, QStringLiteral("Bravo"), 2, [&] {
        PictureBox* card = m_form->controls().imgCard;
        // QTRY_VERIFY keeps running the event loop until the picture has arrived, so loading may
        // finish after the window is shown.
        QTRY_VERIFY(card->image().width() > 0);
        // The shown image is no taller than the box's decode size.
        QVERIFY(card->image().height() <= card->decodeSize().height());
        QVERIFY(!m_form->controls().imgMissingCard->isVisible());
        // The set has no picture: the generic one shows, no error box.
        QVERIFY(m_form->controls().imgCardSetGen->isVisible());
        m_form->cmdNextCard_Click(); // Charlie: picture "N/A"
        QVERIFY(m_form->controls().imgMissingCard->isVisible());
        QCOMPARE(entry(QStringLiteral("txtCardPic"))->value(), QStringLiteral("N/A"));
        // An empty name from the file dialog acts as a cancel and leaves the stored N/A.
        FileDialog::setNextFileName(QString());
        child<QPushButton>(QStringLiteral("cmdBrowse"))->click();
        QCOMPARE(entry(QStringLiteral("txtCardPic"))->value(), QStringLiteral("N/A"));
        FileDialog::setNextFileName(path);
        // Choosing a real file puts its path in the field and replaces the missing-picture image
        // once it loads.
        child<QPushButton>(QStringLiteral("cmdBrowse"))->click();
        QCOMPARE(entry(QStringLiteral("txtCardPic"))->value(), path);
        QTRY_VERIFY(!m_form->controls().imgMissingCard->isVisible());
    });
    // No message box in the whole run, including for the set that has no picture.
    QVERIFY(MessageBox::shown().isEmpty());
}

// A file dropped on the card's picture is copied into the pictures folder at OK; a pasted image
// is saved there as PNG; both are stored by their relative path and shown from it. A viewed card
// takes neither.
void CardEditorWindowTest::aDroppedOrPastedPictureIsStoredWithTheCard() {
    // The source file is outside the program directory, so storing it means copying it in.
    QTemporaryDir elsewhere;
    const QString dropped = elsewhere.filePath(QStringLiteral("scan.png"));
    QImage image(30, 40, QImage::Format_RGB32);
    image.fill(Qt::darkRed);
    QVERIFY(image.save(dropped));
    // Taken before the first open: the same picture box is reused across all three openings.
    PictureBox* card = m_form->controls().imgCard;
    open(CardEditorMode::Edit, QStringLiteral("Bravo"), 2, [&] {
        QMimeData files;
        files.setUrls({QUrl::fromLocalFile(dropped)});
        // A drop goes where the drag entered and was taken.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        // The drag must be accepted on enter, or the drop that follows would not be taken.
        QApplication::sendEvent(card, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(card, &drop);
        // Until OK the field holds the source path; the copy and relative path come with the
        // store.
        QCOMPARE(entry(QStringLiteral("txtCardPic"))->value(), dropped);
        QTRY_VERIFY(card->image().width() > 0);
        m_form->cmdOK_Click();
    });
    QCOMPARE(stored("Card_Picture", "Picture_Location", "Bravo").toString(),
             QStringLiteral("pictures/Bravo.png"));
    // The copy exists under the program's pictures folder, named after the card with a .png
    // extension.
    QVERIFY(QFileInfo(m_dir->file(QStringLiteral("pictures/Bravo.png"))).isFile());

    QApplication::clipboard()->setImage(image);
    open(CardEditorMode::Edit, QStringLiteral("Charlie"), 3, [&] {
        // Ctrl+V on the picture box pastes the clipboard image and sets the relative path at once.
        QTest::keyClick(card, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(entry(QStringLiteral("txtCardPic"))->value(),
                 QStringLiteral("pictures/Charlie.png"));
        QTRY_VERIFY(card->image().width() > 0);
        QVERIFY(!m_form->controls().imgMissingCard->isVisible());
        m_form->cmdOK_Click();
    });
    QCOMPARE(stored("Card_Picture", "Picture_Location", "Charlie").toString(),
             QStringLiteral("pictures/Charlie.png"));

    open(CardEditorMode::View, QStringLiteral("Alpha"), 1, [&] {
        // A viewed card refuses drops, and a paste leaves its picture path unchanged.
        QVERIFY(!card->acceptDrops());
        const QString before = entry(QStringLiteral("txtCardPic"))->value();
        QTest::keyClick(card, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(entry(QStringLiteral("txtCardPic"))->value(), before);
    });
    // Exactly two files, Bravo's and Charlie's, so the paste on the viewed card wrote nothing.
    QCOMPARE(QDir(m_dir->file(QStringLiteral("pictures"))).entryList(QDir::Files).size(), 2);
    QVERIFY(MessageBox::shown().isEmpty());
}

void CardEditorWindowTest::cardListOpensTheEditor() {
    // The test form is dropped so the only editor is the running program's own.
    m_form.reset();
    RunningProgram program;
    QVERIFY(program.started());
    CardFixture::add(program.db(), {"One"});
    CardFixture::add(program.db(), {"Two"});
    frmCardList* list = program.openCardList();
    QVERIFY(list->rowCount() > 0);
    // The main window owns the editor the card list opens.
    frmCardInfo* editor = program.window()->cardEditor();
    QVERIFY(editor);
    // Start-up filled the lists.
    QCOMPARE(editor->findChild<PickList*>(QStringLiteral("cmbCardSet0"))->currentText(),
             QStringLiteral("N/A"));
    const QString first = list->cardNameAt(1);
    QString shown;
    // The handler records the card shown and steps once, so the list's selection must follow the
    // step.
    ModalDialog::setHandler([&](QDialog&) {
        shown = editor->findChild<EntryEdit*>(QStringLiteral("txtCardName"))->value();
        editor->cmdNextCard_Click();
        return int(QDialog::Accepted);
    });
    // The signal carries mode, name and 1-based row, as LoadTheForm takes them.
    Q_EMIT list->openCardRequested(CardEditorMode::View, first, 1);
    QCOMPARE(shown, first);
    // Stepping from row 1 moved the list's selection to row 2.
    QCOMPARE(list->selectedRow(), 2);
}

// QTEST_MAIN builds the application and runs every private slot; the .moc include supplies the
// meta-object code for the Q_OBJECT class defined in this file.
QTEST_MAIN(CardEditorWindowTest)
#include "tst_cardeditor_window.moc"
