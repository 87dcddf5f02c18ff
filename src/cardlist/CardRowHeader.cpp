/*
 * Sizes the grid's hidden row header from the heights the grid measures, one changed row at a
 * time.
 */
#include "cardlist/CardRowHeader.h"

#include "cardlist/CardGridView.h"

CardRowHeader::CardRowHeader(CardGridView* grid) : QHeaderView(Qt::Vertical, grid), m_grid(grid) {}

void CardRowHeader::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                const QList<int>& roles) {
    // Invalid indexes, or a grid without a card model, fall back to the default handling.
    if (!topLeft.isValid() || !bottomRight.isValid() || !m_grid->cardModel()) {
        QHeaderView::dataChanged(topLeft, bottomRight, roles);
        return;
    }
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        const int height = m_grid->measuredRowHeight(row);
        // A row is resized only when its height actually changed.
        if (sectionSize(row) != height)
            resizeSection(row, height);
    }
}
