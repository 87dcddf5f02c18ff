#pragma once

#include <QStyledItemDelegate>

// Paints a card list cell: names bold and wrapped (a word too long for the column ends in an
// ellipsis), notes wrapped in full, everything else on one line. The lines are the ones the
// model measured the row with, so nothing is cut off.
class CardCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
