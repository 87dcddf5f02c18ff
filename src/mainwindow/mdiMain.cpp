/*
 * Builds the main window: a button bar of pictures beside an MDI area that holds the card list,
 * plus the menus and the wiring that keeps the list, the card editor's drop-down lists and the
 * status bar in step with changes announced through m_events. Most commands open a modal form over
 * the open database and do nothing when no database is open. The card list is loaded into a
 * subwindow only on demand and is deleted when closed, so code reaches it through cardList(),
 * which may return null. changedCard asks ReloadRules whether a change reloads the rows, only
 * updates the totals, or leaves a hint in the status bar. Closing saves the window layout and
 * records a value snapshot if values changed during the run.
 */
#include "mainwindow/mdiMain.h"

#include "bulkchange/frmChangeCards.h"
#include "cardeditor/CardRowSource.h"
#include "cardeditor/frmCardInfo.h"
#include "cardlist/CardListModel.h"
#include "cardlist/frmCardList.h"
#include "cardlist/frmFieldDefinitions.h"
#include "cardlist/frmGridSetup.h"
#include "data/AppError.h"
#include "data/CollectionFiles.h"
#include "data/LookupCatalogue.h"
#include "data/ProgramDirectory.h"
#include "exchange/ExchangeCommands.h"
#include "exchange/ReportCsvSaver.h"
#include "history/ValueHistory.h"
#include "history/frmValueHistory.h"
#include "lookups/frmComboItems.h"
#include "mainwindow/Artwork.h"
#include "mainwindow/LanguageSwitch.h"
#include "mainwindow/ReloadRules.h"
#include "mainwindow/ThemeSwitch.h"
#include "mainwindow/UndoCommands.h"
#include "mainwindow/frmAbout.h"
#include "mainwindow/frmCurrency.h"
#include "mainwindow/frmHelp.h"
#include "mainwindow/modMain.h"
#include "quickentry/frmQuickEntry.h"
#include "reports/frmReportChoose.h"
#include "sets/frmCardSet.h"
#include "sets/frmSetPicSetup.h"
#include "sets/frmSetsOverview.h"
#include "shell/AppVersion.h"
#include "shell/ErrorBox.h"
#include "shell/FileDialog.h"
#include "shell/MessageBox.h"
#include "shell/ModalDialog.h"
#include "shell/Translations.h"
#include "shell/Twips.h"
#include "shell/WindowGeometry.h"
#include "wants/frmWants.h"

#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

namespace {
// The card editor steps through the card list's rows, whichever list window is loaded.
class CardListRows : public CardRowSource {
public:
    explicit CardListRows(const mdiMain& main) : m_main(main) {}
    // Each call asks cardList() afresh, because the list window is deleted on close and later
    // loaded again. With no list loaded there are no rows, names come back empty, and selecting
    // does nothing.
    int rowCount() const override { return m_main.cardList() ? m_main.cardList()->rowCount() : 0; }
    QString cardNameAt(int row) const override {
        return m_main.cardList() ? m_main.cardList()->cardNameAt(row) : QString();
    }
    void selectRow(int row) override {
        if (m_main.cardList())
            m_main.cardList()->selectRow(row);
    }

private:
    const mdiMain& m_main;
};
} // namespace

mdiMain::mdiMain(modMain& shell, QWidget* parent) : QMainWindow(parent), m_shell(shell) {
    setObjectName(QStringLiteral("mdiMain"));
    setWindowTitle(caption());
    setWindowIcon(Artwork::programIcon());

    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(createButtonBar());
    m_mdiArea = new QMdiArea(central);
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    layout->addWidget(m_mdiArea, 1);
    setCentralWidget(central);

    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    // Both helpers must exist before createMenus: the File items connect to m_exchange and the
    // View menu takes the theme's submenu. syncOptionChecks then needs the Options actions that
    // createMenus adds.
    m_exchange = new ExchangeCommands(this, m_shell.state(), m_events, exchangeHooks());
    m_theme = new ThemeSwitch(this, [this] { return m_shell.state().database(); });
    createMenus();
    syncOptionChecks();

    // Start-up fills the editor's drop-down lists once; the window lives hidden until used.
    m_cardEditor = new frmCardInfo(m_shell.state(), m_events, this);
    // m_cardRows keeps the row source alive, and the editor is handed only its raw pointer.
    m_cardRows = std::make_shared<CardListRows>(*this);
    m_cardEditor->setRowSource(m_cardRows.get());
    m_cardEditor->LoadCombos();
    // Connected after the editor exists, because several handlers call m_cardEditor->LoadCombos.
    followChanges();

    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setObjectName(QStringLiteral("shortcutHelp"));
    help->setWhatsThis(tr("Help > Contents (from any window)"));
    // Application scope makes F1 work in every top-level window of the program, not only when the
    // main window has focus.
    help->setContext(Qt::ApplicationShortcut);
    connect(help, &QShortcut::activated, this, &mdiMain::showHelp);

    // Every window's first size fits its screen; the main window comes back where it was.
    WindowGeometry::fitEveryWindow(this);
    // With no stored geometry, the window opens 720 pixels high and 1024 wide, or wider when the
    // minimum outer width is larger.
    if (!WindowGeometry::restore(*this, objectName()))
        resize(std::max(minimumOuterWidth(), 1024), 720);
    // The zero-delay timer opens the list only once the event loop runs, after construction has
    // finished. This happens only when the list was open at the last close.
    if (WindowGeometry::childState(QStringLiteral("frmCardList")).open)
        QTimer::singleShot(0, this, &mdiMain::showCardList);
}

