/*
 * Shows every card set in a sortable table, with a completion bar column and a totals row.
 * LoadSets fills the model from SetsOverview and keeps the current set selected across a reload.
 * Enter or a double-click on a set row stores that set's name and accepts the window. LoadTheForm
 * runs the window modally and returns chosenSet() afterwards.
 */
#include "sets/frmSetsOverview.h"

#include "data/AppError.h"
#include "sets/CompletionBarDelegate.h"
#include "sets/SetsOverview.h"
#include "sets/SetsOverviewModel.h"
#include "shell/ErrorBox.h"
#include "shell/ModalDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

frmSetsOverview::frmSetsOverview(Database& db, QWidget* parent) : QDialog(parent), m_db(db) {
    setObjectName(QStringLiteral("frmSetsOverview"));
    setWindowTitle(caption());
    auto* layout = new QVBoxLayout(this);
    auto* hint = new QLabel(
        tr("&Sets (Enter or a double-click shows the set's cards in the card list):"), this);
    hint->setObjectName(QStringLiteral("lblSets"));
    layout->addWidget(hint);

    // The model is owned by the dialog. The delegate draws the Completion column from the value
    // the model gives under CompletionRole.
    m_model = new SetsOverviewModel(this);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("tblSets"));
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With this off, Tab leaves the table for the Close button instead of walking through the
    // cells.
    m_table->setTabKeyNavigation(false);
    m_table->verticalHeader()->hide();
    m_table->setItemDelegateForColumn(
        SetsOverviewModel::Completion,
        new CompletionBarDelegate(SetsOverviewModel::CompletionRole, m_table));
    m_table->setSortingEnabled(true);
    m_table->horizontalHeader()->setSortIndicator(SetsOverviewModel::Name, Qt::AscendingOrder);
    m_table->horizontalHeader()->setStretchLastSection(false);
    hint->setBuddy(m_table);
    connect(m_table, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { choose(index.row()); });
    layout->addWidget(m_table);

    auto* buttons = new QDialogButtonBox(this);
    auto* close = buttons->addButton(tr("&Close"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("cmdClose"));
    // Close does not take Enter, so keyPressEvent can use Enter to choose a set.
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Room for every column, within the screen.
    const QSize room = screen() ? screen()->availableGeometry().size() * 0.9 : QSize(900, 600);
    resize(std::min(860, room.width()), std::min(560, room.height()));
}

QString frmSetsOverview::LoadTheForm(QWidget* parent, Database& db) {
    frmSetsOverview window(db, parent);
    window.LoadSets();
    ModalDialog::exec(window);
    return window.chosenSet();
}

void frmSetsOverview::LoadSets() {
    // The selected set's name is kept before the rows are replaced, so a reload can reselect it.
    const QString selected = m_model->setAt(m_table->currentIndex().row());
    try {
        m_model->setCurrency(Currency::stored(m_db));
        m_model->setSets(SetsOverview::load(m_db));
    } catch (const AppError& error) {
        ErrorBox::show(this, error, QStringLiteral(" frmSetsOverview.LoadSets"));
        // After an error the table is left empty rather than showing stale rows.
        m_model->setSets({});
    }
    const QHeaderView* header = m_table->horizontalHeader();
    // The new rows are sorted by the header's current column and order, so a reload keeps the
    // user's sort.
    m_model->sort(header->sortIndicatorSection(), header->sortIndicatorOrder());
    m_table->resizeColumnsToContents();
    int row = 0;
    // The last row with a matching name wins. With no match, or with an empty name, the top row is
    // selected.
    for (int r = 0; r < m_model->rowCount(); ++r)
        if (!selected.isEmpty() && m_model->setAt(r) == selected)
            row = r;
    // With no rows this index is invalid, so Enter does nothing.
    m_table->setCurrentIndex(m_model->index(row, 0));
}

void frmSetsOverview::keyPressEvent(QKeyEvent* event) {
    // Enter chooses the current set rather than pressing a default button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        m_table->currentIndex().isValid()) {
        choose(m_table->currentIndex().row());
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmSetsOverview::choose(int row) {
    // The totals row names no set, so the window stays open.
    if (m_model->isTotals(row))
        return;
    m_chosen = m_model->setAt(row);
    // accept ends the modal run, and LoadTheForm returns the name stored here.
    accept();
}

QString frmSetsOverview::caption() {
    return tr("Sets Overview");
}
