/*
 * Paints each card list cell in two passes. The style first draws the background, selection and
 * focus from a copy of the option with its text blanked; then the delegate draws the text or the
 * picture itself. A text cell is either one elided line aligned as the model asks, or the lines of
 * the column's TextWrapper placed at its line spacing. Deleted cards are drawn in the disabled
 * text colour and struck through. A picture cell asks the ThumbnailCache for its file and draws
 * the image centred, a card-shaped mark while it is not ready, or nothing when the cache reports
 * None.
 */
#include "cardlist/CardCellDelegate.h"

#include "cardlist/CardListModel.h"
#include "cardlist/ThumbnailCache.h"

#include <QApplication>
#include <QPainter>

void CardCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    // Blanking the copy's text keeps the style from painting the text a second time under the
    // delegate's own lines.
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    const QString text = background.text;
    background.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);
    const auto* model = qobject_cast<const CardListModel*>(index.model());
    // The picture column draws its thumbnail instead of text, even when the model gives that cell
    // a text.
    if (model && index.column() == model->pictureColumn()) {
        paintPicture(painter, option, index);
        return;
    }
    if (text.isEmpty())
        return;

    // A column with a TextWrapper gets wrapped lines; any other column, or a cell whose model is
    // not a CardListModel, gets one elided line.
    const TextWrapper* wrapper = model ? model->wrapperFor(index.column()) : nullptr;
    // The text area loses the horizontal margin on both sides and the vertical margin at the top
    // only; the clip to option.rect keeps longer text inside the cell.
    const QRect area =
        option.rect.adjusted(CardListModel::horizontalMargin, CardListModel::verticalMargin,
                             -CardListModel::horizontalMargin, 0);
    painter->save();
    painter->setClipRect(option.rect);
    const bool selected = option.state & QStyle::State_Selected;
    // A card deleted since the list was loaded stays in its row, greyed and struck through.
    const bool deleted = index.data(CardListModel::DeletedRole).toBool();
    painter->setPen(
        deleted ? option.palette.color(QPalette::Disabled, QPalette::Text)
                : option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    if (!wrapper) {
        QFont font = background.font;
        font.setStrikeOut(deleted);
        painter->setFont(font);
        const QString shown = QFontMetrics(font).elidedText(text, Qt::ElideRight, area.width());
        // Only the horizontal part of the model's alignment is kept, defaulting to left, and the
        // line always sits at the top of the area.
        const Qt::Alignment alignment =
            index.data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask;
        painter->drawText(
            area, (alignment ? alignment : Qt::AlignLeft) | Qt::AlignTop | Qt::TextSingleLine,
            shown);
    } else {
        QFont font = wrapper->font();
        font.setStrikeOut(deleted);
        painter->setFont(font);
        const qreal spacing = wrapper->lineSpacing();
        const qreal ascent = QFontMetricsF(wrapper->font()).ascent();
        // The first baseline lies one ascent below the area's top, and each later line one line
        // spacing lower.
        qreal y = area.top() + ascent;
        // The lines are split at the width CardListModel::textWidth gives for the cell width plus
        // one.
        for (const QString& line :
             wrapper->lines(text, CardListModel::textWidth(option.rect.width() + 1))) {
            painter->drawText(QPointF(area.left(), y), line);
            y += spacing;
        }
    }
    painter->restore();
}

void CardCellDelegate::paintPicture(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    // Until setThumbnails is called, picture cells stay blank.
    if (!m_thumbnails)
        return;
    QImage image;
    const ThumbnailCache::State state =
        m_thumbnails->thumbnail(index.data(CardListModel::PictureRole).toString(), &image);
    if (state == ThumbnailCache::State::None)
        return;
    // The picture area is inset by both margins on every side, with one more pixel taken on the
    // right.
    const QRect area =
        option.rect.adjusted(CardListModel::horizontalMargin, CardListModel::verticalMargin,
                             -CardListModel::horizontalMargin - 1, -CardListModel::verticalMargin);
    // Any state other than None and Ready shows the mark, crossed only for Failed.
    if (state != ThumbnailCache::State::Ready) {
        paintMark(painter, option, area, state == ThumbnailCache::State::Failed);
        return;
    }
    // The thumbnail was decoded for the screen's pixels: drawn at its own size it is copied
    // pixel for pixel; only a narrowed column scales it down.
    const qreal ratio = painter->device()->devicePixelRatioF();
    // At a device pixel ratio of 2, a 160×220 image is 80×110 logical pixels; it is drawn at that
    // size unless the area is smaller in either direction, when it is scaled down with its aspect
    // kept.
    const QSizeF natural = QSizeF(image.size()) / ratio;
    const QSizeF shown = natural.width() <= area.width() && natural.height() <= area.height()
                             ? natural
                             : natural.scaled(QSizeF(area.size()), Qt::KeepAspectRatio);
    // The image is centred in the area on both axes, so a narrow column leaves equal gaps on both
    // sides.
    const QRectF target(area.left() + (area.width() - shown.width()) / 2,
                        area.top() + (area.height() - shown.height()) / 2, shown.width(),
                        shown.height());
    painter->save();
    painter->setClipRect(option.rect);
    // Smooth filtering is turned on only when the shown size differs from the natural one.
    painter->setRenderHint(QPainter::SmoothPixmapTransform, shown != natural);
    // A deleted card's thumbnail is drawn at 40 percent opacity.
    if (index.data(CardListModel::DeletedRole).toBool())
        painter->setOpacity(0.4);
    painter->drawImage(target, image);
    painter->restore();
}

void CardCellDelegate::paintMark(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QRect& area, bool failed) {
    // A small card outline, the same for every cell, so a screen of loading rows stays calm.
    const QSize thumb = CardListModel::thumbnailSize();
    // The mark starts at half the thumbnail size, is scaled to fill the area with its aspect kept,
    // then capped at that half; for a 100×140 thumbnail and a 40-pixel-high area it is about
    // 29×40.
    const QSizeF mark = QSizeF(thumb.width() * 0.5, thumb.height() * 0.5)
                            .scaled(QSizeF(area.size()), Qt::KeepAspectRatio)
                            .boundedTo(QSizeF(thumb) * 0.5);
    const QRectF box(area.left() + (area.width() - mark.width()) / 2,
                     area.top() + (area.height() - mark.height()) / 2, mark.width(), mark.height());
    const bool selected = option.state & QStyle::State_Selected;
    QColor colour = option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    // The outline uses the text colour, or the highlighted text colour on a selected row, at 35
    // percent alpha.
    colour.setAlphaF(0.35f);
    painter->save();
    painter->setClipRect(option.rect);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(colour, 1));
    painter->setBrush(Qt::NoBrush);
    // The half-pixel inset puts the one-pixel pen's line on whole pixels.
    painter->drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    // A failed file adds a diagonal from top left to bottom right, two pixels in from the corners.
    if (failed)
        painter->drawLine(box.topLeft() + QPointF(2, 2), box.bottomRight() - QPointF(2, 2));
    painter->restore();
}
