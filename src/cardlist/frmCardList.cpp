/*
 * Shows the card collection as a grid under a strip of commands, a sort chooser and a find box,
 * and turns those controls into reloads, filters and requests to the card editor. A reload reads
 * the stored sort order and column layout, keeps or rebuilds the model's columns, fills the rows
 * through CardListLoader (showing a progress window only for slow loads), then selects the earlier
 * card again by name. The find text and the set filter narrow the shown rows inside the model
 * without reading the database, and keep the selected card by its loaded row. Rows count from 1 in
 * this class's public calls and from 0 in the model. m_loading blocks a second reload while
 * processEvents runs, and holds back summary signals until the load ends.
 */
#include "cardlist/frmCardList.h"

#include "cardlist/CardDeletion.h"
#include "cardlist/CardGridView.h"
#include "cardlist/CardListFigures.h"
#include "cardlist/CardListLoader.h"
#include "cardlist/CardListModel.h"
#include "cardlist/GridFieldCatalogue.h"
#include "cardlist/GridSetupStore.h"
#include "cardlist/SortOrder.h"
#include "cardlist/ThumbnailCache.h"
#include "cardlist/frmStatus.h"
#include "data/AppError.h"
#include "data/Database.h"
#include "shell/AppVersion.h"
#include "shell/CollectionEvents.h"
#include "shell/ErrorBox.h"
#include "shell/MessageBox.h"
#include "shell/ProgramState.h"
#include "shell/Twips.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Column resizes that come closer together than this are gathered into one refit of the rows'
// heights, so a header drag refits once after it stops.
constexpr int refitDelayMs = 120;
} // namespace

// The strip is built before the model and grid, and connectCommands runs only after all of them
// exist, because it wires every control. QComboBox::activated fires only on a user's choice, so
// setting the stored index here does not store it again.
frmCardList::frmCardList(ProgramState& state, CollectionEvents& events, QWidget* parent)
    : QWidget(parent), m_state(state), m_events(events) {
    setObjectName(QStringLiteral("frmCardList"));
    setWindowTitle(caption());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(createStrip());
    m_model = new CardListModel(this);
    m_grid = new CardGridView(this);
    m_grid->setCardModel(m_model);
    layout->addWidget(m_grid, 1);
    m_refitTimer = new QTimer(this);
    m_refitTimer->setSingleShot(true);
    m_refitTimer->setInterval(refitDelayMs);
    // Keys typed faster than the list answers are taken together in one pass.
    m_findTimer = new QTimer(this);
    m_findTimer->setSingleShot(true);
    m_findTimer->setInterval(0);
    connectCommands();

    // The stored order is shown at once; choosing another one stores it but waits for Sort.
    m_cmbSort->addItems(SortOrder::entries());
    // On a failed read the error is shown and the chooser stays on the first entry that addItems
    // selected.
    try {
        m_cmbSort->setCurrentIndex(SortOrder::read(*m_state.database()));
    } catch (const AppError& error) {
        ErrorBox::showInModule(this, error, QStringLiteral("Form_Load"));
    }
}

frmCardList::~frmCardList() = default;