// The narrowest outer width allowed, 11500 twips converted to pixels. resizeEvent enforces it and
// the first-use size respects it.
int mdiMain::minimumOuterWidth() {
    return Twips::toPixels(11500);
}

void mdiMain::changeEvent(QEvent* event) {
    // Repaints the area behind the subwindows with the palette's Dark brush whenever the palette
    // changes, as on a theme switch. The null check covers palette events that arrive before the
    // area exists.
    if (event->type() == QEvent::PaletteChange && m_mdiArea)
        m_mdiArea->setBackground(palette().brush(QPalette::Dark));
    QMainWindow::changeEvent(event);
}

// Looks through every descendant by object name and returns null when none matches, so each name
// passed here must be one given earlier to addItem.
QAction* mdiMain::action(const QString& name) const {
    return findChild<QAction*>(name);
}

QWidget* mdiMain::createButtonBar() {
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("Picture1"));
    bar->setFixedWidth(Twips::toPixels(1200));
    // A plain QWidget paints its Window brush only with auto-fill on, and the brush tiles the bar
    // picture down the whole bar.
    bar->setAutoFillBackground(true);
    QPalette palette = bar->palette();
    palette.setBrush(QPalette::Window, QBrush(Artwork::barTile()));
    bar->setPalette(palette);
    QToolButton* cardList =
        createBarButton(bar, QStringLiteral("cmdViewCardList"), Artwork::cardListButton(),
                        tr("View the card list"), 300);
    // createBarButton leaves every button disabled; each button is enabled only here, right after
    // its handler is connected.
    cardList->setEnabled(true);
    connect(cardList, &QToolButton::clicked, this, &mdiMain::showCardList);
    QToolButton* reports = createBarButton(bar, QStringLiteral("cmdViewReport"),
                                           Artwork::reportButton(), tr("Generate reports"), 1575);
    reports->setEnabled(true);
    connect(reports, &QToolButton::clicked, this, [this] {
        // Reports need an open database. ReportCsvSaver::save is handed to the form as the way it
        // saves a report as CSV.
        if (Database* db = m_shell.state().database())
            frmReportChoose::LoadTheForm(this, *db, &ReportCsvSaver::save);
    });
    return bar;
}

QToolButton* mdiMain::createBarButton(QWidget* bar, const QString& name, const QPixmap& picture,
                                      const QString& tip, int topTwips) {
    auto* button = new QToolButton(bar);
    button->setObjectName(name);
    button->setIcon(QIcon(picture));
    button->setIconSize(picture.size());
    button->setToolTip(tip);
    // A picture-only button: assistive tools read it by this name.
    button->setAccessibleName(tip);
    // The buttons are placed by hand rather than by a layout: 135 twips from the left edge and 855
    // by 885 twips in size. For example, tops of 300 and 1575 leave 1575 − 300 − 885 = 390 twips
    // between the two buttons.
    button->setGeometry(Twips::toPixels(135), Twips::toPixels(topTwips), Twips::toPixels(855),
                        Twips::toPixels(885));
    // The card list and the report selection open their windows once those exist.
    button->setEnabled(false);
    return button;
}

QAction* mdiMain::addItem(QMenu* menu, const QString& name, const QString& caption,
                          const QKeySequence& shortcut) {
    // The object name is what action() later finds the item by. An empty key sequence leaves the
    // item without a shortcut.
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    if (!shortcut.isEmpty())
        item->setShortcut(shortcut);
    return item;
}

void mdiMain::createMenus() {
    // The call order sets the menu bar's order from left to right.
    createFileMenu();
    createEditMenu();
    createViewMenu();
    createOptionsMenu();
    createHelpMenu();
}

