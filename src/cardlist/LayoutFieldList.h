#pragma once

#include <QListWidget>

// The layout list of the grid set-up window: it takes only fields dragged from the list of
// available fields; anywhere else in the window a drag shows the no-drop pointer.
class LayoutFieldList : public QListWidget {
    Q_OBJECT
public:
    explicit LayoutFieldList(QWidget* parent);

Q_SIGNALS:
    void fieldDropped(const QString& displayName);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