// Every position is designed in twips. Each button's width grows to fit its caption, and keepApart
// then shifts the later controls right so that nothing overlaps.
QWidget* frmCardList::createStrip() {
    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("Picture1"));
    strip->setFixedHeight(Twips::toPixels(450));
    m_cmdNewCard =
        createButton(strip, QStringLiteral("cmdNewCard"), tr("New"), tr("Create a new card"), 180);
    m_cmdView = createButton(strip, QStringLiteral("cmdView"), tr("   View"),
                             tr("View the currently selected card"), 1090);
    m_cmdEditCard = createButton(strip, QStringLiteral("cmdEditCard"), tr("   Edit"),
                                 tr("Edit the currently selected card"), 2000);
    m_cmdDeleteCard = createButton(strip, QStringLiteral("cmdDeleteCard"), tr("Delete"),
                                   tr("Delete the currently selected card"), 2910);
    keepApart({m_cmdNewCard, m_cmdView, m_cmdEditCard, m_cmdDeleteCard});
    // The two marks sit on the blank start of the View and Edit captions.
    m_optView = new QRadioButton(strip);
    m_optView->setObjectName(QStringLiteral("optOpen0"));
    m_optView->setToolTip(tr("A double-click views the card"));
    // The mark keeps its designed offset from its button (1140 - 1090 = 50 twips for View, 2040 -
    // 2000 = 40 for Edit) even after keepApart has moved that button.
    m_optView->move(Twips::toPixels(1140) + m_cmdView->x() - Twips::toPixels(1090),
                    Twips::toPixels(120));
    m_optView->setChecked(true);
    m_optEdit = new QRadioButton(strip);
    m_optEdit->setObjectName(QStringLiteral("optOpen1"));
    m_optEdit->setToolTip(tr("A double-click edits the card"));
    m_optEdit->move(Twips::toPixels(2040) + m_cmdEditCard->x() - Twips::toPixels(2000),
                    Twips::toPixels(120));
    for (QRadioButton* mark : {m_optView, m_optEdit}) {
        mark->resize(mark->sizeHint());
        mark->raise();
    }

    m_cmbSort = new QComboBox(strip);
    m_cmbSort->setObjectName(QStringLiteral("cmbSort"));
    m_cmbSort->setGeometry(Twips::toPixels(4725), Twips::toPixels(60), Twips::toPixels(2055),
                           Twips::toPixels(315));
    auto* label = new QLabel(tr("Sort Type:"), strip);
    label->setObjectName(QStringLiteral("Label1"));
    label->adjustSize();
    // Ends just before the chooser whatever the font's width.
    label->move(std::min(Twips::toPixels(3960), m_cmbSort->x() - label->width() - 4),
                m_cmbSort->y() + (m_cmbSort->height() - label->height()) / 2);
    m_cmdSort = new QPushButton(tr("Sort"), strip);
    m_cmdSort->setObjectName(QStringLiteral("cmdSort"));
    m_cmdSort->setToolTip(tr("Refresh the card list with the selected sort type."));
    m_cmdSort->setGeometry(Twips::toPixels(6870), Twips::toPixels(75),
                           fittingWidth(m_cmdSort, Twips::toPixels(765)), Twips::toPixels(285));
    createFindBox(strip);
    m_cmdSetsOverview =
        createButton(strip, QStringLiteral("cmdSetsOverview"), tr("Se&ts..."),
                     tr("How complete each card set is (View > Sets Overview)"), 10770);
    m_cmdAllSets = createButton(strip, QStringLiteral("cmdAllSets"), tr("&All Sets"),
                                tr("Show the cards of every set again"), 11625);
    // Widened captions push the rest of the strip right; the designed gaps leave English as it is.
    keepApart({m_cmdDeleteCard, label, m_cmbSort, m_cmdSort,
               strip->findChild<QLabel*>(QStringLiteral("lblFind")), m_txtFind, m_cmdSetsOverview,
               m_cmdAllSets});
    // Hidden until showSet applies a set filter.
    m_cmdAllSets->hide();
    return strip;
}

// The line edit sits at a fixed twip position, and its label is right-aligned 4 px to its left and
// centred on it vertically. The event filter lets eventFilter see Esc.
void frmCardList::createFindBox(QWidget* strip) {
    m_txtFind = new QLineEdit(strip);
    m_txtFind->setObjectName(QStringLiteral("txtFind"));
    m_txtFind->setPlaceholderText(tr("Name, type, set, notes..."));
    m_txtFind->setToolTip(tr("Show only the cards whose name, type, rarity, "
                             "affiliation, sets or notes hold every word typed "
                             "(Ctrl+F; Esc clears it)"));
    m_txtFind->setClearButtonEnabled(true);
    // The clear button shows only a picture; assistive tools read it by this name.
    for (QToolButton* clear : m_txtFind->findChildren<QToolButton*>())
        clear->setAccessibleName(tr("Clear the find text"));
    m_txtFind->setGeometry(Twips::toPixels(8400), Twips::toPixels(60), Twips::toPixels(2250),
                           Twips::toPixels(315));
    // Alt+I: Alt+F is the main window's File menu.
    auto* label = new QLabel(tr("F&ind:"), strip);
    label->setObjectName(QStringLiteral("lblFind"));
    label->setBuddy(m_txtFind);
    label->adjustSize();
    label->move(m_txtFind->x() - label->width() - 4,
                m_txtFind->y() + (m_txtFind->height() - label->height()) / 2);
    m_txtFind->installEventFilter(this);
}

