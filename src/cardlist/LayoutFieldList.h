#pragma once

#include <QListWidget>

// The layout list of the grid set-up window: it takes drops only from the list of available
// fields; everywhere else a drag shows the no-drop pointer.
class LayoutFieldList : public QListWidget {
    Q_OBJECT
public:
    LayoutFieldList(QWidget* source, QWidget* parent);

Q_SIGNALS:
    void fieldDropped();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QWidget* m_source;
};
