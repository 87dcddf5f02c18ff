/*
 * Builds every control of the card editor on a given window and places them for the full or the
 * compact view. setupUi creates the controls in a fixed order: pictures, summary captions, the
 * three owned-copies slots, the tab bar with its stacked frames, then the OK/Cancel panel and the
 * tip. It chains tab focus last, because that step reads the finished frame grids and needs the
 * stepping buttons and OK/Cancel to exist. While building, the drop-downs and entry fields are
 * collected into two lists. arrange later turns designed twips into pixels, stretched by
 * neededScale so captions in the current font fit, and stores the window height that panelTop
 * needs to keep the OK/Cancel panel its designed distance from the bottom.
 */
#include "cardeditor/CardInfoLayout.h"

#include "cardeditor/EditorArtwork.h"
#include "cardeditor/EntryEdit.h"
#include "cardeditor/NotesEdit.h"
#include "cardeditor/PickList.h"
#include "cardeditor/PictureBox.h"
#include "shell/Twips.h"

#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedLayout>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>
#include <vector>

namespace {
using Kind = EntryFilter::Kind;

// What the collection stores for "no value" (a card without a picture): data, never translated.
const QString storedNone = QStringLiteral("N/A");

// Every designed position in this file passes through this conversion from twips to pixels.
int px(int twips) {
    return Twips::toPixels(twips);
}

// Places a widget at designed twips without the stretch that arrange applies. arrange shadows it
// with its own scaled lambda, so only putButtonsOnPanel uses this one.
void place(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(px(left), px(top), px(width), px(height));
}

// With a buddy set, the caption's mnemonic moves focus to that field.
QLabel* label(QWidget* parent, const QString& text, QWidget* buddy = nullptr) {
    auto* caption = new QLabel(text, parent);
    if (buddy)
        caption->setBuddy(buddy);
    return caption;
}

// Label and field side by side at (row, pair) of a grid of label/field pairs.
void addPair(QGridLayout* grid, int row, int pair, const QString& caption, QWidget* field,
             int span = 1) {
    // Pair n takes grid columns 2n (caption) and 2n+1 (field). A field spanning `span` pairs
    // covers 2*span-1 columns: with span 3 at pair 0 it runs from column 1 through column 5, the
    // last field column of a three-pair row.
    grid->addWidget(label(field->parentWidget(), caption, field), row, pair * 2);
    grid->addWidget(field, row, pair * 2 + 1, 1, span * 2 - 1);
}

// Each grid holds up to three caption/field pairs per row in columns 0 to 5.
QGridLayout* frameGrid(QGroupBox* frame) {
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(px(90), px(60), px(90), px(60));
    grid->setHorizontalSpacing(px(60));
    grid->setVerticalSpacing(px(30));
    // Only the odd columns, which hold the fields, stretch. The captions keep their hinted width
    // and the three fields share the spare width equally.
    for (int column = 1; column < 6; column += 2)
        grid->setColumnStretch(column, 1);
    return grid;
}

// The owned-copies rows: tops and the lefts of both views, in twips.
constexpr int ownedTops[3] = {2790, 3165, 3540};
// Designed height of every drop-down and entry in an owned-copies row.
constexpr int rowHeight = 330;
} // namespace

// The order matters: chainFocus must run after every other step has created its widgets and filled
// the frame grids.
void CardInfoLayout::setupUi(QWidget* window) {
    setupPictures(window);
    setupSummary(window);
    setupOwnedRows(window);
    setupTabs(window);
    setupPanelAndTip(window);
    chainFocus();
}

// Holds the drop-downs in creation order as they were appended during setup; empty before setupUi.
QList<PickList*> CardInfoLayout::combos() const {
    return m_combos;
}

QList<EntryEdit*> CardInfoLayout::entries() const {
    return m_entries;
}