void frmCardList::focusFindBox() {
    // The existing text is selected so that typing replaces it.
    m_txtFind->setFocus(Qt::ShortcutFocusReason);
    m_txtFind->selectAll();
}

QList<std::pair<QString, QKeySequence>> frmCardList::handledKeys() {
    // Only the Esc handling in eventFilter is listed, because the other keys are QShortcuts that
    // carry their own names.
    return {{tr("Clear the find box (in the find box)"), QKeySequence(Qt::Key_Escape)}};
}

// Esc on an empty find box is not consumed and goes on to normal handling. Clearing emits
// textChanged, which starts the find timer, so the full list comes back through applyFindText.
bool frmCardList::eventFilter(QObject* watched, QEvent* event) {
    // Esc in the find box clears it and shows every card again.
    if (watched == m_txtFind && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && !m_txtFind->text().isEmpty()) {
        m_txtFind->clear();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmCardList::applyFindText() {
    // selectedRow is 1-based, so 1 is subtracted to get a model row. With no selection this passes
    // -1. Rows are re-selected only when setFilter reports true.
    const int selected = m_model->loadedRow(selectedRow() - 1);
    if (m_model->setFilter(m_txtFind->text()))
        showFilteredRows(selected);
}

void frmCardList::showFilteredRows(int selected) {
    // The grid fitted the rows' heights as the rows changed. The selected card stays selected while
    // the filter still shows it.
    const int shown = m_model->rowOfLoaded(selected);
    selectRow(shown >= 0 ? shown + 1 : 1);
    if (shown >= 0)
        m_grid->scrollTo(m_model->index(
            shown, m_grid->currentIndex().column() < 0 ? 0 : m_grid->currentIndex().column()));
}

// Every strip button shares the same top (60 twips) and height (300 twips). Its width is at least
// the designed 765 twips.
QPushButton* frmCardList::createButton(QWidget* strip, const QString& name, const QString& text,
                                       const QString& tip, int leftTwips) {
    auto* button = new QPushButton(text, strip);
    button->setObjectName(name);
    button->setToolTip(tip);
    button->setGeometry(Twips::toPixels(leftTwips), Twips::toPixels(60),
                        fittingWidth(button, Twips::toPixels(765)), Twips::toPixels(300));
    return button;
}

// The designed width, or more when the caption (a longer translation) would be cut.
int frmCardList::fittingWidth(const QPushButton* button, int designed) {
    // '&' only marks the mnemonic and is not drawn. The 14 px covers the button's frame. For
    // example, a caption 90 px wide gives max(designed, 104).
    const int text = button->fontMetrics().horizontalAdvance(QString(button->text()).remove(u'&'));
    return std::max(designed, text + 14);
}

// Controls in a row that a widened one before them would overlap move right by as much.
void frmCardList::keepApart(const QList<QWidget*>& row) {
    // Each control is compared with the previous one after that one may already have moved, so one
    // shift passes down the whole row. For example, a neighbour at x=100 and 60 wide ends at 159,
    // so free is 163, and a control at x=150 moves to 163.
    for (qsizetype i = 1; i < row.size(); ++i) {
        const int free = row.at(i - 1)->geometry().right() + 4;
        if (row.at(i)->x() < free)
            row.at(i)->move(free, row.at(i)->y());
    }
}

void frmCardList::connectCommands() {
    // The Sort button reloads. Choosing in the chooser (activated) only stores the order.
    connect(m_cmdSort, &QPushButton::clicked, this, &frmCardList::reload);
    connect(m_cmbSort, &QComboBox::activated, this, &frmCardList::cmbSort_Click);
    connect(m_cmdView, &QPushButton::clicked, this, &frmCardList::cmdView_Click);
    connect(m_cmdEditCard, &QPushButton::clicked, this, &frmCardList::cmdEditCard_Click);
    connect(m_cmdNewCard, &QPushButton::clicked, this, &frmCardList::cmdNewCard_Click);
    connect(m_cmdDeleteCard, &QPushButton::clicked, this, &frmCardList::cmdDeleteCard_Click);
    connect(m_grid, &CardGridView::requestEdit, this, &frmCardList::grdCardList_RequestEdit);
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionResized, this,
            &frmCardList::scheduleRefit);
    connect(m_refitTimer, &QTimer::timeout, this, &frmCardList::refitNow);
    connect(m_cmdSetsOverview, &QPushButton::clicked, this, &frmCardList::setsOverviewRequested);
    connect(m_cmdAllSets, &QPushButton::clicked, this, [this] { showSet({}); });
    // Every keystroke restarts the zero-interval timer, so the filter runs once, after the queued
    // events have been handled.
    connect(m_txtFind, &QLineEdit::textChanged, m_findTimer, qOverload<>(&QTimer::start));
    connect(m_findTimer, &QTimer::timeout, this, &frmCardList::applyFindText);
    // Both a new selection and a model reset change the status-bar summary.
    connect(m_grid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &frmCardList::emitSummary);
    connect(m_model, &QAbstractItemModel::modelReset, this, &frmCardList::emitSummary);
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &frmCardList::sortByColumn);
    connectKeys();
}