void mdiMain::createFileMenu() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    QMenu* exportMenu = file->addMenu(tr("&Export"));
    exportMenu->setObjectName(QStringLiteral("mnuFileExport"));
    connect(addItem(exportMenu, QStringLiteral("mnuFileExportCsv"), tr("Card List as &CSV...")),
            &QAction::triggered, this,
            [this] { m_exchange->exportCardList(frmExport::Format::Csv); });
    connect(addItem(exportMenu, QStringLiteral("mnuFileExportXlsx"),
                    tr("Card List as &Spreadsheet (.xlsx)...")),
            &QAction::triggered, this,
            [this] { m_exchange->exportCardList(frmExport::Format::Xlsx); });
    QMenu* importMenu = file->addMenu(tr("&Import"));
    importMenu->setObjectName(QStringLiteral("mnuFileImport"));
    connect(addItem(importMenu, QStringLiteral("mnuFileImportCsv"), tr("Cards from &CSV...")),
            &QAction::triggered, m_exchange, &ExchangeCommands::importCards);
    file->addSeparator();
    connect(addItem(file, QStringLiteral("mnuFileBackUp"), tr("&Back Up Collection...")),
            &QAction::triggered, this, &mdiMain::backUpCollection);
    connect(addItem(file, QStringLiteral("mnuFileBackUpPictures"),
                    tr("Back Up Collection with &Pictures...")),
            &QAction::triggered, m_exchange, &ExchangeCommands::backUpCollectionWithPictures);
    connect(addItem(file, QStringLiteral("mnuFileRestore"), tr("&Restore Collection...")),
            &QAction::triggered, m_exchange, &ExchangeCommands::restoreCollection);
    connect(addItem(file, QStringLiteral("mnuFileGatherPictures"), tr("&Gather Pictures")),
            &QAction::triggered, m_exchange, &ExchangeCommands::gatherPictures);
    // true marks the snapshot as requested, so the recorded value is reported in the status bar.
    connect(addItem(file, QStringLiteral("mnuFileSnapshot"), tr("Record &Value Snapshot")),
            &QAction::triggered, this, [this] { recordValueSnapshot(true); });
    file->addSeparator();
    // Exit goes through close(), so closeEvent saves the layout and the snapshot exactly as
    // closing the window does.
    connect(addItem(file, QStringLiteral("mnuFileExit"), tr("E&xit")), &QAction::triggered, this,
            &QWidget::close);
}

void mdiMain::createEditMenu() {
    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    // Adds one item per lookup list in the catalogue; only the two named lists get F7 and F8. Each
    // handler captures its list by reference, which requires the catalogue's entries to live as
    // long as the menu.
    for (const LookupList& list : LookupCatalogue::all()) {
        QKeySequence shortcut;
        if (list.menuName == QLatin1String("mnuEditShipEquip"))
            shortcut = QKeySequence(Qt::Key_F7);
        else if (list.menuName == QLatin1String("mnuEditSkills"))
            shortcut = QKeySequence(Qt::Key_F8);
        connect(addItem(edit, list.menuName, list.shownMenuCaption(), shortcut),
                &QAction::triggered, this, [this, &list] { showLookupList(list); });
    }
    // The undo commands add their own items to this menu, and each message they report stays in
    // the status bar for 15 seconds.
    auto* undo = new UndoCommands(this, m_shell.state(), m_events);
    undo->addTo(edit);
    connect(undo, &UndoCommands::told, this,
            [this](const QString& message) { statusBar()->showMessage(message, 15000); });
    edit->addSeparator();
    connect(addItem(edit, QStringLiteral("mnuEditWants"), tr("&Wants of Selected Cards..."),
                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W)),
            &QAction::triggered, this, &mdiMain::setWantsOfSelectedCards);
    connect(addItem(edit, QStringLiteral("mnuEditChangeCards"), tr("&Change Selected Cards..."),
                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)),
            &QAction::triggered, this, &mdiMain::changeSelectedCards);
}

// Only a visible list counts. When the list is hidden, not loaded, or has nothing selected, the
// user is told how to select and the empty result tells the caller to stop.
QStringList mdiMain::selectedCardsOrTell(const QString& caption) {
    const QStringList cards = m_cardListFrame && m_cardListFrame->isVisible()
                                  ? cardList()->selectedCardNames()
                                  : QStringList();
    if (cards.isEmpty())
        MessageBox::show(this, caption,
                         tr("Select the cards in the card list first (Shift or Ctrl "
                            "with a click or an arrow key selects many)."),
                         MessageBox::Icon::Information);
    return cards;
}

void mdiMain::changeSelectedCards() {
    Database* db = m_shell.state().database();
    if (!db)
        return;
    const QStringList cards = selectedCardsOrTell(frmChangeCards::caption());
    if (cards.isEmpty())
        return;
    // The form returns how many cards it changed; at zero nothing is reported or announced.
    const int changed = frmChangeCards::LoadTheForm(this, *db, cards);
    if (changed > 0) {
        // Told first: a list left to manual refresh then says how to show the change.
        statusBar()->showMessage(
            tr("Changed %L1 of the %L2 selected cards").arg(changed).arg(cards.size()), 15000);
        Q_EMIT m_events.cardsChanged(cards);
    }
}

