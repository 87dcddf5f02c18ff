/*
 * The card window: it shows, creates or edits one card. LoadTheForm is the way in: it checks that
 * the card exists, sets the mode and the tabs, fills the controls through LoadCardInfo (or blanks
 * them for a new card), and then runs the dialog modally. The card as stored is kept in m_loaded,
 * and the controls as first filled in m_shown. OK reads the controls into a CardRecord, checks the
 * name, and either inserts the card or writes only what changed against m_shown; Cancel asks
 * before dropping changes. In view mode Previous and Next step through m_rows and prefetch the
 * next card's picture through PictureCache, while PanelSlide, driven by two timers, moves the
 * OK/Cancel panel.
 */
#include "cardeditor/frmCardInfo.h"

#include "cardeditor/CardColumns.h"
#include "cardeditor/CardEdits.h"
#include "cardeditor/CardRowSource.h"
#include "cardeditor/CardStore.h"
#include "cardeditor/ComboEntries.h"
#include "cardeditor/EntryEdit.h"
#include "cardeditor/NotesEdit.h"
#include "cardeditor/PickList.h"
#include "cardeditor/PictureBox.h"
#include "cardeditor/PictureCache.h"
#include "collection/CollectionPictures.h"
#include "data/AppError.h"
#include "data/CardWorth.h"
#include "data/ComboCatalogue.h"
#include "data/WantCounts.h"
#include "shell/CollectionEvents.h"
#include "shell/ErrorBox.h"
#include "shell/FileDialog.h"
#include "shell/MessageBox.h"
#include "shell/ModalDialog.h"
#include "shell/ProgramState.h"
#include "shell/Twips.h"
#include "wants/CardWants.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedLayout>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr CardEditorMode modeNew = CardEditorMode::New;
constexpr CardEditorMode modeEdit = CardEditorMode::Edit;
constexpr CardEditorMode modeView = CardEditorMode::View;

QString cardNotFoundText() {
    return QCoreApplication::translate(
        "frmCardInfo", "The card listed in the card list was not found in the database.\r\n"
                       "This is most likely caused by the manual refresh option being toggled"
                       "\r\non and the card list does not reflect the current data.\r\n\r\n"
                       "Try refreshing the card list (press F5) and try this operation again.");
}

// Example: "LoadCardInfo" becomes " frmCardInfo.LoadCardInfo", the location ErrorBox shows.
QString cardLocation(const QString& routine) {
    return QStringLiteral(" frmCardInfo.") + routine;
}

template <std::size_t N>
void showAll(const std::array<PickList*, N>& combos, const std::array<QString, N>& values) {
    // Each combo takes the value of the same index. A value that is not in the list stays as an
    // extra entry rather than being lost.
    for (std::size_t i = 0; i < N; ++i)
        combos[i]->setStoredText(values[i]);
}

template <std::size_t N>
void read(const std::array<PickList*, N>& combos, std::array<QString, N>& values) {
    // currentText of an extra entry is the stored text itself, so a value that is not in the list
    // reads back unchanged.
    for (std::size_t i = 0; i < N; ++i)
        values[i] = combos[i]->currentText();
}
} // namespace

frmCardInfo::frmCardInfo(ProgramState& state, CollectionEvents& events, QWidget* parent)
    : QDialog(parent), m_state(state), m_events(events) {
    setObjectName(QStringLiteral("frmCardInfo"));
    setWindowTitle(caption(modeView));
    // The controls stand on a page of the designed size; on a screen too small for it (a large
    // scale factor), the window shrinks to the screen and the page scrolls.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrCardInfo"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The page is created without a parent; setWidget below gives it to the scroll area.
    m_page = new QWidget;
    m_page->setObjectName(QStringLiteral("pageCardInfo"));
    m_ui.setupUi(m_page);
    scroll->setWidget(m_page);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    // On a screen too small for the page, OK and Cancel stand here, below the scrolling page,
    // so that they never scroll out of sight.
    m_buttonBar = new QWidget(this);
    m_buttonBar->setObjectName(QStringLiteral("fraButtonBar"));
    auto* buttons = new QHBoxLayout(m_buttonBar);
    buttons->addStretch(1);
    layout->addWidget(m_buttonBar);
    // Hidden until fitToScreen finds the page too big for the screen and placeButtons moves OK and
    // Cancel into it.
    m_buttonBar->hide();
    m_pictures = new PictureCache(this);
    m_tmrPopUp = new QTimer(this);
    m_tmrPopUp->setObjectName(QStringLiteral("tmrPopUp"));
    // The rise timer always ticks at tickMs. The check timer's interval is set by applyPanel from
    // the slide's state.
    m_tmrPopUp->setInterval(PanelSlide::tickMs);
    m_tmrPopUpCheck = new QTimer(this);
    m_tmrPopUpCheck->setObjectName(QStringLiteral("tmrPopUpCheck"));
    connectControls();
    ArrangeEntryView();
    // The window is not visible yet, so this only picks the General frame and moves no focus.
    tabCard_TabClick(1);
}

frmCardInfo::~frmCardInfo() = default;

// Whole captions per mode, so that a translation may put the mode where its language wants it.
QString frmCardInfo::caption(CardEditorMode mode) {
    switch (mode) {
    case CardEditorMode::New:
        return tr("VELOR Individual Card Information - NEW Card");
    case CardEditorMode::Edit:
        return tr("VELOR Individual Card Information - EDIT Card");
    case CardEditorMode::View:
        break;
    }
    return tr("VELOR Individual Card Information - VIEW Card");
}

QString frmCardInfo::modeCaption(CardEditorMode mode) {
    switch (mode) {
    case CardEditorMode::New:
        return tr("NEW CARD");
    case CardEditorMode::Edit:
        return tr("EDIT CARD");
    case CardEditorMode::View:
        break;
    }
    return tr("VIEW CARD");
}