void frmCardList::connectKeys() {
    // The Delete key in the list deletes like the Delete button.
    const auto key = [this](QWidget* scope, const QKeySequence& keys, const QString& name,
                            QPushButton* button) {
        auto* shortcut = new QShortcut(keys, scope);
        shortcut->setObjectName(name);
        shortcut->setWhatsThis(button->toolTip()); // its name in the manual's table of keys
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [button] {
            if (button->isEnabled())
                button->click();
        });
    };
    // Delete is scoped to the grid, so Delete in the find box (not a child of the grid) still
    // edits its text.
    key(m_grid, QKeySequence::Delete, QStringLiteral("shortcutDelete"), m_cmdDeleteCard);
    // New, Edit and View from anywhere in the list window; Enter in the grid stays inert.
    key(this, QKeySequence(Qt::CTRL | Qt::Key_N), QStringLiteral("shortcutNew"), m_cmdNewCard);
    key(this, QKeySequence(Qt::Key_Insert), QStringLiteral("shortcutNewInsert"), m_cmdNewCard);
    key(this, QKeySequence(Qt::Key_F2), QStringLiteral("shortcutEdit"), m_cmdEditCard);
    key(this, QKeySequence(Qt::CTRL | Qt::Key_E), QStringLiteral("shortcutEditCtrl"),
        m_cmdEditCard);
    key(this, QKeySequence(Qt::CTRL | Qt::Key_O), QStringLiteral("shortcutView"), m_cmdView);
    m_cmdNewCard->setToolTip(m_cmdNewCard->toolTip() + tr(" (Ctrl+N or Insert)"));
    m_cmdEditCard->setToolTip(m_cmdEditCard->toolTip() + tr(" (F2 or Ctrl+E)"));
    m_cmdView->setToolTip(m_cmdView->toolTip() + tr(" (Ctrl+O)"));
}

// A header click is ignored while the commands are disabled during a load. It does what choosing
// the order and pressing Sort do, in the same order: store, then reload.
void frmCardList::sortByColumn(int section) {
    const QList<GridColumn>& columns = m_model->columns();
    if (section < 0 || section >= columns.size() || !m_cmdSort->isEnabled())
        return;
    const int index = SortOrder::forColumn(columns.at(section).source);
    if (index < 0)
        return; // the header's tooltip says that no order starts with this column
    m_cmbSort->setCurrentIndex(index);
    cmbSort_Click(index);
    reload();
}

