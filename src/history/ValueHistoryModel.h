#pragma once

#include "data/Currency.h"
#include "exchange/ExportTable.h"
#include "history/ValuePoint.h"

#include <QAbstractTableModel>
#include <QList>

// The value history's points as a table (date, cards, copies, value in the collection's
// currency), newest first as a collector reads them; the same rows as a CSV table of numbers.
class ValueHistoryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Date, Cards, Copies, Value, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    // The currency the values show in (before the points are given).
    void setCurrency(const Currency& currency) { m_currency = currency; }
    const Currency& currency() const { return m_currency; }
    // Points oldest first, as ValueHistory::series gives them.
    void setPoints(const QList<ValuePoint>& points);
    const QList<ValuePoint>& points() const { return m_points; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The rows for Save as CSV: plain numbers, the currency in the value's header
    // ("Value ($)"), so that a spreadsheet can count with them.
    ExportTable table() const;

private:
    const ValuePoint& pointAt(int row) const;
    QString text(const ValuePoint& point, int column) const;

    QList<ValuePoint> m_points;
    Currency m_currency;
};
