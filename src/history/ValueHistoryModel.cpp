/*
 * Shows a list of ValuePoint, kept oldest first, as a read-only four-column table in reverse
 * order, so row 0 is the newest point. On screen, cards and copies use a shared count format and
 * values use the model's currency. table() yields the same rows in the same order as plain numbers
 * with English headers for export. setPoints resets the whole model, so views always re-read every
 * row.
 */
#include "history/ValueHistoryModel.h"

#include "exchange/PlainNumber.h"
#include "reports/NumberFormat.h"

namespace {
// The column names: English in a saved file, which other programs read; translated on screen.
const char* const columnNames[] = {QT_TRANSLATE_NOOP("ValueHistoryModel", "Date"),
                                   QT_TRANSLATE_NOOP("ValueHistoryModel", "Cards"),
                                   QT_TRANSLATE_NOOP("ValueHistoryModel", "Copies"),
                                   QT_TRANSLATE_NOOP("ValueHistoryModel", "Value")};

const NumberFormat& countFormat() {
    // The format is built once, on first use, and shared by every model.
    static const NumberFormat format(QStringLiteral("#,##0"));
    return format;
}
} // namespace

void ValueHistoryModel::setPoints(const QList<ValuePoint>& points) {
    beginResetModel();
    m_points = points;
    endResetModel();
}

int ValueHistoryModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: only the invisible root has rows.
    return parent.isValid() ? 0 : static_cast<int>(m_points.size());
}

int ValueHistoryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

const ValuePoint& ValueHistoryModel::pointAt(int row) const {
    // With 5 points, row 0 reads index 4 (the newest) and row 4 reads index 0; row must lie in
    // 0..size-1.
    return m_points.at(m_points.size() - 1 - row); // newest first
}

QString ValueHistoryModel::text(const ValuePoint& point, int column) const {
    switch (column) {
    case Date:
        return point.date.toString(Qt::ISODate);
    case Cards:
        return countFormat().formatScaled(point.cards);
    case Copies:
        return countFormat().formatScaled(point.copies);
    case Value:
        return m_currency.formatCents(point.valueCents);
    default:
        return {};
    }
}

QVariant ValueHistoryModel::data(const QModelIndex& index, int role) const {
    // Rows past the end return nothing, so pointAt is never reached with an index outside the
    // list.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole)
        return text(pointAt(index.row()), index.column());
    if (role == Qt::TextAlignmentRole && index.column() != Date)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant ValueHistoryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (section < 0 || section >= ColumnCount)
        return {};
    // tr uses the same context as the QT_TRANSLATE_NOOP marks, so the marked names are translated
    // on screen.
    return tr(columnNames[section]);
}

ExportTable ValueHistoryModel::table() const {
    ExportTable table;
    for (int column = 0; column < ColumnCount; ++column)
        table.headers << QString::fromUtf8(columnNames[column]);
    // The amounts leave as plain numbers: the currency goes into the value's header.
    table.headers[Value] += QStringLiteral(" (%1)").arg(m_currency.symbol());
    table.kinds = {ExportTable::Kind::Text, ExportTable::Kind::Number, ExportTable::Kind::Number,
                   ExportTable::Kind::Money};
    table.rowCount = rowCount();
    // The lambda captures this, so the returned table must not be used after the model is gone.
    table.row = [this](int row) {
        const ValuePoint& point = pointAt(row);
        return QStringList{point.date.toString(Qt::ISODate), QString::number(point.cards),
                           QString::number(point.copies), PlainNumber::cents(point.valueCents)};
    };
    return table;
}