// The generic set artwork and the missing-card artwork start hidden; arrange lays each of them
// over the area of the real picture it stands for.
void CardInfoLayout::setupPictures(QWidget* window) {
    imgSetPic = new PictureBox(window);
    imgSetPic->setObjectName(QStringLiteral("imgSetPic"));
    imgCardSetGen = new PictureBox(window, EditorArtwork::genericSet());
    imgCardSetGen->setObjectName(QStringLiteral("imgCardSetGen"));
    imgCardSetGen->hide();
    imgCard = new PictureBox(window);
    imgCard->setObjectName(QStringLiteral("imgCard"));
    imgMissingCard = new PictureBox(window, EditorArtwork::missingCard());
    imgMissingCard->setObjectName(QStringLiteral("imgMissingCard"));
    imgMissingCard->hide();
    // Drops and clicks reach the card picture below the stand-in.
    imgMissingCard->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (QWidget* picture : {static_cast<QWidget*>(imgSetPic), static_cast<QWidget*>(imgCard)})
        picture->setAccessibleName(picture == imgCard ? tr("Card picture") : tr("Set picture"));

    const auto stepButton = [window](const QString& name, QStyle::StandardPixmap icon,
                                     const QString& text) {
        auto* button = new QToolButton(window);
        button->setObjectName(name);
        button->setIcon(window->style()->standardIcon(icon));
        // QSize scaling rounds each side: 34 x 0.66 = 22.44 becomes 22, and 24 x 0.66 = 15.84
        // becomes 16.
        button->setIconSize(QSize(34, 24) * 0.66);
        button->setToolTip(text);
        button->setAccessibleName(text);
        // With TabFocus only, a mouse click on a stepping button does not take focus away from the
        // field being edited.
        button->setFocusPolicy(Qt::TabFocus);
        button->hide();
        return button;
    };
    cmdPreviousCard =
        stepButton(QStringLiteral("cmdPreviousCard"), QStyle::SP_ArrowBack, tr("Previous card"));
    cmdNextCard =
        stepButton(QStringLiteral("cmdNextCard"), QStyle::SP_ArrowForward, tr("Next card"));
}

// The summary captions sit directly on the window, outside the tab frames; only the card name
// starts with placeholder text.
void CardInfoLayout::setupSummary(QWidget* window) {
    const auto summary = [window](const QString& name, const QString& text) {
        auto* caption = new QLabel(text, window);
        caption->setObjectName(name);
        return caption;
    };
    lblCardName = summary(QStringLiteral("lblCardName"), tr("BLANK"));
    lblCardSet = summary(QStringLiteral("lblCardSet"), QString());
    lblType = summary(QStringLiteral("lblType"), QString());
    lblRarity = summary(QStringLiteral("lblRarity"), QString());
    lblViewType = summary(QStringLiteral("lblViewType"), QString());
    QFont bold = lblViewType->font();
    bold.setBold(true);
    lblViewType->setFont(bold);
}

void CardInfoLayout::setupOwnedRows(QWidget* window) {
    // Each slot's object names get the slot number 0 to 2. The lists receive set, border, count
    // and value slot by slot (set0, border0, set1, ...).
    for (int i = 0; i < 3; ++i) {
        const QString n = QString::number(i);
        cmbCardSet[i] = new PickList(window);
        cmbCardSet[i]->setObjectName(QStringLiteral("cmbCardSet") + n);
        cmbBorder[i] = new PickList(window);
        cmbBorder[i]->setObjectName(QStringLiteral("cmbBorder") + n);
        mskOwned[i] = new EntryEdit(Kind::Count, 3, window);
        mskOwned[i]->setObjectName(QStringLiteral("mskOwned") + n);
        mskValue[i] = new EntryEdit(Kind::Money, 7, window);
        mskValue[i]->setObjectName(QStringLiteral("mskValue") + n);
        m_combos << cmbCardSet[i] << cmbBorder[i];
        m_entries << mskOwned[i] << mskValue[i];
        lblOwnedSet[i] = label(window, tr("CardSet"), cmbCardSet[i]);
        lblOwnedBorder[i] = label(window, tr("Border"), cmbBorder[i]);
        lblOwnedCount[i] = label(window, tr("Owned"), mskOwned[i]);
        lblOwnedValue[i] = label(window, tr("Value"), mskValue[i]);
        // The designed gaps before the fields are narrow: the captions take a smaller font.
        for (QLabel* caption :
             {lblOwnedSet[i], lblOwnedBorder[i], lblOwnedCount[i], lblOwnedValue[i]}) {
            QFont small = caption->font();
            // neededScale measures these reduced captions against their designed gaps, so the
            // window stretch follows the smaller font.
            small.setPointSizeF(small.pointSizeF() * 0.8);
            caption->setFont(small);
        }
    }
}