void frmCardList::selectAfterReload(const QString& cardName) {
    // The next reload consumes this name through std::exchange, so it applies to one reload only.
    m_cardToSelect = cardName;
}

QString frmCardList::summary() const {
    const QString figures = figuresSummary();
    // m_figuresCurrent goes false through refreshFigures or markFiguresNotCurrent. Only a complete
    // reload sets it true again.
    return m_figuresCurrent ? figures : notCurrentText().arg(figures);
}

QString frmCardList::notCurrentText() {
    return tr("%1 (not current: press F5)");
}

QString frmCardList::figuresSummary() const {
    const QString set = m_model->setFilterName();
    const QItemSelection selection = m_grid->selectionModel()->selection();
    // Totals of the selection are shown for more than one range (a Ctrl-click selection) or for
    // one range taller than one row. For example, rows 2–4 in one range have height 3 and take
    // this branch.
    if (selection.size() > 1 || (selection.size() == 1 && selection.first().height() > 1)) {
        CardListTotals selected;
        for (const QItemSelectionRange& range : selection)
            m_model->addTotals(range.top(), range.bottom(), selected);
        return set.isEmpty() ? selected.selectionSummary(m_state.currency())
                             : selected.setSelectionSummary(m_state.currency(), set);
    }
    const int row = selectedRow();
    // With nothing selected the row is 0, and the summary gets an empty card name.
    return m_model->summary(row ? cardNameAt(row) : QString(), m_state.currency());
}

void frmCardList::showSet(const QString& setName) {
    // The set's figures are read before the filter changes. On failure the function returns with
    // the shown rows and the All Sets button as they were.
    const int selected = m_model->loadedRow(selectedRow() - 1);
    QHash<QByteArray, CardListData::Amounts> figures;
    try {
        figures = CardListFigures::ofSet(*m_state.database(), setName);
    } catch (const AppError& error) {
        ErrorBox::showInModule(this, error, QStringLiteral("showSet"));
        return;
    }
    m_model->setSetFilter(setName, std::move(figures));
    m_cmdAllSets->setVisible(!setName.isEmpty());
    m_cmdAllSets->setToolTip(setName.isEmpty() ? QString()
                                               : tr("Showing the cards of '%1'; "
                                                    "show every set again")
                                                     .arg(setName));
    showFilteredRows(selected);
    m_grid->setFocus();
    emitSummary();
}

// A false result from the model means a stored card is not among the rows, so the totals are
// marked as not current. The summary is sent either way.
void frmCardList::refreshFigures(const QStringList& storedNames, const QStringList& listedNames) {
    try {
        if (!m_model->refreshFigures(*m_state.database(), storedNames, listedNames))
            m_figuresCurrent = false;
    } catch (const AppError& error) {
        m_figuresCurrent = false;
        ErrorBox::showInModule(this, error, QStringLiteral("refreshFigures"));
    }
    emitSummary();
}

void frmCardList::markFiguresNotCurrent() {
    m_figuresCurrent = false;
    emitSummary();
}

void frmCardList::emitSummary() {
    // Suppressed during a load. The scope guard in reload clears m_loading and then sends one
    // summary.
    if (!m_loading)
        Q_EMIT summaryChanged(summary());
}

void frmCardList::LoadTheGrid() {
    // The parent frame is shown first, so the list does not appear inside a hidden frame.
    if (!isVisible()) {
        if (QWidget* frame = parentWidget())
            frame->show();
        show();
    }
    reload();
}

void frmCardList::setCommandsEnabled(bool enabled) {
    // The find box and the Sets buttons are not in this list. They are disabled along with the
    // whole main window when this widget is embedded in one.
    for (QWidget* control : std::initializer_list<QWidget*>{m_cmdSort, m_cmbSort, m_cmdDeleteCard,
                                                            m_cmdEditCard, m_cmdView, m_cmdNewCard})
        control->setEnabled(enabled);
    // The main window holds the list; while it loads, nothing else may start a second load.
    if (QWidget* main = window(); main != this)
        main->setEnabled(enabled);
}

