#pragma once

#include <QListWidget>

// The list of available fields in the grid set-up window: its entries can be dragged (never
// dropped on it); a drag carries the field's display name.
class AvailableFieldList : public QListWidget {
    Q_OBJECT
public:
    explicit AvailableFieldList(QWidget* parent);

    static QString mimeType() { return QStringLiteral("application/x-ruviziz-grid-field"); }

protected:
    QStringList mimeTypes() const override { return {mimeType()}; }
    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override;
};