// A tab bar sits above a stacked layout of group boxes. The pages widget has stretch factor 1, so
// the tab bar keeps its own height and the frames take the rest. No tabs are added here.
void CardInfoLayout::setupTabs(QWidget* window) {
    tabArea = new QWidget(window);
    tabArea->setObjectName(QStringLiteral("tabCardArea"));
    auto* box = new QVBoxLayout(tabArea);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    tabCard = new QTabBar(tabArea);
    tabCard->setObjectName(QStringLiteral("tabCard"));
    tabCard->setExpanding(false);
    box->addWidget(tabCard);
    auto* pages = new QWidget(tabArea);
    frames = new QStackedLayout(pages);
    box->addWidget(pages, 1);

    const auto frame = [pages, this](const QString& name, const QString& title) {
        auto* group = new QGroupBox(title, pages);
        group->setObjectName(name);
        frames->addWidget(group);
        return group;
    };
    // The order of these calls sets the stack indices: general 0, mission 1, personnel 2, ship 3,
    // nothing 4.
    fraGeneral = frame(QStringLiteral("fraGeneral"), QString());
    fraMission = frame(QStringLiteral("fraMission"), tr("Mission Card Information"));
    fraPersonnel = frame(QStringLiteral("fraPersonnel"), tr("Personnel Card Information"));
    fraShip = frame(QStringLiteral("fraShip"), tr("Ship Card Information"));
    // Unlike the other four frames, the "nothing" frame has no grid, so readingOrder would find no
    // fields in it.
    fraNothing = frame(QStringLiteral("fraNothing"), QString());
    auto* nothing = new QVBoxLayout(fraNothing);
    auto* text =
        new QLabel(tr("There is no special information for this type of card."), fraNothing);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    nothing->addWidget(text);

    // These steps fill frames that were created just above, so they must run after them.
    setupGeneral();
    setupMission();
    setupPersonnel();
    setupShip();
}

namespace {
// The forwarded arguments come first and the parent last, so Widget needs a constructor taking the
// parent at the end. For example, make<QPushButton>(f, name, "...") constructs QPushButton("...",
// f).
template <typename Widget, typename... Args>
Widget* make(QWidget* parent, const QString& name, Args&&... args) {
    auto* widget = new Widget(std::forward<Args>(args)..., parent);
    widget->setObjectName(name);
    return widget;
}
} // namespace