void frmCardInfo::connectControls() {
    connect(m_ui.cmdOK, &QPushButton::clicked, this, &frmCardInfo::cmdOK_Click);
    connect(m_ui.cmdCancel, &QPushButton::clicked, this, &frmCardInfo::cmdCancel_Click);
    connect(m_ui.cmdNextCard, &QToolButton::clicked, this, &frmCardInfo::cmdNextCard_Click);
    connect(m_ui.cmdPreviousCard, &QToolButton::clicked, this, &frmCardInfo::cmdPreviousCard_Click);
    connect(m_ui.cmdBrowse, &QPushButton::clicked, this, &frmCardInfo::cmdBrowse_Click);
    // textChanged fires for typing and for setValue alike, so the hint also follows a card being
    // loaded.
    for (EntryEdit* count :
         {m_ui.mskWanted, m_ui.mskKeep, m_ui.mskOwned[0], m_ui.mskOwned[1], m_ui.mskOwned[2]})
        connect(count, &QLineEdit::textChanged, this, &frmCardInfo::showWantMeaning);
    connect(m_ui.imgCard, &PictureBox::fileGiven, this, &frmCardInfo::setCardPicture);
    connect(m_ui.imgCard, &PictureBox::imageGiven, this, &frmCardInfo::pastePicture);
    // Keyboard and mouse alike switch the frame; clicking the shown tab re-reads the type.
    connect(m_ui.tabCard, &QTabBar::currentChanged, this,
            [this](int index) { tabCard_TabClick(index + 1); });
    // tabBarClicked fires for the tab already shown, which currentChanged does not. Adding 1 turns
    // Qt's 0-based index into tabCard_TabClick's 1 (General) or 2 (Special).
    connect(m_ui.tabCard, &QTabBar::tabBarClicked, this,
            [this](int index) { tabCard_TabClick(index + 1); });
    connect(m_pictures, &PictureCache::ready, this,
            [this](const QString& path, const QSize& size, const QImage& image,
                   PictureCache::Status status) {
                // The status goes on as an int, and pictureReady compares it with Ready.
                pictureReady(path, size, image, static_cast<int>(status));
            });
    connect(m_tmrPopUp, &QTimer::timeout, this, &frmCardInfo::tmrPopUp_Timer);
    connect(m_tmrPopUpCheck, &QTimer::timeout, this, &frmCardInfo::tmrPopUpCheck_Timer);
    for (PickList* combo : m_ui.combos()) {
        connect(combo, &PickList::focusReceived, this, [this, combo] { comboFocusIn(combo); });
        connect(combo, &PickList::focusLost, this, [this, combo] { comboFocusOut(combo); });
        // activated fires only on a user's choice, so the signal-blocked changes made in code
        // never move the tip.
        connect(combo, &QComboBox::activated, this, [this, combo] { comboClicked(combo); });
    }
    connectKeys();
    // The panel and its two buttons are watched for mouse moves and focus, and the name field for
    // losing focus (see eventFilter).
    for (QWidget* widget :
         {static_cast<QWidget*>(m_ui.fraPopUpMenu), static_cast<QWidget*>(m_ui.cmdOK),
          static_cast<QWidget*>(m_ui.cmdCancel), static_cast<QWidget*>(m_ui.txtCardName)})
        widget->installEventFilter(this);
}

QList<std::pair<QString, QKeySequence>> frmCardInfo::handledKeys() {
    // OK is the default button (CardInfoLayout); Esc is the dialog's, ending in reject().
    const QString ok = tr("OK (in a one-line field or list)");
    QList<std::pair<QString, QKeySequence>> keys{{ok, QKeySequence(Qt::Key_Return)},
                                                 {ok, QKeySequence(Qt::Key_Enter)},
                                                 {tr("Cancel"), QKeySequence(Qt::Key_Escape)}};
    // The keys of the notes box and the picture box follow the dialog's own, for one table.
    return keys + NotesEdit::handledKeys() + PictureBox::handledKeys();
}

void frmCardInfo::connectKeys() {
    // Ctrl+Enter stores from any field, the notes box included (where Enter starts a new line).
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        // Parented to the dialog, the shortcut fires from any child, and click() runs cmdOK_Click
        // just as a mouse click would.
        auto* store = new QShortcut(keys, this);
        store->setObjectName(QStringLiteral("shortcutStore"));
        store->setWhatsThis(tr("OK (from any field)"));
        connect(store, &QShortcut::activated, m_ui.cmdOK, &QPushButton::click);
    }
    // Alt+1, Alt+2, Alt+3: the set of that owned-copies slot.
    for (int slot = 0; slot < 3; ++slot) {
        // Qt::Key_1 + slot gives Key_1, Key_2 and Key_3 for slots 0 to 2.
        auto* jump = new QShortcut(QKeySequence(Qt::ALT | Qt::Key(Qt::Key_1 + slot)), this);
        jump->setObjectName(QStringLiteral("shortcutSlot%1").arg(slot + 1));
        jump->setWhatsThis(tr("Go to the set of the owned copies %1").arg(slot + 1));
        PickList* set = m_ui.cmbCardSet[slot];
        set->setToolTip(tr("Set of the owned copies (Alt+%1)").arg(slot + 1));
        connect(jump, &QShortcut::activated, this, [set] {
            // In view mode the set lists are disabled, so the shortcut fires but moves no focus.
            if (set->isEnabled())
                set->setFocus(Qt::ShortcutFocusReason);
        });
    }
}

void frmCardInfo::showWantMeaning() {
    // The copies as the collection counts them: the typed counts are whole numbers.
    CardWorth copies;
    for (const EntryEdit* owned : m_ui.mskOwned)
        copies.addSlot(owned->value().toDouble(), 0);
    // An empty keep count falls back to m_defaultKeep, read at opening. A typed one is bounded
    // like the wanted count.
    const QString keep = m_ui.mskKeep->value();
    m_ui.lblWantHint->setText(WantCounts::meaning(
        copies.copies(), WantCounts::bounded(m_ui.mskWanted->value().toDouble()),
        keep.isEmpty() ? m_defaultKeep : WantCounts::bounded(keep.toDouble())));
}

// ---- Opening ------------------------------------------------------------------------------