void mdiMain::setWantsOfSelectedCards() {
    Database* db = m_shell.state().database();
    if (!db)
        return;
    const QStringList cards = selectedCardsOrTell(frmWants::caption());
    if (cards.isEmpty())
        return;
    const int changed = frmWants::LoadTheForm(this, *db, cards);
    // For example, 3 changed of 5 selected reads "Changed the wants of 3 of the 5 selected cards
    // (…)", and 5 of 5 reads "Changed the wants of 5 cards". wantsChanged is not among the signals
    // this window follows, so no pending hint replaces this message.
    if (changed > 0) {
        Q_EMIT m_events.wantsChanged(cards);
        statusBar()->showMessage(changed == cards.size()
                                     ? tr("Changed the wants of %L1 cards").arg(changed)
                                     : tr("Changed the wants of %L1 of the %L2 selected cards (the "
                                          "others had them already)")
                                           .arg(changed)
                                           .arg(cards.size()),
                                 15000);
    }
}

void mdiMain::showLookupList(const LookupList& list) {
    if (Database* db = m_shell.state().database())
        frmComboItems::LoadUpTheCombo(this, *db, list.column, list.table, list.caption, m_events);
}

void mdiMain::showCardSets() {
    if (Database* db = m_shell.state().database())
        frmCardSet::LoadTheForm(this, *db, m_events);
}

void mdiMain::showSetPictures() {
    if (Database* db = m_shell.state().database())
        frmSetPicSetup::LoadTheForm(this, *db);
}

void mdiMain::showSetsOverview() {
    Database* db = m_shell.state().database();
    if (!db)
        return;
    // An empty name means the overview closed without a choice. Otherwise the list is shown if
    // needed and then narrowed to the chosen set.
    const QString chosen = frmSetsOverview::LoadTheForm(this, *db);
    if (chosen.isEmpty())
        return;
    if (!m_cardListFrame || !m_cardListFrame->isVisible())
        showCardList();
    cardList()->showSet(chosen);
}

void mdiMain::showQuickInventory() {
    showQuickEntry(QuickEntryMode::inventory());
}

void mdiMain::showQuickPrice() {
    showQuickEntry(QuickEntryMode::price());
}

void mdiMain::showQuickEntry(const QuickEntryMode& mode) {
    if (Database* db = m_shell.state().database()) {
        // The window lives on the stack only for its modal run; the inventory and price commands
        // share this path and differ only in mode.
        frmQuickEntry window(mode, *db, m_events, this);
        ModalDialog::exec(window);
    }
}

void mdiMain::refreshCombos(const QList<int>& codes) {
    // Each code is passed to the editor's RefreshCombo. Nothing happens before the editor exists.
    if (!m_cardEditor)
        return;
    for (int code : codes)
        m_cardEditor->RefreshCombo(code);
}

void mdiMain::createViewMenu() {
    QMenu* view = menuBar()->addMenu(tr("View"));
    view->setObjectName(QStringLiteral("mnuView"));
    // The list's order is the menu's order. Each item is added disabled, and wire enables it while
    // connecting it, so an item left unwired would stay greyed out.
    const QList<std::tuple<QString, QString, QKeySequence>> items{
        {QStringLiteral("mnuViewCardList"), tr("Card List"), {}},
        {QStringLiteral("mnuEditCardSet"), tr("Card Set"), QKeySequence(Qt::CTRL | Qt::Key_F1)},
        {QStringLiteral("mnuViewFieldDef"), tr("Field Definitions"), {}},
        {QStringLiteral("mnuViewGridSetup"), tr("Grid Setup"), {}},
        {QStringLiteral("mnuViewQuick"), tr("Quick Inventory"),
         QKeySequence(Qt::CTRL | Qt::Key_F2)},
        {QStringLiteral("mnuViewPrice"), tr("Quick Price"), QKeySequence(Qt::CTRL | Qt::Key_F3)},
        {QStringLiteral("mnuEditSetPics"), tr("Set Pictures"), {}},
    };
    for (const auto& [name, text, shortcut] : items)
        addItem(view, name, text, shortcut)->setEnabled(false);
    // action(name) must find the item, so these names must match the list above.
    const auto wire = [this](const QString& name, void (mdiMain::*handler)()) {
        QAction* item = action(name);
        item->setEnabled(true);
        connect(item, &QAction::triggered, this, handler);
    };
    wire(QStringLiteral("mnuViewCardList"), &mdiMain::showCardList);
    wire(QStringLiteral("mnuViewGridSetup"), &mdiMain::showGridSetup);
    wire(QStringLiteral("mnuViewFieldDef"), &mdiMain::showFieldDefinitions);
    wire(QStringLiteral("mnuEditCardSet"), &mdiMain::showCardSets);
    wire(QStringLiteral("mnuEditSetPics"), &mdiMain::showSetPictures);
    wire(QStringLiteral("mnuViewQuick"), &mdiMain::showQuickInventory);
    wire(QStringLiteral("mnuViewPrice"), &mdiMain::showQuickPrice);
    connect(addItem(view, QStringLiteral("mnuViewSetsOverview"), tr("Sets &Overview")),
            &QAction::triggered, this, &mdiMain::showSetsOverview);
    connect(addItem(view, QStringLiteral("mnuViewValueHistory"), tr("Value &History")),
            &QAction::triggered, this, [this] {
                if (Database* db = m_shell.state().database())
                    frmValueHistory::LoadTheForm(this, *db);
            });
    view->addSeparator();
    // QKeySequence::Find gives the platform's usual find key.
    connect(addItem(view, QStringLiteral("mnuViewFind"), tr("&Find Cards"), QKeySequence::Find),
            &QAction::triggered, this, &mdiMain::findCards);
    // F5 reloads the rows, which is also how a list on manual refresh shows pending changes.
    connect(addItem(view, QStringLiteral("mnuViewRefresh"), tr("Refresh Card List"),
                    QKeySequence(Qt::Key_F5)),
            &QAction::triggered, this, &mdiMain::refreshCardList);
    view->addSeparator();
    view->addMenu(m_theme->createMenu(view));
}

