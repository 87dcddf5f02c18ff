#include "cardlist/CardCellDelegate.h"

#include "cardlist/CardListModel.h"

#include <QApplication>
#include <QPainter>

void CardCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    const QString text = background.text;
    background.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);
    if (text.isEmpty())
        return;

    const auto* model = qobject_cast<const CardListModel*>(index.model());
    const TextWrapper* wrapper = model ? model->wrapperFor(index.column()) : nullptr;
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
        qreal y = area.top() + ascent;
        for (const QString& line :
             wrapper->lines(text, CardListModel::textWidth(option.rect.width() + 1))) {
            painter->drawText(QPointF(area.left(), y), line);
            y += spacing;
        }
    }
    painter->restore();
}
