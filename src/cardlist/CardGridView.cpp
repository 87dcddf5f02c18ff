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
    rows->setSectionResizeMode(QHeaderView::ResizeToContents);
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
}

int CardGridView::sizeHintForRow(int row) const {
    if (!m_model || row < 0 || row >= m_model->rowCount())
        return QTableView::sizeHintForRow(row);
    return measuredRowHeight(row);
}

int CardGridView::measuredRowHeight(int row) const {
    // The grid line is drawn inside the row's section; without it two-line names lose a line.
    return m_model->rowHeight(row) + (showGrid() ? 1 : 0);
}

void CardGridView::refitRows() {
    verticalHeader()->resizeSections(QHeaderView::ResizeToContents);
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