void frmCardInfo::LoadTheForm(CardEditorMode viewType, const QString& cardName, int gridRow) {
    try {
        // A new card has no row to check. For edit and view a missing card stops here, before
        // anything in the window has changed.
        if (viewType != modeNew && !CardLoader::exists(*m_state.database(), cardName)) {
            MessageBox::show(this, tr("Card Not Found"), cardNotFoundText(),
                             MessageBox::Icon::Exclamation);
            return;
        }
        // An empty keep count stands for the collection's default: the field says which.
        m_defaultKeep = CardWants(*m_state.database()).defaultKeep();
        // For a default keep count of 1 the empty field reads "default (1)".
        m_ui.mskKeep->setPlaceholderText(tr("default (%1)").arg(m_defaultKeep));
        showWantMeaning();
    } catch (const AppError& error) {
        // Any error here ends the opening, and the dialog is never shown.
        ErrorBox::showInModule(this, error, QStringLiteral("LoadTheForm"));
        return;
    }
    // Money fields format in the collection's currency, fetched again at each opening.
    for (EntryEdit* value : m_ui.mskValue)
        value->setCurrency(m_state.currency());
    ArrangeEntryView();
    // Cleared so that only Edit, further down, has a name at open. New and View have none.
    m_nameAtOpen.reset();
    // putDown only moves the slide's top. applyPanel then places the frame and starts or stops the
    // timers to match running(), which still holds what the last opening left.
    m_slide.putDown();
    applyPanel();
    {
        // Blocked so that removing and adding tabs does not call tabCard_TabClick with passing
        // indices. The one explicit call shows General with the new mode already set.
        const QSignalBlocker block(m_ui.tabCard);
        while (m_ui.tabCard->count() > 0)
            m_ui.tabCard->removeTab(0);
        m_openMode = viewType;
        tabCard_TabClick(1);
        m_ui.tabCard->addTab(tr("General Info"));
        m_ui.tabCard->addTab(tr("Special Info"));
        m_ui.tabCard->setCurrentIndex(0);
    }
    m_ui.lblViewType->setText(modeCaption(viewType));
    // A new card starts from each list's first entry and the "N/A" texts (ClearDataForNewCard),
    // also clearing the labels and the picture.
    if (viewType == modeNew)
        ClearDataForNewCard();
    if (viewType == modeEdit)
        m_nameAtOpen = cardName;
    const bool viewing = viewType == modeView;
    // Every editable control follows the mode. The notes stay readable and scrollable while
    // viewed.
    ControlsEnable(!viewing);
    m_ui.cmdPreviousCard->setVisible(viewing);
    m_ui.cmdNextCard->setVisible(viewing);
    if (viewing) {
        // Both directions start enabled: only a click that finds no further row disables one.
        m_gridRow = gridRow;
        m_ui.cmdPreviousCard->setEnabled(true);
        m_ui.cmdNextCard->setEnabled(true);
    }
    setWindowTitle(caption(viewType));
    // A new card has no name, so nothing is loaded. LoadCardInfo shows its own message on failure,
    // and the opening goes on either way.
    if (!cardName.isEmpty())
        LoadCardInfo(cardName);
    if (viewType == modeNew)
        m_shown = readControls(); // what Cancel compares with
    // Viewing prefetches the next row's picture. Editing and a new card start with the focus in
    // the name field.
    if (viewing)
        prefetchNext();
    else
        m_ui.txtCardName->setFocus();
    // This blocks until the dialog ends, so the lines below run after the window has closed.
    ModalDialog::exec(*this);
    if (viewing) // however the window was closed, the next opening starts editable
        leave(QDialog::Rejected);
}

void frmCardInfo::ArrangeEntryView() {
    // m_fullView false is the compact view, in which no picture is shown and none is decoded.
    m_fullView = m_state.cardEntryView();
    m_ui.arrange(m_page, m_fullView);
    // The page's size changes with the view, so the window is fitted again.
    fitToScreen();
}

void frmCardInfo::fitToScreen() {
    const QSize page = m_page->size();
    QSize room = page;
    if (const QScreen* shown = screen()) // room for the window manager's frame and caption
        room = shown->availableGeometry().size() - QSize(16, 48);
    const bool scrolls = page.width() > room.width() || page.height() > room.height();
    // The buttons are moved first, so the bar's sizeHint below already includes them.
    placeButtons(scrolls);
    QSize size = page;
    if (scrolls) {
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        // Room for both scroll bars and for the button bar under the page.
        size += QSize(bar, bar + m_buttonBar->sizeHint().height());
    }
    // Never larger than the room, so the scroll area takes what does not fit. A fixed size also
    // stops the user from resizing the window.
    setFixedSize(size.boundedTo(room));
}

void frmCardInfo::placeButtons(bool belowPage) {
    if (!belowPage) {
        m_buttonBar->hide();
        m_ui.putButtonsOnPanel();
        m_ui.fraPopUpMenu->show();
        return;
    }
    // The panel is hidden while the buttons stand in the bar, so it shows no empty frame.
    m_ui.fraPopUpMenu->hide();
    for (QPushButton* button : {m_ui.cmdOK, m_ui.cmdCancel})
        m_buttonBar->layout()->addWidget(button);
    m_buttonBar->show();
}

void frmCardInfo::ControlsEnable(bool enable) {
    for (PickList* combo : m_ui.combos())
        combo->setEnabled(enable);
    for (EntryEdit* entry : m_ui.entries())
        entry->setEnabled(enable);
    // Drops and pastes are taken only while editing. Viewing leaves the picture box without focus
    // or tool tip.
    m_ui.imgCard->setTakesPictures(enable);
    // A viewed card's notes can still be scrolled, read and copied.
    m_ui.txtNotes->setViewOnly(!enable);
}