void mdiMain::createOptionsMenu() {
    QMenu* options = menuBar()->addMenu(tr("&Options"));
    options->setObjectName(QStringLiteral("mnuOptions"));
    QAction* full =
        addItem(options, QStringLiteral("mnuOptionsFullCardEntry"), tr("Show Full Card Entry"));
    QAction* manual =
        addItem(options, QStringLiteral("mnuOptionsManualRefresh"), tr("Manual Cardlist Refresh"));
    // Checkable items flip their check mark on each trigger; toggleOption then sets it to the
    // stored flag.
    for (QAction* item : {full, manual})
        item->setCheckable(true);
    connect(full, &QAction::triggered, this, [this, full] {
        // The handler name tells the error box which command failed.
        toggleOption(OptionStore::Flag::CardEntryView, full,
                     QStringLiteral("mnuOptionsFullCardEntry_Click"));
    });
    connect(manual, &QAction::triggered, this, [this, manual] {
        toggleOption(OptionStore::Flag::ManualRefresh, manual,
                     QStringLiteral("mnuOptionsManualRefresh_Click"));
    });

    QMenu* sorting = options->addMenu(tr("Cardlist Sorting"));
    sorting->setObjectName(QStringLiteral("mnuOptionsSorting"));
    sorting->menuAction()->setObjectName(QStringLiteral("mnuOptionsSortingItem"));
    // These items carry no command: the card list's own sort chooser sets the order.
    const QList<std::tuple<QString, QString, QKeySequence>> orders{
        {QStringLiteral("mnuSortByName"), tr("Name Only"), QKeySequence(Qt::SHIFT | Qt::Key_F1)},
        {QStringLiteral("mnuSortByType"), tr("Type Only"), QKeySequence(Qt::SHIFT | Qt::Key_F2)},
        {QStringLiteral("mnuSortBySetsName"), tr("Sets -> Name"),
         QKeySequence(Qt::SHIFT | Qt::Key_F3)},
        {QStringLiteral("mnuSortBySetsType"), tr("Sets -> Type"),
         QKeySequence(Qt::SHIFT | Qt::Key_F4)},
    };
    // Added disabled, so the shortcuts are listed but do nothing.
    for (const auto& [name, text, shortcut] : orders)
        addItem(sorting, name, text, shortcut)->setEnabled(false);
    options->addSeparator();
    connect(addItem(options, QStringLiteral("mnuOptionsDefaultKeep"), tr("Default &Keep Count...")),
            &QAction::triggered, this, [this] {
                if (Database* db = m_shell.state().database())
                    frmWants::editDefaultKeep(this, *db);
            });
    connect(addItem(options, QStringLiteral("mnuOptionsCurrency"), tr("&Currency...")),
            &QAction::triggered, this, [this] {
                if (Database* db = m_shell.state().database())
                    frmCurrency::LoadTheForm(this, *db, m_events);
            });
    // The switch is parented to the window, which therefore deletes it.
    options->addMenu((new LanguageSwitch(this))->createMenu(options));
}

void mdiMain::createHelpMenu() {
    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    connect(addItem(help, QStringLiteral("mnuHelpContents"), tr("Contents")), &QAction::triggered,
            this, &mdiMain::showHelp);
    help->addSeparator();
    connect(addItem(help, QStringLiteral("mnuHelpAbout"), tr("&About")), &QAction::triggered, this,
            &mdiMain::showAbout);
}

void mdiMain::syncOptionChecks() {
    // Runs at start-up and again after a restore replaces the options. The check marks are read
    // from the program state, so they always show the current flags.
    m_theme->applyStored();
    const ProgramState& state = m_shell.state();
    action(QStringLiteral("mnuOptionsFullCardEntry"))->setChecked(state.cardEntryView());
    action(QStringLiteral("mnuOptionsManualRefresh"))->setChecked(state.manualRefresh());
}

