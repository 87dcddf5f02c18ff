/*
 * Offers a drag-only list whose drags copy and carry the first dragged item's UserRole text, UTF-8
 * encoded, under mimeType().
 */
#include "cardlist/AvailableFieldList.h"

#include <QMimeData>

AvailableFieldList::AvailableFieldList(QWidget* parent) : QListWidget(parent) {
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
    setAcceptDrops(false);
}

QMimeData* AvailableFieldList::mimeData(const QList<QListWidgetItem*>& items) const {
    auto* data = new QMimeData; // owned by the drag
    // With no items the drag carries no payload.
    if (!items.isEmpty())
        data->setData(mimeType(), items.first()->data(Qt::UserRole).toString().toUtf8());
    return data;
}