void frmCardInfo::tabCard_TabClick(int index) {
    QGroupBox* frame = m_ui.fraGeneral;
    QWidget* focus = m_ui.txtCardName;
    // Any index other than 2 shows General. For 2 the frame follows the type now shown in the type
    // list, not the stored type, so a changed type shows its own details.
    if (index == 2) {
        switch (CardRecord::kindOf(m_ui.cmbCardType->currentText())) {
        case CardRecord::Kind::Mission:
            frame = m_ui.fraMission;
            focus = m_ui.cmbMissionType;
            break;
        case CardRecord::Kind::Personnel:
            frame = m_ui.fraPersonnel;
            focus = m_ui.cmbPersClassification;
            break;
        case CardRecord::Kind::Ship:
            frame = m_ui.fraShip;
            focus = m_ui.cmbShipClassification;
            break;
        case CardRecord::Kind::Other:
            frame = m_ui.fraNothing;
            // Other has no detail fields, so the focus stays where it is.
            focus = nullptr;
            break;
        }
    }
    m_ui.frames->setCurrentWidget(frame);
    // The focus moves only while editing and visible. Viewed fields are disabled, and during
    // construction the window is not shown yet.
    if (focus && m_openMode != modeView && isVisible())
        focus->setFocus();
}

// ---- Drop-down lists -------------------------------------------------------------------------

QList<PickList*> frmCardInfo::combosOf(const ComboList& list) const {
    QList<PickList*> combos;
    for (int slot = 0; slot < list.slotCount; ++slot) {
        // A list with several slots numbers its combos from 0, so comboName "X" with three slots
        // gives X0, X1 and X2. A one-slot list uses the name as it is.
        const QString name =
            list.slotCount > 1 ? list.comboName + QString::number(slot) : list.comboName;
        // A name with no matching child is skipped.
        if (auto* combo = findChild<PickList*>(name))
            combos << combo;
    }
    return combos;
}

void frmCardInfo::fillList(const ComboList& list, const QStringList& entries, bool keepText) {
    for (PickList* combo : combosOf(list)) {
        // keepText keeps the shown choice (setEntries). Otherwise the combo shows the first entry
        // (fill).
        if (keepText)
            combo->setEntries(entries);
        else
            combo->fill(entries);
    }
}

void frmCardInfo::LoadCombos() {
    // Lists read from the same table are read once.
    QHash<QString, QStringList> read;
    for (const QString& loader :
         {QStringLiteral("LoadGeneralCombo"), QStringLiteral("LoadMissionCombo"),
          QStringLiteral("LoadShipCombo"), QStringLiteral("LoadPersonnelCombo")}) {
        try {
            for (int code : ComboCatalogue::codesForLoader(loader)) {
                const ComboList& list = *ComboCatalogue::byCode(code);
                // The key joins the table with naFirst, so two lists from one table that differ in
                // naFirst are read separately.
                const QString key = list.table + QString::number(list.naFirst);
                if (!read.contains(key))
                    read.insert(key, ComboEntries::read(*m_state.database(), list));
                // fill drops any shown text, so after loading the lists every combo shows its
                // first entry.
                fillList(list, read.value(key), false);
            }
        } catch (const AppError& error) {
            // A failing loader stops there; the others still fill theirs.
            ErrorBox::showInModule(this, error, loader);
        }
    }
}

void frmCardInfo::RefreshCombo(int code) {
    const ComboList* list = ComboCatalogue::byCode(code);
    // An unknown code does nothing.
    if (!list)
        return;
    try {
        // Keeping the text means the user's current choice survives the refresh, as an extra entry
        // if its entry was removed.
        fillList(*list, ComboEntries::read(*m_state.database(), *list), true);
    } catch (const AppError& error) {
        ErrorBox::showInModule(this, error, QStringLiteral("RefreshCombo"));
    }
}

// ---- Loading a card ------------------------------------------------------------------------

bool frmCardInfo::LoadCardInfo(const QString& cardName) {
    std::optional<CardLoader::Result> loaded;
    try {
        loaded = CardLoader::load(*m_state.database(), cardName);
    } catch (const AppError& error) {
        ErrorBox::show(this, error, cardLocation(QStringLiteral("LoadCardInfo")));
        return false;
    }
    // An empty result means the card's name is not in the database.
    if (!loaded) {
        MessageBox::show(this, tr("Card Not Found"), cardNotFoundText(),
                         MessageBox::Icon::Exclamation);
        return false;
    }
    // The controls are filled before m_shown is read, so m_shown holds them as filled, with extra
    // entries and cleared details included.
    showRecord(*loaded);
    // What OK compares with: the card as stored and as its controls first showed it.
    m_loaded = *loaded;
    m_shown = readControls();
    // The card is still shown. The error names the loader of the card's kind, and a kind that is
    // not in the table gives an empty routine name.
    if (loaded->detailMissing) {
        static const QHash<CardRecord::Kind, QString> loaders{
            {CardRecord::Kind::Mission, QStringLiteral("LoadMissionData")},
            {CardRecord::Kind::Personnel, QStringLiteral("LoadPersonnelData")},
            {CardRecord::Kind::Ship, QStringLiteral("LoadShipData")}};
        const AppError missing =
            AppError::program(AppError::NoCurrentRow, QStringLiteral("No current record."));
        ErrorBox::show(this, missing, cardLocation(loaders.value(loaded->card.kind())));
    }
    return true;
}

void frmCardInfo::showRecord(const CardLoader::Result& loaded) {
    const CardRecord& card = loaded.card;
    showSummary(card);
    // Three owned slots, each with its set, border, count and value.
    for (int i = 0; i < 3; ++i) {
        m_ui.cmbCardSet[i]->setStoredText(card.slots[i].cardSet);
        m_ui.cmbBorder[i]->setStoredText(card.slots[i].borderType);
        m_ui.mskOwned[i]->setValue(card.slots[i].owned);
        m_ui.mskValue[i]->setValue(card.slots[i].value);
    }
    m_ui.txtCardName->setValue(card.name);
    m_ui.cmbCardType->setStoredText(card.type);
    m_ui.cmbCardRarity->setStoredText(card.rarity);
    m_ui.mskPoints->setValue(card.points);
    showAll(m_ui.cmbIcon, card.specialIcons);
    m_ui.txtNotes->setValue(card.notes);
    m_ui.mskWanted->setValue(card.wanted);
    m_ui.mskKeep->setValue(card.keep);
    // Every detail frame is reset before any is filled, so a kind the card has no row for shows
    // blanks and nothing of the card shown before.
    clearDetails();
    // Every detail the card has: after a change of type in the editor, the card's own details
    // of the new type show, never blanks over them.
    for (CardRecord::Kind kind : CardColumns::detailKinds()) {
        if (loaded.hasDetail(kind))
            showDetail(card, kind);
    }
    // A card without a picture row shows an empty box, never the previous card's path.
    m_ui.txtCardPic->setValue(card.picturePath);
    m_ui.txtCardPic->setToolTip(card.picturePath);
    // ShowCardPicture resolves the stored text to a file before showing or requesting it.
    ShowCardPicture(card.picturePath);
    showSetPicture(loaded.setPicturePath);
}

