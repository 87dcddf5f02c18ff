#include "cardlist/CardGridView.h"

#include "cardlist/CardCellDelegate.h"
#include "cardlist/CardListModel.h"
#include "cardlist/CardRowHeader.h"

#include <QKeyEvent>

CardGridView::CardGridView(QWidget* parent) : QTableView(parent) {
    setObjectName(QStringLiteral("grdCardList"));
    setFont(CardListModel::gridFont());
    auto* rows = new CardRowHeader(this);
    setVerticalHeader(rows);
    rows->hide();
    // The grid sets every row's height itself (refitRows): the header's own sizing asks each
    // row again after every change of rows, which takes most of a key typed in the find box
    // when a million rows are shown.
    rows->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsMovable(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Shift and Ctrl select many cards (for the commands on a selection); the commands on one
    // card take the current row.
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Arrow keys move between cells; Tab leaves the grid for the next control.
    setTabKeyNavigation(false);
    horizontalHeader()->setSectionsClickable(true);
    setWordWrap(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setItemDelegate(new CardCellDelegate(this));
}

void CardGridView::setCardModel(CardListModel* model) {
    m_model = model;
    setModel(model);
    // A row added to the header starts at the height of a row of one line, the most common.
    verticalHeader()->setDefaultSectionSize(model->singleLineHeight() + gridLine());
    // The header keeps its sections' sizes across a reset: each row gets its own height anew.
    connect(model, &QAbstractItemModel::modelReset, this, &CardGridView::refitRows);
}

int CardGridView::gridLine() const {
    // The grid line is drawn inside the row's section; without it two-line names lose a line.
    return showGrid() ? 1 : 0;
}

int CardGridView::sizeHintForRow(int row) const {
    if (!m_model || row < 0 || row >= m_model->rowCount())
        return QTableView::sizeHintForRow(row);
    return measuredRowHeight(row);
}

int CardGridView::measuredRowHeight(int row) const {
    return m_model->rowHeight(row) + gridLine();
}

void CardGridView::refitRows() {
    if (!m_model)
        return;
    QHeaderView* header = verticalHeader();
    // Without updates each resize only records the new size; only rows whose height differs
    // from what their section holds are touched.
    const bool updates = header->updatesEnabled();
    header->setUpdatesEnabled(false);
    const int rows = std::min(m_model->rowCount(), header->count());
    for (int row = 0; row < rows; ++row) {
        const int height = measuredRowHeight(row);
        if (header->sectionSize(row) != height)
            header->resizeSection(row, height);
    }
    header->setUpdatesEnabled(updates);
}

void CardGridView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept(); // Enter does nothing in the list
        return;
    }
    QTableView::keyPressEvent(event);
}

void CardGridView::mouseDoubleClickEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid()) {
        QTableView::mouseDoubleClickEvent(event);
        return;
    }
    event->accept();
    Q_EMIT requestEdit(index.row(), index.column());
}
