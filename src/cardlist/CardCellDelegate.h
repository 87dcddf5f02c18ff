#pragma once

#include <QStyledItemDelegate>

class ThumbnailCache;

// Paints a card list cell: names bold and wrapped (a word too long for the column ends in an
// ellipsis), notes wrapped in full, everything else on one line. The lines are the ones the
// model measured the row with, so nothing is cut off. A picture cell shows the card's thumbnail
// as far as the cache has it, a quiet mark while it is loading or cannot be read, and nothing
// for a card without a picture.
class CardCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setThumbnails(const ThumbnailCache* thumbnails) { m_thumbnails = thumbnails; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    void paintPicture(QPainter* painter, const QStyleOptionViewItem& option,
                      const QModelIndex& index) const;
    // The card-shaped outline shown in place of a thumbnail; crossed for a file that failed.
    static void paintMark(QPainter* painter, const QStyleOptionViewItem& option, const QRect& area,
                          bool failed);

    const ThumbnailCache* m_thumbnails = nullptr;
};