void frmCardInfo::showSummary(const CardRecord& card) {
    showNameLabel(card.name);
    m_ui.lblCardSet->setText(card.slots[0].cardSet);
    m_ui.lblType->setText(card.type);
    m_ui.lblRarity->setText(card.rarity);
}

void frmCardInfo::showNameLabel(const QString& name) {
    QFont font = m_ui.lblCardName->font();
    // Example: a 30-character name drops to 18 points, while 26 characters or fewer keep 26.
    font.setPointSize(name.size() > 26 ? 18 : 26);
    m_ui.lblCardName->setFont(font);
    // An empty name shows "BLANK" rather than an empty label.
    m_ui.lblCardName->setText(name.isEmpty() ? tr("BLANK") : name);
}

void frmCardInfo::showDetail(const CardRecord& card, CardRecord::Kind kind) {
    switch (kind) {
    case CardRecord::Kind::Mission:
        m_ui.cmbMissionType->setStoredText(card.mission.missionIcon);
        showAll(m_ui.cmbMissionAffiliation, card.mission.affiliations);
        m_ui.mskMissionSpan->setValue(card.mission.span);
        break;
    case CardRecord::Kind::Personnel:
        m_ui.cmbPersUnique->setStoredText(card.personnel.uniqueness);
        showAll(m_ui.cmbPersAffiliation, card.personnel.affiliations);
        showAll(m_ui.cmbPersCommand, card.personnel.commandAbilities);
        m_ui.cmbPersClassification->setStoredText(card.personnel.classification);
        showAll(m_ui.cmbPersSkill, card.personnel.skills);
        m_ui.mskPersIntegrity->setValue(card.personnel.integrity);
        m_ui.mskPersCunning->setValue(card.personnel.cunning);
        m_ui.mskPersStrength->setValue(card.personnel.strength);
        m_ui.txtPersLore->setValue(card.personnel.loreWords);
        break;
    case CardRecord::Kind::Ship:
        m_ui.cmbShipUnique->setStoredText(card.ship.uniqueness);
        m_ui.cmbShipClassification->setStoredText(card.ship.classification);
        showAll(m_ui.cmbShipAffiliation, card.ship.affiliations);
        m_ui.txtShipCommander->setValue(card.ship.commander);
        showAll(m_ui.cmbShipCommand, card.ship.commandAbilities);
        showAll(m_ui.cmbShipEquipment, card.ship.equipment);
        m_ui.mskShipRange->setValue(card.ship.range);
        m_ui.mskShipWeapon->setValue(card.ship.weapons);
        m_ui.mskShipShield->setValue(card.ship.shields);
        break;
    // Other has no detail fields to fill.
    case CardRecord::Kind::Other:
        break;
    }
}

// The detail fields as a blank card has them, so that a card never shows (or, after a change
// of type, stores) the detail of the card shown before it.
void frmCardInfo::clearDetails() {
    const QList<QWidget*> frames{m_ui.fraMission, m_ui.fraPersonnel, m_ui.fraShip};
    for (QWidget* frame : frames) {
        // selectFirst also drops a previous card's extra entry.
        for (PickList* combo : frame->findChildren<PickList*>())
            combo->selectFirst();
        for (EntryEdit* entry : frame->findChildren<EntryEdit*>())
            entry->setValue(QString());
    }
    // After the loop has blanked every entry, these two text fields get "N/A", as a new card does.
    m_ui.txtPersLore->setValue(QStringLiteral("N/A"));
    m_ui.txtShipCommander->setValue(QStringLiteral("N/A"));
}

void frmCardInfo::ClearDataForNewCard() {
    for (PickList* combo : m_ui.combos())
        combo->selectFirst();
    for (EntryEdit* entry : m_ui.entries())
        entry->setValue(QString());
    // The picture path, lore and commander start as "N/A", unlike the other entries, which are
    // emptied above.
    for (EntryEdit* text : {m_ui.txtCardPic, m_ui.txtPersLore, m_ui.txtShipCommander})
        text->setValue(QStringLiteral("N/A"));
    m_ui.txtCardPic->setToolTip(QString());
    m_ui.txtNotes->setValue(QStringLiteral("N/A"));
    // Cleared so that a picture still being decoded for the previous card is not shown when it
    // arrives in pictureReady.
    m_cardPictureShown.clear();
    m_ui.imgMissingCard->show();
    // A new card has no row to step from.
    m_ui.cmdNextCard->setEnabled(false);
    m_ui.cmdPreviousCard->setEnabled(false);
    showNameLabel(QString());
    // The summary labels show the first entries that the lists now show.
    m_ui.lblCardSet->setText(m_ui.cmbCardSet[0]->currentText());
    m_ui.lblType->setText(m_ui.cmbCardType->currentText());
    m_ui.lblRarity->setText(m_ui.cmbCardRarity->currentText());
}