// The general frame's rows are: 0 the name across the full width; 1 type, rarity and points; 2 the
// picture path with its browse button; 3–4 the six icons; 5 wanted, keep and the hint; 6 the
// notes, which take the spare height.
void CardInfoLayout::setupGeneral() {
    QGroupBox* f = fraGeneral;
    txtCardName = make<EntryEdit>(f, QStringLiteral("txtCardName"), Kind::Text, 0);
    cmbCardType = make<PickList>(f, QStringLiteral("cmbCardType"));
    cmbCardRarity = make<PickList>(f, QStringLiteral("cmbCardRarity"));
    txtCardPic = make<EntryEdit>(f, QStringLiteral("txtCardPic"), Kind::Text, 0);
    // The path field starts with the stored "no picture" value instead of being empty.
    txtCardPic->setText(storedNone);
    cmdBrowse = make<QPushButton>(f, QStringLiteral("cmdBrowse"), QStringLiteral("..."));
    cmdBrowse->setAccessibleName(tr("Choose the card picture"));
    cmdBrowse->setToolTip(tr("Choose the card picture"));
    // 450 twips wide, converted once and kept fixed, so the path field takes the rest of the row.
    cmdBrowse->setFixedWidth(px(450));
    // Enter in a field stores the card (OK is the default button); it never opens this dialog.
    cmdBrowse->setAutoDefault(false);
    mskPoints = make<EntryEdit>(f, QStringLiteral("mskPoints"), Kind::Count, 3);
    txtNotes = make<NotesEdit>(f, QStringLiteral("txtNotes"));
    txtNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mskWanted = make<EntryEdit>(f, QStringLiteral("mskWanted"), Kind::Count, 4);
    mskWanted->setToolTip(tr("How many copies of this card you want"));
    mskKeep = make<EntryEdit>(f, QStringLiteral("mskKeep"), Kind::Count, 4);
    mskKeep->setToolTip(tr("How many copies you keep before the rest may be traded; "
                           "empty keeps the default of Options > Default Keep Count"));
    m_combos << cmbCardType << cmbCardRarity;
    m_entries << txtCardName << txtCardPic << mskPoints << mskWanted << mskKeep;

    QGridLayout* grid = frameGrid(f);
    addPair(grid, 0, 0, tr("Name"), txtCardName, 3);
    addPair(grid, 1, 0, tr("Type"), cmbCardType);
    addPair(grid, 1, 1, tr("Rarity"), cmbCardRarity);
    addPair(grid, 1, 2, tr("Points"), mskPoints);
    auto* picture = new QHBoxLayout;
    picture->addWidget(txtCardPic, 1);
    picture->addWidget(cmdBrowse);
    grid->addWidget(label(f, tr("Pic"), txtCardPic), 2, 0);
    grid->addLayout(picture, 2, 1, 1, 5);
    for (int i = 0; i < 6; ++i) {
        cmbIcon[i] = make<PickList>(f, QStringLiteral("cmbIcon%1").arg(i));
        m_combos << cmbIcon[i];
        // Icon slot i goes to row 3 + i/3 and pair i%3: i = 4 gives row 4, pair 1. The caption
        // counts from 1, so that slot reads Icon5.
        addPair(grid, 3 + i / 3, i % 3, tr("Icon%1").arg(i + 1), cmbIcon[i]);
    }
    addPair(grid, 5, 0, tr("Wanted"), mskWanted);
    addPair(grid, 5, 1, tr("Keep"), mskKeep);
    lblWantHint = new QLabel(f);
    lblWantHint->setObjectName(QStringLiteral("lblWantHint"));
    // The hint takes columns 4 and 5, the place of a third pair in that row.
    grid->addWidget(lblWantHint, 5, 4, 1, 2);
    // AlignTop keeps the caption level with the first line of the tall notes field.
    grid->addWidget(label(f, tr("Notes"), txtNotes), 6, 0, Qt::AlignTop);
    grid->addWidget(txtNotes, 6, 1, 1, 5);
    grid->setRowStretch(6, 1);
}

// The six affiliations sit two per row in rows 1 to 3, so i = 5 lands at row 3, pair 1. Row 4 is
// left empty and stretches, which keeps the fields at the top.
void CardInfoLayout::setupMission() {
    QGroupBox* f = fraMission;
    cmbMissionType = make<PickList>(f, QStringLiteral("cmbMissionType"));
    mskMissionSpan = make<EntryEdit>(f, QStringLiteral("mskMissionSpan"), Kind::Count, 2);
    m_combos << cmbMissionType;
    m_entries << mskMissionSpan;
    QGridLayout* grid = frameGrid(f);
    addPair(grid, 0, 0, tr("Type"), cmbMissionType);
    addPair(grid, 0, 1, tr("Span"), mskMissionSpan);
    for (int i = 0; i < 6; ++i) {
        cmbMissionAffiliation[i] =
            make<PickList>(f, QStringLiteral("cmbMissionAffiliation%1").arg(i));
        m_combos << cmbMissionAffiliation[i];
        addPair(grid, 1 + i / 2, i % 2, tr("Affiliation%1").arg(i + 1), cmbMissionAffiliation[i]);
    }
    grid->setRowStretch(4, 1);
}