void mdiMain::followCurrency() {
    // The new currency is read back from the database into the program state before the summary is
    // formatted with it.
    if (Database* db = m_shell.state().database())
        m_shell.state().setCurrency(Currency::stored(*db));
    // Only the totals show money in the list: its rows stay as they are.
    frmCardList* list = cardList();
    auto* summary = statusBar()->findChild<QLabel*>(QStringLiteral("lblCardListSummary"));
    // With no list loaded, or no summary label, only the state changes.
    if (list && summary)
        summary->setText(list->summary());
}

// A checkable action has already flipped its mark when triggered fires, so the final setChecked
// puts it back if the toggle threw.
void mdiMain::toggleOption(OptionStore::Flag flag, QAction* item, const QString& handler) {
    try {
        OptionStore::toggle(m_shell.state(), flag);
    } catch (const AppError& error) {
        ErrorBox::showInModule(this, error, handler);
    }
    // The check mark always shows the flag, which changed only if its row was stored.
    item->setChecked(OptionStore::flag(m_shell.state(), flag));
}

frmCardList* mdiMain::cardList() const {
    // Null when no list is loaded, and also when the subwindow holds something other than a card
    // list.
    return m_cardListFrame ? qobject_cast<frmCardList*>(m_cardListFrame->widget()) : nullptr;
}

frmCardList* mdiMain::ensureCardList() {
    if (frmCardList* list = cardList())
        return list;
    // Closing the list unloads it; the next command loads it afresh.
    auto* list = new frmCardList(m_shell.state(), m_events);
    connect(list, &frmCardList::setsOverviewRequested, this, &mdiMain::showSetsOverview);
    connect(list, &frmCardList::openCardRequested, m_cardEditor,
            [this](CardEditorMode mode, const QString& name, int row) {
                m_cardEditor->LoadTheForm(mode, name, row);
            });
    // The list says what it holds in the status bar while it is loaded.
    auto* summary = new QLabel(statusBar());
    summary->setObjectName(QStringLiteral("lblCardListSummary"));
    statusBar()->addPermanentWidget(summary);
    connect(list, &frmCardList::summaryChanged, summary, &QLabel::setText);
    connect(list, &frmCardList::rowsReloaded, this, &mdiMain::clearPendingHint);
    // The label goes with the list, so a list loaded again adds exactly one fresh label.
    connect(list, &QObject::destroyed, summary, &QObject::deleteLater);
    m_cardListFrame = m_mdiArea->addSubWindow(list);
    m_cardListFrame->setObjectName(QStringLiteral("frmCardListFrame"));
    // Deleting on close is what unloads the list; cardList() then returns null and the next
    // command builds a new one.
    m_cardListFrame->setAttribute(Qt::WA_DeleteOnClose);
    m_cardListFrame->setWindowTitle(frmCardList::caption());
    m_cardListFrame->setWindowIcon(Artwork::programIcon());
    // Left hidden so each caller decides how to show it: with its stored geometry, maximized, or
    // not at all, as for a refresh.
    m_cardListFrame->hide();
    return list;
}

void mdiMain::showCardList() {
    frmCardList* list = ensureCardList();
    const WindowGeometry::ChildState last = WindowGeometry::childState(list->objectName());
    // The stored size is used only when the last state was not maximized, the geometry is valid
    // and the list is not already on screen. First use, a maximized last state, or an already
    // visible list all end maximized.
    if (!last.maximized && last.geometry.isValid() && !m_cardListFrame->isVisible()) {
        m_cardListFrame->setGeometry(last.geometry);
        m_cardListFrame->showNormal();
    } else {
        m_cardListFrame->showMaximized();
    }
    m_mdiArea->setActiveSubWindow(m_cardListFrame);
    // Every show loads the grid again, so opening the list also brings its rows up to date.
    list->LoadTheGrid();
}

void mdiMain::findCards() {
    if (!m_cardListFrame || !m_cardListFrame->isVisible())
        showCardList();
    m_mdiArea->setActiveSubWindow(m_cardListFrame);
    // Calls cardList() again, because showCardList may have just created the list.
    cardList()->focusFindBox();
}

void mdiMain::refreshCardList() {
    // Clicking the sort button runs the list's own reload. A list loaded this way stays hidden.
    ensureCardList()->sortButton()->click();
}