CardRecord frmCardInfo::readControls() const {
    // Every detail frame is read whatever the type, so the result and m_shown compare field by
    // field, and store decides what is written.
    CardRecord card;
    card.name = m_ui.txtCardName->value();
    card.type = m_ui.cmbCardType->currentText();
    card.rarity = m_ui.cmbCardRarity->currentText();
    card.points = m_ui.mskPoints->value();
    card.notes = m_ui.txtNotes->value();
    read(m_ui.cmbIcon, card.specialIcons);
    for (int i = 0; i < 3; ++i) {
        // OwnedSlot is filled by position: set, border, owned count, value.
        card.slots[i] =
            OwnedSlot{m_ui.cmbCardSet[i]->currentText(), m_ui.cmbBorder[i]->currentText(),
                      m_ui.mskOwned[i]->value(), m_ui.mskValue[i]->value()};
    }
    card.picturePath = m_ui.txtCardPic->value();
    card.wanted = m_ui.mskWanted->value();
    card.keep = m_ui.mskKeep->value();
    card.mission.missionIcon = m_ui.cmbMissionType->currentText();
    read(m_ui.cmbMissionAffiliation, card.mission.affiliations);
    card.mission.span = m_ui.mskMissionSpan->value();
    PersonnelDetail& p = card.personnel;
    p.uniqueness = m_ui.cmbPersUnique->currentText();
    read(m_ui.cmbPersAffiliation, p.affiliations);
    read(m_ui.cmbPersCommand, p.commandAbilities);
    p.classification = m_ui.cmbPersClassification->currentText();
    read(m_ui.cmbPersSkill, p.skills);
    p.integrity = m_ui.mskPersIntegrity->value();
    p.cunning = m_ui.mskPersCunning->value();
    p.strength = m_ui.mskPersStrength->value();
    p.loreWords = m_ui.txtPersLore->value();
    ShipDetail& s = card.ship;
    s.uniqueness = m_ui.cmbShipUnique->currentText();
    s.classification = m_ui.cmbShipClassification->currentText();
    read(m_ui.cmbShipAffiliation, s.affiliations);
    s.commander = m_ui.txtShipCommander->value();
    read(m_ui.cmbShipCommand, s.commandAbilities);
    read(m_ui.cmbShipEquipment, s.equipment);
    s.range = m_ui.mskShipRange->value();
    s.weapons = m_ui.mskShipWeapon->value();
    s.shields = m_ui.mskShipShield->value();
    return card;
}

// ---- OK and Cancel -------------------------------------------------------------------------

void frmCardInfo::TrimCardName() {
    const QString name = m_ui.txtCardName->value();
    // Only leading blanks are removed; trailing ones stay.
    const QString trimmed = CardRecord::trimLeadingBlanks(name);
    // The field is set only when trimming changed something, so an unchanged name causes no
    // textChanged.
    if (trimmed != name)
        m_ui.txtCardName->setValue(trimmed);
}

bool frmCardInfo::nameAccepted(const CardRecord& card) {
    // A name of blanks only counts as empty.
    if (card.name.trimmed().isEmpty()) {
        MessageBox::show(this, tr("Entry Error"),
                         tr("Please enter the card's name before storing it."),
                         MessageBox::Icon::Exclamation);
        // setCurrentIndex(0) reaches tabCard_TabClick through currentChanged only when General was
        // not current. The explicit call covers the other case, so the name field is visible
        // before it takes the focus.
        m_ui.tabCard->setCurrentIndex(0);
        tabCard_TabClick(1);
        m_ui.txtCardName->setFocus();
        return false;
    }
    const bool isNew = m_openMode == modeNew;
    // An unchanged name needs no check; a changed one (letter case included) does, leaving out
    // the card's own rows.
    if (!isNew && m_nameAtOpen && card.name == *m_nameAtOpen)
        return true;
    QStringList found;
    try {
        // For an edit the name the card was opened with is passed along, so that the card's own
        // rows are not counted as duplicates. A new card passes an empty string.
        found = CardStore::duplicatesOf(*m_state.database(), card.name,
                                        isNew ? QString() : m_nameAtOpen.value_or(QString()));
    } catch (const AppError& error) {
        ErrorBox::show(this, error, cardLocation(QStringLiteral("CheckForDuplicates")));
        // A check that fails with an error refuses the storing, as a duplicate would.
        return false;
    }
    if (found.isEmpty())
        return true;
    MessageBox::show(this, tr("Entry Error"), CardStore::duplicateText(found),
                     MessageBox::Icon::Exclamation);
    m_ui.txtCardName->setFocus();
    return false;
}

bool frmCardInfo::store(CardRecord& card) {
    try {
        if (m_openMode == modeNew) {
            // applyDefaults works on the caller's card, so the record that cmdOK_Click reports is
            // the one inserted.
            card.applyDefaults();
            CardStore::insert(*m_state.database(), card);
        } else {
            // Only what the user changed is written; every other field keeps its stored text. A
            // detail the card has no row for counts as the blank fields it showed.
            CardLoader::Result base = m_loaded;
            // For each detail kind the card has no row for, the shown values go into the base, so
            // fields left as shown do not count as changes.
            for (CardRecord::Kind kind : CardColumns::detailKinds()) {
                if (!base.hasDetail(kind))
                    CardEdits::copyDetail(base.card, m_shown, kind);
            }
            // The caller's card becomes the merged record, the one written and the one whose name
            // cmdOK_Click reports.
            card = CardEdits::merge(base.card, m_shown, card);
            CardStore::update(*m_state.database(), base, card);
        }
    } catch (const AppError& error) {
        // Nothing was stored: the window stays open with everything as typed.
        ErrorBox::showInModule(this, error, QStringLiteral("SaveGeneralData"));
        return false;
    }
    return true;
}

void frmCardInfo::cmdOK_Click() {
    // In view mode OK acts as Cancel. hasUnsavedChanges is false there, so the window closes
    // without asking.
    if (m_openMode != modeNew && m_openMode != modeEdit) {
        cmdCancel_Click();
        return;
    }
    // A stored name is kept as it is unless the user changed it.
    if (m_openMode == modeNew || m_ui.txtCardName->value() != m_shown.name)
        TrimCardName();
    // Read after trimming, so the trimmed name is the one checked and stored.
    CardRecord card = readControls();
    // store runs only when the name was accepted. Either failure leaves the window open with
    // everything as typed.
    if (!nameAccepted(card) || !store(card))
        return;
    // Empty for a new card. For an edit, the name before the change, so listeners can find the old
    // row.
    const QString oldName = m_openMode == modeNew ? QString() : m_nameAtOpen.value_or(QString());
    // The dialog is ended before cardStored is emitted.
    leave(QDialog::Accepted);
    Q_EMIT m_events.cardStored(oldName, card.name);
}

bool frmCardInfo::hasUnsavedChanges() const {
    // Viewing never has unsaved changes. For New and Edit the whole record is compared with the
    // controls as first filled.
    return (m_openMode == modeNew || m_openMode == modeEdit) && readControls() != m_shown;
}

