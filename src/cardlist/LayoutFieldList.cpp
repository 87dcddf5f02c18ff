/*
 * Accepts a drag only when its data carries the available-field format, using the same test on
 * enter, move and drop. It then emits fieldDropped with that payload decoded as UTF-8.
 */
#include "cardlist/LayoutFieldList.h"

#include "cardlist/AvailableFieldList.h"

#include <QDropEvent>
#include <QMimeData>

namespace {
bool carriesField(const QDropEvent* event) {
    // A drag with no MIME data at all is refused instead of being read.
    return event->mimeData() && event->mimeData()->hasFormat(AvailableFieldList::mimeType());
}
} // namespace

LayoutFieldList::LayoutFieldList(QWidget* parent) : QListWidget(parent) {
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DropOnly);
}

void LayoutFieldList::dragEnterEvent(QDragEnterEvent* event) {
    if (carriesField(event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void LayoutFieldList::dragMoveEvent(QDragMoveEvent* event) {
    if (carriesField(event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void LayoutFieldList::dropEvent(QDropEvent* event) {
    if (!carriesField(event)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    Q_EMIT fieldDropped(QString::fromUtf8(event->mimeData()->data(AvailableFieldList::mimeType())));
}
