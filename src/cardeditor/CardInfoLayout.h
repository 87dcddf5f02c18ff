#pragma once

#include <QCoreApplication>
#include <QList>
#include <QSizeF>
#include <array>

class EntryEdit;
class NotesEdit;
class PickList;
class PictureBox;
class QComboBox;
class QDialog;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QStackedLayout;
class QTabBar;
class QToolButton;
class QWidget;

// The card editor's controls and their two arrangements (full view with the pictures on the
// left, compact view without). Positions of the main areas come from the designed twips; the
// fields inside the tab frames are laid out by grids.
class CardInfoLayout {
    Q_DECLARE_TR_FUNCTIONS(CardInfoLayout)

public:
    void setupUi(QWidget* window);
    // Places the controls for the full (pictures shown) or the compact view.
    void arrange(QWidget* window, bool fullView);

    // Where the OK/Cancel panel's top stands when the designed window has it at `twips`: the
    // same distance from the bottom, however much the window was stretched.
    int panelTop(int twips) const;
    // OK and Cancel back on the sliding panel, where the designed window has them.
    void putButtonsOnPanel();

    // Every drop-down with the objectName of its group (slot number appended for a group).
    QList<PickList*> combos() const;
    QList<EntryEdit*> entries() const;

    // Picture area
    PictureBox* imgSetPic = nullptr;
    PictureBox* imgCardSetGen = nullptr;
    PictureBox* imgCard = nullptr;
    PictureBox* imgMissingCard = nullptr;
    QToolButton* cmdPreviousCard = nullptr;
    QToolButton* cmdNextCard = nullptr;

    // Summary
    QLabel* lblCardName = nullptr;
    QLabel* lblCardSet = nullptr;
    QLabel* lblType = nullptr;
    QLabel* lblRarity = nullptr;
    QLabel* lblViewType = nullptr;

    // Owned copies
    std::array<QLabel*, 3> lblOwnedSet{};
    std::array<QLabel*, 3> lblOwnedBorder{};
    std::array<QLabel*, 3> lblOwnedCount{};
    std::array<QLabel*, 3> lblOwnedValue{};
    std::array<PickList*, 3> cmbCardSet{};
    std::array<PickList*, 3> cmbBorder{};
    std::array<EntryEdit*, 3> mskOwned{};
    std::array<EntryEdit*, 3> mskValue{};

    // Tabs and frames
    QWidget* tabArea = nullptr;
    QTabBar* tabCard = nullptr;
    QStackedLayout* frames = nullptr;
    QGroupBox* fraGeneral = nullptr;
    QGroupBox* fraMission = nullptr;
    QGroupBox* fraPersonnel = nullptr;
    QGroupBox* fraShip = nullptr;
    QGroupBox* fraNothing = nullptr;

    // General
    EntryEdit* txtCardName = nullptr;
    PickList* cmbCardType = nullptr;
    PickList* cmbCardRarity = nullptr;
    EntryEdit* txtCardPic = nullptr;
    QPushButton* cmdBrowse = nullptr;
    EntryEdit* mskPoints = nullptr;
    std::array<PickList*, 6> cmbIcon{};
    NotesEdit* txtNotes = nullptr;
    EntryEdit* mskWanted = nullptr;
    EntryEdit* mskKeep = nullptr;
    QLabel* lblWantHint = nullptr; // what the wanted and keep counts mean for this card

    // Mission
    PickList* cmbMissionType = nullptr;
    EntryEdit* mskMissionSpan = nullptr;
    std::array<PickList*, 6> cmbMissionAffiliation{};

    // Personnel
    PickList* cmbPersClassification = nullptr;
    PickList* cmbPersUnique = nullptr;
    EntryEdit* mskPersIntegrity = nullptr;
    EntryEdit* mskPersCunning = nullptr;
    EntryEdit* mskPersStrength = nullptr;
    std::array<PickList*, 3> cmbPersAffiliation{};
    std::array<PickList*, 3> cmbPersCommand{};
    std::array<PickList*, 10> cmbPersSkill{};
    EntryEdit* txtPersLore = nullptr;

    // Ship
    PickList* cmbShipClassification = nullptr;
    PickList* cmbShipUnique = nullptr;
    std::array<PickList*, 2> cmbShipAffiliation{};
    EntryEdit* mskShipRange = nullptr;
    EntryEdit* mskShipWeapon = nullptr;
    EntryEdit* mskShipShield = nullptr;
    EntryEdit* txtShipCommander = nullptr;
    std::array<PickList*, 7> cmbShipCommand{};
    std::array<PickList*, 4> cmbShipEquipment{};

    // OK/Cancel panel and tip
    QFrame* fraPopUpMenu = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QFrame* fraTip = nullptr;
    QLabel* lblTipText = nullptr;

private:
    void setupPictures(QWidget* window);
    void setupSummary(QWidget* window);
    void setupOwnedRows(QWidget* window);
    void setupTabs(QWidget* window);
    void setupGeneral();
    void setupMission();
    void setupPersonnel();
    void setupShip();
    void setupPanelAndTip(QWidget* window);
    void chainFocus();
    // How much the designed positions stretch (at least 1 each way) so that no caption is cut.
    QSizeF neededScale() const;
    // The width a drop-down needs to show its longest entry whole.
    static int widestEntry(const QComboBox* box);

    int m_pageHeight = 0;
    QList<PickList*> m_combos;
    QList<EntryEdit*> m_entries;
};