void mdiMain::followChanges() {
    // Each factory returns a slot bound to one Change value, so several signals share changed()
    // and changedCard().
    const auto reload = [this](Change change) { return [this, change] { changed(change); }; };
    // A stored card first gets the cheaper single-row refresh in cardStored.
    connect(&m_events, &CollectionEvents::cardStored, this, &mdiMain::cardStored);
    const auto reloadCards = [this](Change change) {
        return [this, change](const QStringList& cards) { changedCard(change, {}, cards); };
    };
    connect(&m_events, &CollectionEvents::cardsDeleted, this, reloadCards(Change::CardDeleted));
    connect(&m_events, &CollectionEvents::cardsChanged, this, reloadCards(Change::CardsChanged));
    connect(&m_events, &CollectionEvents::listLayoutChanged, this, reload(Change::LayoutChanged));
    connect(&m_events, &CollectionEvents::quickEntryStored, this,
            reloadCards(Change::QuickEntryClosed));
    connect(&m_events, &CollectionEvents::lookupListChanged, this,
            [this](const QString&, const QList<int>& codes) { refreshCombos(codes); });
    connect(&m_events, &CollectionEvents::lookupTextsChangedInCards, this,
            reload(Change::LookupChanged));
    connect(&m_events, &CollectionEvents::setsChanged, this, &mdiMain::refreshCombos);
    connect(&m_events, &CollectionEvents::setNamesChangedInCards, this, reload(Change::SetChanged));
    // An import may add lookup entries and sets; a restore replaces them and the options.
    connect(&m_events, &CollectionEvents::cardsImported, this, [this] {
        m_cardEditor->LoadCombos();
        changed(Change::CardsImported);
    });
    // A run that changed what cards are worth leaves a snapshot of the value when it ends.
    const auto valuesChanged = [this] { m_valuesChanged = true; };
    // Any of these signals marks the values as changed, so closing records a snapshot.
    connect(&m_events, &CollectionEvents::cardStored, this, valuesChanged);
    connect(&m_events, &CollectionEvents::cardsDeleted, this, valuesChanged);
    connect(&m_events, &CollectionEvents::cardsChanged, this, valuesChanged);
    connect(&m_events, &CollectionEvents::quickEntryStored, this, valuesChanged);
    connect(&m_events, &CollectionEvents::cardsImported, this, valuesChanged);
    connect(&m_events, &CollectionEvents::changeReplayed, this, [this] {
        m_valuesChanged = true;
        m_cardEditor->LoadCombos();
        changed(Change::ChangeReplayed);
    });
    connect(&m_events, &CollectionEvents::currencyChanged, this, &mdiMain::followCurrency);
    connect(&m_events, &CollectionEvents::collectionReplaced, this, [this] {
        m_valuesChanged = true;
        m_cardEditor->LoadCombos();
        // A restore replaces the options, so the check marks and the theme are read again.
        syncOptionChecks();
        changed(Change::CollectionReplaced);
    });
}

// A change that concerns no single card: no name to select and no cards for the totals.
void mdiMain::changed(Change change) {
    changedCard(change, QString());
}

void mdiMain::changedCard(Change change, const QString& cardName, const QStringList& cards,
                          const QStringList& listedAs) {
    frmCardList* list = cardList();
    // manualRefresh, whether a list is loaded, and whether it is on screen: the three facts
    // ReloadRules decides by.
    const ReloadRules::ListState state{m_shell.state().manualRefresh(), list != nullptr,
                                       list && m_cardListFrame && m_cardListFrame->isVisible()};
    if (ReloadRules::reloads(change, state)) {
        if (!cardName.isEmpty())
            list->selectAfterReload(cardName);
        list->sortButton()->click();
        return;
    }
    if (list) {
        // The rows wait for F5; the totals are not rows and follow the change now.
        const bool narrowed = !list->model()->setFilterName().isEmpty();
        switch (ReloadRules::totalsAfter(change, narrowed)) {
        case ReloadRules::Totals::Reread:
            list->refreshFigures(cards, listedAs);
            break;
        case ReloadRules::Totals::NotCurrent:
            list->markFiguresNotCurrent();
            break;
        case ReloadRules::Totals::Unchanged:
            break;
        }
    }
    // A list on screen that does not show the change yet says so, and how to show it.
    if (state.visible && state.manualRefresh) {
        const QString hint = ReloadRules::pendingHint(change, cardName);
        if (!hint.isEmpty()) {
            m_pendingHint = hint;
            statusBar()->showMessage(hint);
        }
    }
}

void mdiMain::clearPendingHint() {
    // Clears the bar only if it still shows this hint, so a newer message is not wiped. The stored
    // hint is forgotten either way.
    if (!m_pendingHint.isEmpty() && statusBar()->currentMessage() == m_pendingHint)
        statusBar()->clearMessage();
    m_pendingHint.clear();
}

void mdiMain::cardStored(const QString& oldName, const QString& newName) {
    // The same name and the same values in the sort order's columns keep the row where it is:
    // showing that one row again (and the totals) is enough. The list itself compares the
    // columns and answers false when the card may have moved.
    frmCardList* list = cardList();
    // For example, saving "A" as "A" with unchanged sort columns refreshes that one row. Renaming
    // "A" to "B" reports cards {"B"} listed as {"A"}, and a new card "C" reports {"C"} listed as
    // {"C"}.
    if (list && !m_shell.state().manualRefresh() && !oldName.isEmpty() && oldName == newName &&
        list->refreshCard(newName))
        return;
    // A new card is listed under no name: the list cannot count it before F5.
    changedCard(Change::CardStored, newName, {newName}, {oldName.isEmpty() ? newName : oldName});
}