void frmCardInfo::cmdCancel_Click() {
    // One key must not lose a typed card: leaving with changes asks first.
    if (hasUnsavedChanges() &&
        MessageBox::show(this, windowTitle(), discardQuestion(), MessageBox::Icon::Question,
                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    // Ending goes through leave, which also restores a viewed window for the next opening.
    leave(QDialog::Rejected);
}

void frmCardInfo::reject() {
    // Escape and the window's close button are Cancel.
    cmdCancel_Click();
}

void frmCardInfo::leave(int result) {
    if (m_openMode == modeView) {
        // Viewing disabled the controls; they are enabled again here, and the stepping buttons
        // hidden, however the window ends.
        ControlsEnable(true);
        m_ui.cmdPreviousCard->hide();
        m_ui.cmdNextCard->hide();
    }
    // The tip is hidden so it does not show when the window opens next.
    m_ui.fraTip->hide();
    done(result);
}

// ---- Stepping ------------------------------------------------------------------------------

bool frmCardInfo::stepTo(int row) {
    const int previous = m_gridRow;
    m_gridRow = row;
    // If the load fails, m_gridRow returns to the row still shown, and the list's selection is
    // left as it was.
    if (!LoadCardInfo(m_rows->cardNameAt(row))) {
        m_gridRow = previous;
        return false;
    }
    // The card list selects the row only after the card has loaded.
    m_rows->selectRow(row);
    // The Special Info tab shows the frame of the card now shown.
    tabCard_TabClick(m_ui.tabCard->currentIndex() + 1);
    prefetchNext();
    return true;
}

void frmCardInfo::cmdNextCard_Click() {
    // Row rowCount is the last. Without a row source, or on the last row, Next only disables
    // itself.
    if (!m_rows || m_gridRow >= m_rows->rowCount()) {
        m_ui.cmdNextCard->setEnabled(false);
        return;
    }
    // A step forward makes Previous usable again. A failed step leaves both buttons as they were.
    if (stepTo(m_gridRow + 1))
        m_ui.cmdPreviousCard->setEnabled(true);
}

void frmCardInfo::cmdPreviousCard_Click() {
    // Row 1 is the first, so Previous needs at least row 2.
    if (!m_rows || m_gridRow < 2) {
        m_ui.cmdPreviousCard->setEnabled(false);
        return;
    }
    if (stepTo(m_gridRow - 1))
        m_ui.cmdNextCard->setEnabled(true);
}

// ---- Pictures ------------------------------------------------------------------------------

void frmCardInfo::cmdBrowse_Click() {
    // The file dialog opens in the folder of the current picture's resolved path.
    const QString path = FileDialog::getOpenFileName(
        this, tr("Get VELOR Picture Info"), QFileInfo(pictureFile(m_ui.txtCardPic->value())).path(),
        tr("VELOR Pictures (*.gif *.jpg *.jpeg *.png);;All Files (*)"));
    // A cancelled dialog returns an empty path and changes nothing.
    if (!path.isEmpty())
        setCardPicture(path);
}

// A chosen, dropped or pasted picture; OK copies a file from elsewhere into the pictures folder.
void frmCardInfo::setCardPicture(const QString& path) {
    m_ui.txtCardPic->setValue(path);
    m_ui.txtCardPic->setToolTip(path);
    ShowCardPicture(path);
}

void frmCardInfo::pastePicture(const QImage& image) {
    try {
        // CollectionPictures stores the pasted image, given the name field's current text. The
        // stored path it returns goes into the field as a chosen file would.
        setCardPicture(CollectionPictures::of(*m_state.database())
                           .adoptImage(image, m_ui.txtCardName->value())
                           .stored);
    } catch (const AppError& error) {
        ErrorBox::showInModule(this, error, QStringLiteral("imgCard_Paste"));
    }
}

QString frmCardInfo::pictureFile(const QString& stored) const {
    const Database* db = m_state.database();
    // With no database open, the stored text is used as the path itself.
    return db ? CollectionPictures::of(*db).resolve(stored) : stored;
}

void frmCardInfo::ShowCardPicture(const QString& stored) {
    const QString path = pictureFile(stored);
    // Recorded even in the compact view, so that pictureReady compares results with the card now
    // shown.
    m_cardPictureShown = path;
    if (!m_fullView)
        return; // no picture is visible in the compact view
    QImage image;
    // A cached picture shows at once and emits pictureShown right away, without any decode.
    if (m_pictures->cached(path, m_ui.imgCard->decodeSize(), &image)) {
        m_ui.imgCard->setImage(image);
        m_ui.imgMissingCard->hide();
        Q_EMIT pictureShown();
        return;
    }
    // An empty path or a file that does not exist shows the missing-card image, and nothing is
    // decoded.
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        m_ui.imgMissingCard->show();
        return;
    }
    // Decoded off the window thread: the card shows at once, its picture when it is ready.
    m_ui.imgCard->setImage({});
    m_ui.imgMissingCard->hide();
    // request emits ready either at once, from an entry it already holds, or when the decode ends.
    m_pictures->request(path, m_ui.imgCard->decodeSize());
}

void frmCardInfo::showSetPicture(const QString& path) {
    m_setPictureShown = path;
    if (!m_fullView)
        return;
    const bool usable = !path.isEmpty() && QFileInfo::exists(path);
    // The generic set image shows whenever there is no usable set picture file.
    m_ui.imgCardSetGen->setVisible(!usable);
    if (usable)
        m_pictures->request(path, m_ui.imgSetPic->decodeSize());
}

void frmCardInfo::pictureReady(const QString& path, const QSize& size, const QImage& image,
                               int status) {
    const bool ok = status == static_cast<int>(PictureCache::Status::Ready);
    // Both path and size must match what is shown now. A result for a card already stepped past,
    // or one decoded at another size, is ignored.
    if (path == m_cardPictureShown && size == m_ui.imgCard->decodeSize()) {
        m_ui.imgCard->setImage(ok ? image : QImage());
        m_ui.imgMissingCard->setVisible(!ok);
        Q_EMIT pictureShown();
    }
    // Checked separately from the card picture, so one result can serve both boxes when path and
    // size match both.
    if (path == m_setPictureShown && size == m_ui.imgSetPic->decodeSize()) {
        m_ui.imgSetPic->setImage(ok ? image : QImage());
        m_ui.imgCardSetGen->setVisible(!ok);
    }
}

void frmCardInfo::prefetchNext() {
    // A next row exists only below rowCount. The compact view shows no picture, so there is
    // nothing to prefetch.
    if (!m_rows || !m_fullView || m_gridRow < 1 || m_gridRow >= m_rows->rowCount())
        return;
    try {
        const QString path = pictureFile(
            CardLoader::picturePath(*m_state.database(), m_rows->cardNameAt(m_gridRow + 1)));
        if (!path.isEmpty())
            m_pictures->prefetch(path, m_ui.imgCard->decodeSize());
    } catch (const AppError&) {
        // Only a head start: the step itself reads and reports.
    }
}

// ---- Tip and summary labels ----------------------------------------------------------------

void frmCardInfo::placeTip(PickList* combo) {
    const QString name = combo->objectName();
    // Tips for skill and equipment lists line up with the combo's right edge; all others start
    // just inside its left edge.
    const bool rightAligned = name.startsWith(QLatin1String("cmbPersSkill")) ||
                              name.startsWith(QLatin1String("cmbShipEquipment"));
    // One space on each side pads the text inside the tip frame.
    m_ui.lblTipText->setText(QLatin1Char(' ') + combo->currentText() + QLatin1Char(' '));
    m_ui.lblTipText->adjustSize();
    // The frame is 5 pixels wider and 4 taller than its label.
    m_ui.fraTip->resize(m_ui.lblTipText->width() + 5, m_ui.lblTipText->height() + 4);
    // A point in m_page's coordinates, one pixel below the combo.
    const QPoint below = combo->mapTo(m_page, QPoint(0, combo->height() + 1));
    int left = below.x() + Twips::toPixels(5);
    if (rightAligned) {
        // Example: a 100-pixel tip under a combo 150 wide at x 400 starts at 450, so both right
        // edges meet.
        left = below.x() + combo->width() - m_ui.fraTip->width();
        // A tip too wide for the room to its left starts 5 twips from the page's edge instead.
        if (left < 0)
            left = Twips::toPixels(5);
    }
    m_ui.fraTip->move(left, below.y());
}

void frmCardInfo::comboFocusIn(PickList* combo) {
    placeTip(combo);
    m_ui.fraTip->raise();
    m_ui.fraTip->show();
}

void frmCardInfo::comboClicked(PickList* combo) {
    // The choice changed, so the tip shows the new text, but it stays as visible or hidden as it
    // was.
    const bool visible = m_ui.fraTip->isVisible();
    placeTip(combo);
    m_ui.fraTip->setVisible(visible);
}

void frmCardInfo::comboFocusOut(PickList* combo) {
    m_ui.fraTip->hide();
    // The summary labels follow the first set, the type and the rarity when their lists lose the
    // focus, not with every choice.
    if (combo == m_ui.cmbCardSet[0])
        m_ui.lblCardSet->setText(combo->currentText());
    else if (combo == m_ui.cmbCardType)
        m_ui.lblType->setText(combo->currentText());
    else if (combo == m_ui.cmbCardRarity)
        m_ui.lblRarity->setText(combo->currentText());
}

// ---- The OK/Cancel panel -------------------------------------------------------------------

bool frmCardInfo::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_ui.txtCardName) {
        // The large name label follows the name field once the focus leaves it.
        if (event->type() == QEvent::FocusOut)
            showNameLabel(m_ui.txtCardName->value());
        return QDialog::eventFilter(watched, event);
    }
    // The other watched objects are the panel and its two buttons, all widgets.
    auto* widget = static_cast<QWidget*>(watched);
    // The position is in the watched widget's own coordinates. Crossing from the panel onto a
    // button changes the sum too, which counts as movement.
    if (event->type() == QEvent::MouseMove)
        panelMouseMove(widget, static_cast<QMouseEvent*>(event)->position().toPoint());
    else if (event->type() == QEvent::FocusIn && watched != m_ui.fraPopUpMenu) {
        // Tab into OK or Cancel raises the panel at once, so keyboard users see the buttons.
        m_slide.raiseNow();
        applyPanel();
    }
    return QDialog::eventFilter(watched, event);
}