void frmCardList::reload() {
    // processEvents during a load can deliver another Sort click or header click, and this guard
    // drops them.
    if (m_loading)
        return;
    m_loading = true;
    // Pending column widths are written into the model first, so the kept columns below carry the
    // widths the user just dragged.
    refitNow();
    setCommandsEnabled(false);
    // The guard runs after both a normal end and an AppError caught below. m_loading is cleared
    // before emitSummary so that the summary is actually sent.
    const auto restore = qScopeGuard([this] {
        m_grid->setUpdatesEnabled(true);
        setCommandsEnabled(true);
        m_loading = false;
        // The keyboard is back in the list, whatever started the reload.
        m_grid->setFocus(Qt::OtherFocusReason);
        emitSummary();
    });
    // Lets the disabled controls repaint before the long read starts.
    QCoreApplication::processEvents();
    try {
        Database& db = *m_state.database();
        // Stored picture locations are relative to the collection's folder (a restore or a
        // reopened collection may have moved it).
        m_grid->thumbnails().setCollectionFolder(QFileInfo(db.path()).absolutePath());
        const int sortIndex = SortOrder::read(db);
        const QStringList layout = GridSetupStore::load(db);
        // When the model's column keys match the stored layout, its current columns (with the
        // user's widths) are reused. Otherwise they are built from the catalogue with the stored
        // widths.
        const bool keep = CheckGrid(layout);
        const QList<GridColumn> columns =
            keep ? m_model->columns()
                 : GridFieldCatalogue::columnsFor(layout, m_state.columnWidths());
        CardListLoader loader(db, sortIndex, columns);
        // Read before the rows go, so that a failure leaves the list as it was.
        QHash<QByteArray, CardListData::Amounts> setFigures =
            CardListFigures::ofSet(db, m_model->setFilterName());
        m_grid->setUpdatesEnabled(false);
        const int previousRow = selectedRow();
        // The card selected before (or the one just stored) is selected again where it still is.
        QString previousCard = std::exchange(m_cardToSelect, QString());
        if (previousCard.isEmpty() && previousRow)
            previousCard = cardNameAt(previousRow);
        // Even an incomplete fill is put into the model, so the rows read before a failure are
        // shown. Only a complete fill marks the figures current and emits rowsReloaded.
        m_model->clearRows();
        CardListData data = CardListLoader::emptyData(columns);
        const bool complete = pPopulate(loader, data);
        m_model->setSetFigures(std::move(setFigures));
        m_model->setContent(columns, std::move(data));
        // applyColumns selects by row number first. A card found again by name then overrides
        // that, and a card that is gone leaves the row number's selection in place.
        applyColumns(!keep, previousRow);
        const int row = previousCard.isEmpty() ? -1 : m_model->rowOf(previousCard);
        if (row >= 0) {
            selectRow(row + 1);
            m_grid->scrollTo(m_model->index(row, std::max(0, m_grid->currentIndex().column())));
        }
        if (complete) {
            m_figuresCurrent = true;
            Q_EMIT rowsReloaded();
        }
    } catch (const AppError& error) {
        ErrorBox::showInModule(this, error, QStringLiteral("LoadTheGrid"));
    }
}

bool frmCardList::CheckGrid(const QStringList& layout) const {
    QStringList keys;
    for (const GridColumn& column : m_model->columns())
        keys << column.key;
    return GridFieldCatalogue::columnsMatch(keys, layout);
}