// The skills fill rows 4 to 7, three per row, and the tenth (i = 9) lands alone at row 7, pair 0.
// The lore keywords span three pairs on row 8, and row 9 stretches.
void CardInfoLayout::setupPersonnel() {
    QGroupBox* f = fraPersonnel;
    cmbPersClassification = make<PickList>(f, QStringLiteral("cmbPersClassification"));
    cmbPersUnique = make<PickList>(f, QStringLiteral("cmbPersUnique"));
    mskPersIntegrity = make<EntryEdit>(f, QStringLiteral("mskPersIntegrity"), Kind::Count, 3);
    mskPersCunning = make<EntryEdit>(f, QStringLiteral("mskPersCunning"), Kind::Count, 3);
    mskPersStrength = make<EntryEdit>(f, QStringLiteral("mskPersStrength"), Kind::Count, 3);
    txtPersLore = make<EntryEdit>(f, QStringLiteral("txtPersLore"), Kind::Text, 0);
    m_combos << cmbPersClassification << cmbPersUnique;
    m_entries << mskPersIntegrity << mskPersCunning << mskPersStrength << txtPersLore;
    QGridLayout* grid = frameGrid(f);
    addPair(grid, 0, 0, tr("Classification"), cmbPersClassification);
    addPair(grid, 0, 1, tr("Unique"), cmbPersUnique);
    addPair(grid, 1, 0, tr("Integrity"), mskPersIntegrity);
    addPair(grid, 1, 1, tr("Cunning"), mskPersCunning);
    addPair(grid, 1, 2, tr("Strength"), mskPersStrength);
    for (int i = 0; i < 3; ++i) {
        cmbPersAffiliation[i] = make<PickList>(f, QStringLiteral("cmbPersAffiliation%1").arg(i));
        cmbPersCommand[i] = make<PickList>(f, QStringLiteral("cmbPersCommand%1").arg(i));
        m_combos << cmbPersAffiliation[i] << cmbPersCommand[i];
        addPair(grid, 2, i, tr("Affiliation %1").arg(i + 1), cmbPersAffiliation[i]);
        addPair(grid, 3, i, tr("Command %1").arg(i + 1), cmbPersCommand[i]);
    }
    for (int i = 0; i < 10; ++i) {
        cmbPersSkill[i] = make<PickList>(f, QStringLiteral("cmbPersSkill%1").arg(i));
        m_combos << cmbPersSkill[i];
        addPair(grid, 4 + i / 3, i % 3, tr("Skill%1").arg(i + 1), cmbPersSkill[i]);
    }
    addPair(grid, 8, 0, tr("Lore Keywords"), txtPersLore, 3);
    grid->setRowStretch(9, 1);
}

// The seven commands fill rows 4 to 6, with i = 6 alone at row 6. The four equipment slots fill
// rows 7 and 8, with i = 3 alone at row 8. Row 9 stretches.
void CardInfoLayout::setupShip() {
    QGroupBox* f = fraShip;
    cmbShipClassification = make<PickList>(f, QStringLiteral("cmbShipClassification"));
    cmbShipUnique = make<PickList>(f, QStringLiteral("cmbShipUnique"));
    mskShipRange = make<EntryEdit>(f, QStringLiteral("mskShipRange"), Kind::Count, 3);
    mskShipWeapon = make<EntryEdit>(f, QStringLiteral("mskShipWeapon"), Kind::Count, 3);
    mskShipShield = make<EntryEdit>(f, QStringLiteral("mskShipShield"), Kind::Count, 3);
    txtShipCommander = make<EntryEdit>(f, QStringLiteral("txtShipCommander"), Kind::Text, 0);
    m_combos << cmbShipClassification << cmbShipUnique;
    m_entries << mskShipRange << mskShipWeapon << mskShipShield << txtShipCommander;
    QGridLayout* grid = frameGrid(f);
    addPair(grid, 0, 0, tr("Classification"), cmbShipClassification);
    addPair(grid, 0, 1, tr("Uniqueness"), cmbShipUnique);
    for (int i = 0; i < 2; ++i) {
        cmbShipAffiliation[i] = make<PickList>(f, QStringLiteral("cmbShipAffiliation%1").arg(i));
        m_combos << cmbShipAffiliation[i];
        addPair(grid, 1, i, tr("Affiliation%1").arg(i + 1), cmbShipAffiliation[i]);
    }
    addPair(grid, 2, 0, tr("Range"), mskShipRange);
    addPair(grid, 2, 1, tr("Weapons"), mskShipWeapon);
    addPair(grid, 2, 2, tr("Shields"), mskShipShield);
    addPair(grid, 3, 0, tr("Commander"), txtShipCommander, 3);
    for (int i = 0; i < 7; ++i) {
        cmbShipCommand[i] = make<PickList>(f, QStringLiteral("cmbShipCommand%1").arg(i));
        m_combos << cmbShipCommand[i];
        addPair(grid, 4 + i / 3, i % 3, tr("Command%1").arg(i + 1), cmbShipCommand[i]);
    }
    for (int i = 0; i < 4; ++i) {
        cmbShipEquipment[i] = make<PickList>(f, QStringLiteral("cmbShipEquipment%1").arg(i));
        m_combos << cmbShipEquipment[i];
        addPair(grid, 7 + i / 3, i % 3, tr("Equipment%1").arg(i + 1), cmbShipEquipment[i]);
    }
    grid->setRowStretch(9, 1);
}