void mdiMain::showGridSetup() {
    // Each modal form lives on the stack and is gone when its run ends.
    frmGridSetup setup(m_shell.state(), m_events, this);
    ModalDialog::exec(setup);
}

void mdiMain::showFieldDefinitions() {
    frmFieldDefinitions definitions(m_shell.state(), m_events, this);
    ModalDialog::exec(definitions);
}

void mdiMain::showAbout() {
    frmAbout about(this);
    ModalDialog::exec(about);
}

void mdiMain::backUpCollection() {
    m_exchange->backUpCollection();
}

ExchangeCommands::Hooks mdiMain::exchangeHooks() {
    ExchangeCommands::Hooks hooks;
    // Loads and shows the list when it is missing, and returns null if it is still missing
    // afterwards.
    hooks.loadedCardList = [this]() -> CardListModel* {
        if (!cardList())
            showCardList();
        return cardList() ? cardList()->model() : nullptr;
    };
    // The callback runs while the collection is closed.
    hooks.reopenCollection = [this](const std::function<void()>& whileClosed) {
        m_shell.reopenCollection(whileClosed);
    };
    // Status messages from the exchange commands stay for 15 seconds.
    hooks.showStatus = [this](const QString& text) { statusBar()->showMessage(text, 15000); };
    return hooks;
}

void mdiMain::showHelp() {
    // One help window is made on first use and reused afterwards; it is hidden, not deleted,
    // between uses.
    if (!m_help)
        m_help = new frmHelp(this);
    // The manual in the language the windows speak, where it is translated.
    const QString index = frmHelp::indexFor(m_shell.helpFile(), Translations::effective());
    // When the manual is missing, the path is shown with the platform's separators, for example
    // backslashes on Windows.
    if (!m_help->showContents(index)) {
        MessageBox::show(
            this, AppVersion::applicationTitle(),
            tr("The help file %1 could not be found.").arg(QDir::toNativeSeparators(index)),
            MessageBox::Icon::Exclamation);
        return;
    }
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

void mdiMain::closeEvent(QCloseEvent* event) {
    // Closing cannot be cancelled: the program ends here, whatever else is open.
    event->accept();
    // Saved before ExitProgram, while the list's subwindow still exists to be measured.
    saveWindowState();
    // No prompt was given, so no status message follows; the snapshot is recorded only when values
    // changed in this run.
    if (m_valuesChanged)
        recordValueSnapshot(false);
    m_shell.ExitProgram();
}

void mdiMain::recordValueSnapshot(bool asked) {
    Database* db = m_shell.state().database();
    if (!db)
        return;
    try {
        ValueHistory history(*db);
        // The reported value is the last entry of the series after recording.
        history.record();
        // The flag is cleared only on success, so a snapshot that failed when requested is tried
        // again at close.
        m_valuesChanged = false;
        if (asked) {
            statusBar()->showMessage(tr("Recorded today's value of the collection: %1")
                                         .arg(m_shell.state().currency().formatCents(
                                             history.series().last().valueCents)),
                                     10000);
        }
    } catch (const AppError& error) {
        ErrorBox::showInModule(this, error, QStringLiteral("mnuFileSnapshot_Click"));
    }
}

void mdiMain::saveWindowState() {
    WindowGeometry::save(*this, objectName());
    WindowGeometry::ChildState list;
    // Only a list on screen is recorded as open. normalGeometry is preferred so that a maximized
    // list keeps its un-maximized size for the next start.
    list.open = m_cardListFrame && m_cardListFrame->isVisible();
    if (list.open) {
        list.maximized = m_cardListFrame->isMaximized();
        list.geometry = m_cardListFrame->normalGeometry().isValid()
                            ? m_cardListFrame->normalGeometry()
                            : m_cardListFrame->geometry();
    }
    WindowGeometry::saveChildState(QStringLiteral("frmCardList"), list);
}

void mdiMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // A minimized window's width means nothing here, so it is not enforced.
    if (isMinimized())
        return;
    const int frameExtra = frameGeometry().width() - width();
    const int outer = frameGeometry().width();
    // The frame's extra width is subtracted because resize sets the inner width. For example, with
    // a 16-pixel frame and a minimum outer width of 767, an outer width of 700 is widened to an
    // inner width of 751.
    if (outer < minimumOuterWidth())
        resize(minimumOuterWidth() - frameExtra, height());
}

QString mdiMain::caption() {
    return tr("KR VELOR Database 0.9 BETA");
}
