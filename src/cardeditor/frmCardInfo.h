#pragma once

#include "cardeditor/CardInfoLayout.h"
#include "cardeditor/CardLoader.h"
#include "cardeditor/CardRecord.h"
#include "cardeditor/PanelSlide.h"
#include "data/WantCounts.h"
#include "shell/CardEditorMode.h"

#include <QDialog>
#include <QKeySequence>
#include <optional>
#include <utility>

class CollectionEvents;
struct ComboList;
class CardRowSource;
class PictureCache;
class ProgramState;
class QTimer;

// The card editor: shows one card (View, stepping through the card list's rows), enters a
// new one (New) or changes one (Edit). One instance serves every opening; OK and Cancel
// only hide it. Loading and storing are the core's (CardLoader, CardStore): the window copies
// its controls to and from a CardRecord.
class frmCardInfo : public QDialog {
    Q_OBJECT
public:
    frmCardInfo(ProgramState& state, CollectionEvents& events, QWidget* parent = nullptr);
    ~frmCardInfo() override;

    static QString caption(CardEditorMode mode);
    // The mode label above the tabs: "NEW CARD", "EDIT CARD", "VIEW CARD".
    static QString modeCaption(CardEditorMode mode);
    static QString discardQuestion();
    // The keys this window's own code handles (no action or QShortcut): what each does, for the
    // manual's table of keys.
    static QList<std::pair<QString, QKeySequence>> handledKeys();

    // The rows Previous and Next step through in View (the card list's).
    void setRowSource(CardRowSource* rows) { m_rows = rows; }

    // Opens the window in the given mode; returns when it has been hidden again.
    void LoadTheForm(CardEditorMode viewType, const QString& cardName = {}, int gridRow = 0);
    // Fills every drop-down list (once, at start-up).
    void LoadCombos();
    // Refills the one list with this code (1..17), keeping what each of its drop-downs shows.
    void RefreshCombo(int code);

    const CardInfoLayout& controls() const { return m_ui; }
    CardEditorMode openMode() const { return m_openMode; }
    // The name the card had when it was opened for a change; none for a new or viewed card.
    const std::optional<QString>& nameAtOpen() const { return m_nameAtOpen; }
    int gridRow() const { return m_gridRow; }
    const PanelSlide& panel() const { return m_slide; }
    // The card as the controls hold it.
    CardRecord readControls() const;
    // Something was typed or chosen since the card was opened (NEW and EDIT only).
    bool hasUnsavedChanges() const;
    PictureCache& pictures() { return *m_pictures; }

    void tabCard_TabClick(int index);
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdNextCard_Click();
    void cmdPreviousCard_Click();

Q_SIGNALS:
    // A picture finished showing (for measuring stepping with pictures).
    void pictureShown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    void connectControls();
    void showWantMeaning();
    void connectKeys();
    void ArrangeEntryView();
    void ControlsEnable(bool enable);
    void ClearDataForNewCard();
    bool LoadCardInfo(const QString& cardName);
    void showRecord(const CardLoader::Result& loaded);
    void showDetail(const CardRecord& card, CardRecord::Kind kind);
    void clearDetails();
    void showSummary(const CardRecord& card);
    void showNameLabel(const QString& name);
    void TrimCardName();
    bool nameAccepted(const CardRecord& card);
    bool store(CardRecord& card);
    void leave(int result);
    void fillList(const ComboList& list, const QStringList& entries, bool keepText);
    QList<PickList*> combosOf(const ComboList& list) const;

    void cmdBrowse_Click();
    void setCardPicture(const QString& path);
    void pastePicture(const QImage& image);
    // The file a stored picture path names (relative ones lie in the collection's folder).
    QString pictureFile(const QString& stored) const;
    void ShowCardPicture(const QString& stored);
    void showSetPicture(const QString& path);
    void pictureReady(const QString& path, const QSize& size, const QImage& image, int status);
    void prefetchNext();
    bool stepTo(int row);

    void comboFocusIn(PickList* combo);
    void comboClicked(PickList* combo);
    void comboFocusOut(PickList* combo);
    void placeTip(PickList* combo);

    void panelMouseMove(QWidget* over, const QPoint& position);
    void tmrPopUp_Timer();
    void tmrPopUpCheck_Timer();
    void applyPanel();

    ProgramState& m_state;
    CollectionEvents& m_events;
    CardRowSource* m_rows = nullptr;
    void fitToScreen();
    // OK and Cancel on the sliding panel, or in a bar below a page that scrolls.
    void placeButtons(bool belowPage);

    QWidget* m_page = nullptr;
    QWidget* m_buttonBar = nullptr;
    CardInfoLayout m_ui;
    PictureCache* m_pictures = nullptr;
    QTimer* m_tmrPopUp = nullptr;
    QTimer* m_tmrPopUpCheck = nullptr;
    PanelSlide m_slide;
    CardEditorMode m_openMode = CardEditorMode::View;
    std::optional<QString> m_nameAtOpen;
    int m_gridRow = 0;
    int m_defaultKeep = WantCounts::standardKeep;
    bool m_fullView = true;
    CardLoader::Result m_loaded;
    CardRecord m_shown;
    QString m_cardPictureShown;
    QString m_setPictureShown;
};