// The panel and both of its buttons track the mouse, so they receive mouse moves even while no
// button is pressed.
void CardInfoLayout::setupPanelAndTip(QWidget* window) {
    fraPopUpMenu = new QFrame(window);
    fraPopUpMenu->setObjectName(QStringLiteral("fraPopUpMenu"));
    fraPopUpMenu->setFrameShape(QFrame::StyledPanel);
    fraPopUpMenu->setAutoFillBackground(true);
    fraPopUpMenu->setMouseTracking(true);
    cmdOK = new QPushButton(tr("OK"), fraPopUpMenu);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(tr("Cancel"), fraPopUpMenu);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    for (QPushButton* button : {cmdOK, cmdCancel}) {
        button->setMouseTracking(true);
        // With autoDefault off, focusing Cancel does not make it the default. Combined with
        // setDefault on OK, Enter in a dialog stays with OK.
        button->setAutoDefault(false);
    }
    cmdOK->setDefault(true);
    // The buttons are positioned within the panel, in unscaled twips.
    putButtonsOnPanel();

    fraTip = new QFrame(window);
    fraTip->setObjectName(QStringLiteral("fraTip"));
    fraTip->setFrameShape(QFrame::Box);
    fraTip->setAutoFillBackground(true);
    // The tip copies the platform tooltip colours into its own window colours.
    QPalette tipColours = fraTip->palette();
    tipColours.setColor(QPalette::Window, tipColours.color(QPalette::ToolTipBase));
    tipColours.setColor(QPalette::WindowText, tipColours.color(QPalette::ToolTipText));
    fraTip->setPalette(tipColours);
    lblTipText = new QLabel(fraTip);
    lblTipText->setObjectName(QStringLiteral("lblTipText"));
    QFont tipFont = lblTipText->font();
    // The tip text uses a fixed 8.25-point size and sits 2 pixels inside the frame's corner. The
    // tip starts hidden.
    tipFont.setPointSizeF(8.25);
    lblTipText->setFont(tipFont);
    lblTipText->move(2, 2);
    fraTip->hide();
}

namespace {
// The fields of a frame's grid in reading order: row by row, left to right (a nested row such as
// the picture path and its button in its own order).
QList<QWidget*> readingOrder(QGroupBox* frame) {
    // A frame whose layout is not a grid yields no fields.
    auto* grid = qobject_cast<QGridLayout*>(frame->layout());
    if (!grid)
        return {};
    struct Placed {
        int row, column, order;
        QWidget* widget;
    };
    std::vector<Placed> placed;
    // A widget inside a nested layout inherits that layout's grid cell. Only widgets that accept
    // tab focus are kept, which drops the captions of a QLabel's default policy.
    for (int i = 0; i < grid->count(); ++i) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(i, &row, &column, &rows, &columns);
        QLayoutItem* item = grid->itemAt(i);
        QList<QWidget*> widgets;
        if (item->widget())
            widgets << item->widget();
        else if (QLayout* inner = item->layout())
            for (int j = 0; j < inner->count(); ++j)
                if (QWidget* widget = inner->itemAt(j)->widget())
                    widgets << widget;
        for (QWidget* widget : widgets)
            if (widget->focusPolicy() & Qt::TabFocus)
                placed.push_back({row, column, int(placed.size()), widget});
    }
    // Sorting by row, then column, then insertion order puts Name (row 0) before Type (row 1). The
    // insertion order breaks the tie between the picture path and its browse button, which share a
    // cell.
    std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        return std::tie(a.row, a.column, a.order) < std::tie(b.row, b.column, b.order);
    });
    QList<QWidget*> ordered;
    for (const Placed& field : placed)
        ordered << field.widget;
    return ordered;
}
} // namespace