void frmCardInfo::panelMouseMove(QWidget*, const QPoint& position) {
    // Twips, as the panel's timers compare them.
    m_slide.mouseMoved(qRound((position.x() + position.y()) * 15.0));
    applyPanel();
}

void frmCardInfo::tmrPopUp_Timer() {
    m_slide.riseTick();
    applyPanel();
}

void frmCardInfo::tmrPopUpCheck_Timer() {
    // With the focus on either button, the panel stays raised.
    const bool held = m_ui.cmdOK->hasFocus() || m_ui.cmdCancel->hasFocus();
    m_slide.checkTick(held);
    applyPanel();
}

void frmCardInfo::applyPanel() {
    // Only the vertical position changes. panelTop turns the slide's twips into the frame's
    // position.
    m_ui.fraPopUpMenu->move(m_ui.fraPopUpMenu->x(), m_ui.panelTop(m_slide.top()));
    const bool rise = m_slide.running() == PanelSlide::Timer::Rise;
    const bool check = m_slide.running() == PanelSlide::Timer::Check;
    // start() on a running QTimer starts it over, so the timer is touched only when it should
    // change state. Otherwise every mouse move would put off the next tick.
    if (rise != m_tmrPopUp->isActive())
        rise ? m_tmrPopUp->start() : m_tmrPopUp->stop();
    // The interval is changed only when it differs, so a running check timer keeps its countdown.
    if (check && m_tmrPopUpCheck->interval() != m_slide.checkInterval())
        m_tmrPopUpCheck->setInterval(m_slide.checkInterval());
    if (check != m_tmrPopUpCheck->isActive())
        check ? m_tmrPopUpCheck->start() : m_tmrPopUpCheck->stop();
}

QString frmCardInfo::discardQuestion() {
    return tr("Discard the changes to this card?");
}