// The progress window appears only once m_progressDelayMs has passed, and from then on every
// callback updates it. For example, with 400 ms, a callback at 150 ms shows nothing and one at 420
// ms creates the window. The guard deletes it whether fill returns or throws. m_status is a
// QPointer, so it is null again afterwards, and if no window was made the delete acts on null.
bool frmCardList::pPopulate(CardListLoader& loader, CardListData& data) {
    QElapsedTimer clock;
    clock.start();
    const auto closeStatus = qScopeGuard([this] { delete m_status; });
    try {
        loader.fill(data, [&](int rowsRead, int rowsTotal) {
            if (m_status || clock.elapsed() >= m_progressDelayMs)
                showProgress(rowsRead, rowsTotal);
        });
    } catch (const AppError& error) {
        // The rows read before the failure stay in the list.
        ErrorBox::showInModule(this, error, QStringLiteral("pPopulate"));
        return false;
    }
    return true;
}

void frmCardList::showProgress(int rowsRead, int rowsTotal) {
    if (!m_status) {
        // Centred on the top-level window. processEvents lets the window paint and advance during
        // the read.
        QWidget* owner = window();
        m_status = new frmStatus(owner);
        m_status->setStatus(tr("Loading Card List Information"),
                            tr("Loading Card List Information -/- Checking Data Integrity..."),
                            rowsTotal);
        m_status->move(owner->mapToGlobal(owner->rect().center()) - m_status->rect().center());
        m_status->show();
    }
    m_status->setValue(rowsRead);
    QCoreApplication::processEvents();
}

void frmCardList::applyColumns(bool rebuilt, int previousRow) {
    // The flag keeps the sectionResized signals caused by these widths out of scheduleRefit. The
    // rows are then refitted once, at the end.
    m_applyingWidths = true;
    const QList<GridColumn>& columns = m_model->columns();
    for (int c = 0; c < columns.size(); ++c) {
        m_grid->setColumnWidth(c, columns.at(c).width);
        m_grid->setColumnHidden(c, !columns.at(c).visible);
    }
    m_applyingWidths = false;
    m_grid->refitRows();
    // Rebuilt columns start at the first card; kept columns keep the selected row number.
    selectRow(rebuilt ? 1 : previousRow);
}

// A column is queued once, however many resizes it gets. Each resize restarts the timer, so the
// refit happens 120 ms after the last one.
void frmCardList::scheduleRefit(int column, int, int) {
    if (m_applyingWidths)
        return;
    if (!m_pendingRefits.contains(column))
        m_pendingRefits << column;
    m_refitTimer->start();
}

void frmCardList::refitNow() {
    // Stopped so that a timeout already due does not refit a second time. The list is emptied
    // before the loop, and rows are refitted only when the model reports a changed width.
    m_refitTimer->stop();
    bool changed = false;
    for (int column : std::exchange(m_pendingRefits, {}))
        changed |= m_model->setColumnWidth(column, m_grid->columnWidth(column));
    if (changed)
        m_grid->refitRows();
}

int frmCardList::rowCount() const {
    return m_model->rowCount();
}

QString frmCardList::cardNameAt(int row) const {
    // Any row outside 1..rowCount, including 0, gives an empty name.
    return row >= 1 && row <= rowCount() ? m_model->cardName(row - 1) : QString();
}

int frmCardList::selectedRow() const {
    // The current row is preferred when it is selected, so the row the user last clicked wins.
    // Otherwise the first row that selectedRows reports is used.
    const QModelIndex current = m_grid->currentIndex();
    if (current.isValid() && m_grid->selectionModel()->isRowSelected(current.row()))
        return current.row() + 1;
    const QModelIndexList rows = m_grid->selectionModel()->selectedRows();
    return rows.isEmpty() ? 0 : rows.first().row() + 1;
}

QStringList frmCardList::selectedCardNames() const {
    QStringList names;
    // Names follow the ranges in the selection's order, and each range runs from top to bottom.
    for (const QItemSelectionRange& range : m_grid->selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            names << m_model->cardName(row);
    }
    return names;
}

void frmCardList::selectRow(int row) {
    // Row 0, or a number past the end, clears the selection instead of selecting.
    if (row < 1 || row > rowCount()) {
        m_grid->clearSelection();
        return;
    }
    m_grid->selectRow(row - 1);
}