void CardInfoLayout::chainFocus() {
    // Tab follows the layout: the tabs, the shown frame row by row (hidden frames are skipped),
    // the owned copies slot by slot, then OK, Cancel and the stepping buttons.
    QList<QWidget*> chain{tabCard};
    for (QGroupBox* frame : {fraGeneral, fraMission, fraPersonnel, fraShip})
        chain << readingOrder(frame);
    for (int i = 0; i < 3; ++i)
        chain << cmbCardSet[i] << cmbBorder[i] << mskOwned[i] << mskValue[i];
    chain << cmdOK << cmdCancel << cmdPreviousCard << cmdNextCard;
    // Linking each widget to the next one makes the whole list a single tab chain. Hidden widgets
    // in it are passed over while hidden.
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain.at(i - 1), chain.at(i));
}

void CardInfoLayout::putButtonsOnPanel() {
    for (QPushButton* button : {cmdOK, cmdCancel}) {
        // setParent hides a widget, so each button is shown again afterwards.
        if (button->parentWidget() != fraPopUpMenu)
            button->setParent(fraPopUpMenu);
        button->show();
    }
    // Both buttons are 960 by 300 twips and sit side by side, 225 twips apart.
    place(cmdOK, 225, 105, 960, 300);
    place(cmdCancel, 1410, 105, 960, 300);
}

// Returns a position counted from the bottom. With the window 40 pixels taller than px(8715),
// panelTop(8630) is px(8630) + 40. This relies on m_pageHeight, which arrange sets; before arrange
// runs it is 0 and the result is negative.
int CardInfoLayout::panelTop(int twips) const {
    return m_pageHeight - (px(8715) - px(twips));
}

QSizeF CardInfoLayout::neededScale() const {
    // The tab frames' captions and fields at their smallest, against the designed tab area.
    int width = 0, height = 0;
    // sx compares the widest minimal frame with the designed tab width. sy compares the tallest
    // frame plus the tab bar with the designed tab height. If px(6885) were 459 and the widest
    // frame needed 551 pixels, sx would be about 1.2.
    for (QGroupBox* frame : {fraGeneral, fraMission, fraPersonnel, fraShip}) {
        const QSize need = frame->minimumSizeHint();
        width = std::max(width, need.width());
        height = std::max(height, need.height());
    }
    double sx = double(width) / px(6885);
    const double sy = double(height + tabCard->sizeHint().height()) / px(4485);
    // The owned-copies captions against their designed gaps.
    const std::pair<const std::array<QLabel*, 3>*, int> captions[] = {
        {&lblOwnedSet, 630}, {&lblOwnedBorder, 555}, {&lblOwnedCount, 555}, {&lblOwnedValue, 510}};
    for (const auto& [labels, designed] : captions)
        sx = std::max(sx, double(labels->at(0)->sizeHint().width()) / px(designed));
    // The slots' sets and borders whole in their drop-downs, up to a limit: a set named at
    // great length must not push the window off the screen (its list shows it whole).
    constexpr double widestForEntries = 1.4;
    const double entries = std::max(double(widestEntry(cmbCardSet[0])) / px(1800),
                                    double(widestEntry(cmbBorder[0])) / px(1230));
    // The entry ratio is capped at 1.4: a ratio of 2.0 contributes only 1.4. Caption ratios above
    // 1.4 still apply. The final max with 1.0 means the layout never shrinks.
    sx = std::max(sx, std::min(entries, widestForEntries));
    return {std::max(1.0, sx), std::max(1.0, sy)};
}

// The style adds the drop-down's frame, padding and arrow around the widest item text. An empty
// box gets only that surround around zero-width text.
int CardInfoLayout::widestEntry(const QComboBox* box) {
    const QFontMetrics metrics = box->fontMetrics();
    int text = 0;
    for (int i = 0; i < box->count(); ++i)
        text = std::max(text, metrics.horizontalAdvance(box->itemText(i)));
    QStyleOptionComboBox option;
    option.initFrom(box);
    return box->style()
        ->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(text, metrics.height()), box)
        .width();
}

