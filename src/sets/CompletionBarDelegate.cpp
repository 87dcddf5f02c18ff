/*
 * Paints each cell whose model gives a number under the chosen role as a horizontal bar from 0 to
 * 100, with the cell's display text centred on it; a cell without that value is painted the
 * ordinary way.
 */
#include "sets/CompletionBarDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionProgressBar>

#include <algorithm>
#include <cmath>

CompletionBarDelegate::CompletionBarDelegate(int role, QObject* parent)
    : QStyledItemDelegate(parent), m_role(role) {}

void CompletionBarDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    const QVariant completion = index.data(m_role);
    // An invalid value, such as the model's empty completion for a set of unknown size, falls back
    // to the default painting.
    if (!completion.isValid()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    // The item is drawn without its text first, so the selection and background still show beneath
    // the bar.
    cell.text.clear(); // the bar carries the text
    QStyle* style = cell.widget ? cell.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);

    QStyleOptionProgressBar bar;
    bar.rect = option.rect.adjusted(2, 2, -2, -2);
    bar.minimum = 0;
    // The completion is rounded and held to this range: 99.6 gives 100, and so does 137.2.
    bar.maximum = 100;
    // More cards than the set's size (variants counted as cards) fill the bar, no further.
    bar.progress = int(std::clamp(std::lround(completion.toDouble()), 0L, 100L));
    bar.text = index.data(Qt::DisplayRole).toString();
    bar.textVisible = true;
    bar.textAlignment = Qt::AlignCenter;
    bar.state = option.state | QStyle::State_Horizontal;
    bar.palette = option.palette;
    bar.fontMetrics = option.fontMetrics;
    style->drawControl(QStyle::CE_ProgressBar, &bar, painter, cell.widget);
}