bool frmCardList::refreshCard(const QString& cardName) {
    try {
        // False from the model means the card cannot stay in its row. No summary is sent then.
        if (!m_model->refreshCard(*m_state.database(), cardName))
            return false;
        // The copies and value shown in the status bar changed with the row.
        emitSummary();
        return true;
    } catch (const AppError& error) {
        ErrorBox::showInModule(this, error, QStringLiteral("LoadTheGrid"));
        return false;
    }
}

void frmCardList::cmbSort_Click(int index) {
    try {
        // Only stores the order. The list is re-sorted by the next reload (Sort).
        SortOrder::store(*m_state.database(), index);
    } catch (const AppError& error) {
        ErrorBox::showInModule(this, error, QStringLiteral("cmbSort_Click"));
    }
}

void frmCardList::cmdNewCard_Click() {
    Q_EMIT openCardRequested(CardEditorMode::New, QString(), 0);
}

// Returns 0 without a message when nothing is selected, and 0 after a warning when the selected
// row's card was already deleted.
int frmCardList::liveSelectedRow() {
    const int row = selectedRow();
    if (row && m_model->isDeleted(row - 1)) {
        MessageBox::show(this, AppVersion::applicationTitle(), deletedRowText(),
                         MessageBox::Icon::Exclamation);
        return 0;
    }
    return row;
}

void frmCardList::cmdEditCard_Click() {
    if (const int row = liveSelectedRow())
        Q_EMIT openCardRequested(CardEditorMode::Edit, cardNameAt(row), 0);
}

void frmCardList::cmdView_Click() {
    if (const int row = liveSelectedRow())
        Q_EMIT openCardRequested(CardEditorMode::View, cardNameAt(row), row);
}

void frmCardList::cmdDeleteCard_Click() {
    // With one or no live row selected, this falls back to the single selected row, so a deleted
    // card there gets its warning. For example, with three rows selected and one of them deleted,
    // both live rows are asked about and deleted. The rows are 0-based here, hence row - 1.
    QList<int> rows = selectedLiveRows();
    if (rows.size() <= 1) {
        const int row = liveSelectedRow();
        if (!row)
            return;
        rows = {row - 1};
    }
    QStringList names;
    for (int row : rows)
        names << m_model->cardName(row);
    const QString question = names.size() == 1 ? CardDeletion::confirmText(names.first())
                                               : CardDeletion::confirmManyText(names.size());
    // Yes is the default button. Any other answer leaves the cards untouched.
    const auto answer = MessageBox::show(this, CardDeletion::confirmTitle(), question,
                                         MessageBox::Icon::Exclamation,
                                         QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer != QMessageBox::Yes)
        return;
    try {
        CardDeletion::deleteCards(*m_state.database(), names);
    } catch (const AppError& error) {
        ErrorBox::showInModule(this, error, QStringLiteral("cmdDeleteCard_Click"));
        return;
    }
    // Marked first: a reload (manual refresh off) replaces the rows and the marks with them;
    // without one the rows show at once that their cards are gone.
    for (int row : rows)
        m_model->markDeleted(row);
    emitSummary();
    Q_EMIT m_events.cardsDeleted(names);
}

// Sorted so that the names asked about and the rows marked follow the list's order, even when the
// ranges were selected out of order.
QList<int> frmCardList::selectedLiveRows() const {
    QList<int> rows;
    for (const QItemSelectionRange& range : m_grid->selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            if (!m_model->isDeleted(row))
                rows << row;
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

void frmCardList::grdCardList_RequestEdit() {
    QCoreApplication::processEvents();
    // The choice of mark decides the command. A click goes through the button's own handler,
    // including the warning about a deleted card.
    if (m_optView->isChecked())
        m_cmdView->click();
    else
        m_cmdEditCard->click();
}

QString frmCardList::caption() {
    return tr("VELOR Card List");
}

// Shown by liveSelectedRow when View or Edit meets a deleted row.
QString frmCardList::deletedRowText() {
    return tr("This card was deleted; press F5 to refresh the list.");
}
