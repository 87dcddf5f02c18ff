#include "cardlist/LayoutFieldList.h"

#include <QDropEvent>

LayoutFieldList::LayoutFieldList(QWidget* source, QWidget* parent)
    : QListWidget(parent), m_source(source) {
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DropOnly);
}

void LayoutFieldList::dragEnterEvent(QDragEnterEvent* event) {
    if (event->source() == m_source)
        event->acceptProposedAction();
    else
        event->ignore();
}

void LayoutFieldList::dragMoveEvent(QDragMoveEvent* event) {
    if (event->source() == m_source)
        event->acceptProposedAction();
    else
        event->ignore();
}

void LayoutFieldList::dropEvent(QDropEvent* event) {
    if (event->source() != m_source) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    Q_EMIT fieldDropped();
}
