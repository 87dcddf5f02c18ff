#pragma once

#include "exchange/ExchangeCommands.h"
#include "mainwindow/ReloadRules.h"
#include "shell/CollectionEvents.h"
#include "shell/OptionStore.h"

#include <QMainWindow>
#include <QPointer>
#include <memory>

class QMdiArea;
class QMdiSubWindow;
class frmCardList;
class frmCardInfo;
class CardRowSource;
class QToolButton;
class frmHelp;
class ThemeSwitch;
class modMain;
struct LookupList;
struct QuickEntryMode;

// The main window: the button bar on the left, the card list's room on the right, the menus
// from which every other window is reached, and the two option toggles. It owns the program's
// CollectionEvents, lends it to every window that changes the collection, and is the one place
// that decides what a change means for the card list and the card editor.
class mdiMain : public QMainWindow {
    Q_OBJECT
public:
    explicit mdiMain(modMain& shell, QWidget* parent = nullptr);

    static QString caption();
    // Outer width below which the window snaps back (11500 twips).
    static int minimumOuterWidth();

    QMdiArea* mdiArea() const { return m_mdiArea; }
    QAction* action(const QString& name) const;

    // Opens the manual at its contents page (F1 and Help > Contents).
    void showHelp();
    // File > Back Up Collection: a checked copy of the open collection in a chosen file.
    void backUpCollection();

    // The card list window, or nullptr while it is not loaded.
    frmCardList* cardList() const;
    // Loads the card list window (hidden) when it is not loaded yet.
    frmCardList* ensureCardList();
    // The card list button: loads the list and shows it.
    void showCardList();
    // Refresh Card List (F5): presses the list's Sort button, loading the window hidden first.
    void refreshCardList();
    // Shows the card list (loading it when it is not open) and puts the cursor in its find box.
    void findCards();

    // The card editor; created (and its drop-down lists filled) with the main window.
    frmCardInfo* cardEditor() const { return m_cardEditor; }

    // What changed in the collection, told by every window that changes it.
    CollectionEvents& collectionEvents() { return m_events; }

private:
    using Change = ReloadRules::Change;
    // Connects every change the windows tell to what it means for the list and the editor.
    void followChanges();
    void changed(Change change);
    // A stored card: its one row shown again when it stays in place, else as changed(...).
    void cardStored(const QString& oldName, const QString& newName);
    // A change to the cards: reloads the list as ReloadRules decide (selecting `cardName` when
    // given), or brings the list's totals up to date for `cards` (as stored; `listedAs` the names
    // the rows show them by, when they differ) and tells in the status bar that the rows do not
    // show the change yet.
    void changedCard(Change change, const QString& cardName, const QStringList& cards = {},
                     const QStringList& listedAs = {});
    // The rows show every stored change: the status bar's note that they do not goes.
    void clearPendingHint();

protected:
    // The room behind the card list takes the theme's colour (its brush is set only once).
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Today's value of the collection and of each set into the value history (File > Record
    // Value Snapshot, asked; or when a run that changed values ends).
    void recordValueSnapshot(bool asked);
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* createButtonBar();
    QToolButton* createBarButton(QWidget* bar, const QString& name, const QPixmap& picture,
                                 const QString& tip, int topTwips);
    void createMenus();
    void createFileMenu();
    void createEditMenu();
    void createViewMenu();
    void createOptionsMenu();
    void createHelpMenu();
    QAction* addItem(QMenu* menu, const QString& name, const QString& caption,
                     const QKeySequence& shortcut = {});
    void toggleOption(OptionStore::Flag flag, QAction* item, const QString& handler);
    void showAbout();
    void showGridSetup();
    void showFieldDefinitions();
    void showLookupList(const LookupList& list);
    void showCardSets();
    void showSetPictures();
    // The sets overview; a set chosen there narrows the card list to its cards.
    void showSetsOverview();
    void setWantsOfSelectedCards();
    void changeSelectedCards();
    // The card list's selected cards; when there are none, tells the user how to select them.
    QStringList selectedCardsOrTell(const QString& caption);
    void showQuickInventory();
    void showQuickPrice();
    void showQuickEntry(const QuickEntryMode& mode);
    // Has the card editor refill the drop-down lists with these codes.
    void refreshCombos(const QList<int>& codes);
    void syncOptionChecks();
    // Another currency was stored: the state holds it, and the card list's totals show it.
    void followCurrency();
    // Keeps the main window's and the card list's places in ruviziz.ini for the next run.
    void saveWindowState();
    ExchangeCommands::Hooks exchangeHooks();

    modMain& m_shell;
    CollectionEvents m_events;
    bool m_valuesChanged = false;
    // The status bar's note that the list does not show a change yet, while it is there.
    QString m_pendingHint;
    QMdiArea* m_mdiArea = nullptr;
    frmHelp* m_help = nullptr;
    QPointer<QMdiSubWindow> m_cardListFrame;
    frmCardInfo* m_cardEditor = nullptr;
    ExchangeCommands* m_exchange = nullptr;
    ThemeSwitch* m_theme = nullptr;
    std::shared_ptr<CardRowSource> m_cardRows;
};