void CardInfoLayout::arrange(QWidget* window, bool fullView) {
    // The designed positions, stretched where the captions in this font need more room: every
    // caption shows whole and the fields keep their designed proportions.
    const QSizeF scale = neededScale();
    // Both edges are scaled and the width is their difference, so neighbouring widgets stay flush.
    // For example, with pixel left 100, right 150 and scale 1.25, x is 125, the right edge
    // qRound(187.5) = 188, and the width 63.
    const auto place = [scale](QWidget* widget, int left, int top, int width, int height) {
        const int x = qRound(px(left) * scale.width()), y = qRound(px(top) * scale.height());
        widget->setGeometry(x, y, qRound(px(left + width) * scale.width()) - x,
                            qRound(px(top + height) * scale.height()) - y);
    };
    // Unscaled; used only to park the pictures outside the client area.
    const auto moveTo = [](QWidget* widget, int left, int top) { widget->move(px(left), px(top)); };
    // Client area: the designed window less its borders and caption.
    window->setFixedSize(qRound(px(fullView ? 12855 : 7055) * scale.width()),
                         qRound(px(8715) * scale.height()));
    // A right-column control designed at 5760 lands at 50 in the compact view, matching the other
    // compact lefts of 50.
    const int shift = fullView ? 0 : 5710; // how far the right column moves left
    place(imgSetPic, 120, 60, 5550, 810);
    place(imgCardSetGen, 120, 75, 5550, 810);
    place(imgCard, 105, 900, 5565, 7650);
    place(imgMissingCard, 135, 930, 5505, 7590);
    if (!fullView) {
        // The pictures are moved out of sight instead of hidden, so their shown or hidden state
        // stays as it was.
        for (QWidget* picture :
             {static_cast<QWidget*>(imgSetPic), static_cast<QWidget*>(imgCardSetGen),
              static_cast<QWidget*>(imgCard), static_cast<QWidget*>(imgMissingCard)})
            moveTo(picture, -12000, -12000);
    }
    // In the full view the stepping buttons sit below the card picture; in the compact view they
    // sit beside the summary.
    place(cmdPreviousCard, fullView ? 120 : 5800, fullView ? 8145 : 1345, 555, 405);
    place(cmdNextCard, fullView ? 5100 : 6400, fullView ? 8145 : 1345, 555, 405);

    place(lblCardName, 5760 - shift, 120, 6960, 540);
    place(lblCardSet, 5760 - shift, 660, 6960, 300);
    place(lblType, 5760 - shift, 990, 6960, 300);
    place(lblRarity, 5760 - shift, 1290, 6960, 300);
    place(lblViewType, 7920 - shift, 1935, 3000, 300);

    const int setCaptionLeft[3] = {5820, 5805, 5805};
    const int valueCaptionLeft[3] = {11265, 11265, 11280};
    for (int i = 0; i < 3; ++i) {
        const int top = ownedTops[i];
        const int captionTop = top + 45;
        // Most compact lefts are the full lefts minus 5770 (6450 → 680, 8310 → 2540); the set
        // caption goes to 50.
        place(lblOwnedSet[i], fullView ? setCaptionLeft[i] : 50, captionTop, 630, 255);
        place(cmbCardSet[i], fullView ? 6450 : 680, top, 1800, rowHeight);
        place(lblOwnedBorder[i], fullView ? 8310 : 2540, captionTop, 555, 255);
        place(cmbBorder[i], fullView ? 8865 : 3095, top, 1230, rowHeight);
        place(lblOwnedCount[i], fullView ? 10155 : 4385, captionTop, 555, 255);
        place(mskOwned[i], fullView ? 10710 : 4940, top, 500, rowHeight);
        place(lblOwnedValue[i], fullView ? valueCaptionLeft[i] : 5495, captionTop, 510, 255);
        place(mskValue[i], fullView ? 11775 : 6005, top, 1020, rowHeight);
    }
    // The tab area's designed 6885 by 4485 twips are the figures that neededScale measures the
    // frames against.
    place(tabArea, fullView ? 5775 : 50, 4035, 6885, 4485);
    place(fraPopUpMenu, fullView ? 7950 : 4250, 8630, 4935, 495);
    // The panel keeps its designed height and its distance from the bottom (see panelTop).
    m_pageHeight = window->height();
    // The panel keeps its scaled left and width, while its top comes from panelTop and its height
    // goes back to the unscaled px(495).
    fraPopUpMenu->setGeometry(fraPopUpMenu->x(), panelTop(8630), fraPopUpMenu->width(), px(495));
    // Raising puts the panel above every sibling it overlaps.
    fraPopUpMenu->raise();
}
