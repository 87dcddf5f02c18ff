#include "history/ValueHistoryModel.h"

#include "reports/NumberFormat.h"

namespace {
const NumberFormat& countFormat() {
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
    return parent.isValid() ? 0 : static_cast<int>(m_points.size());
}

int ValueHistoryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

const ValuePoint& ValueHistoryModel::pointAt(int row) const {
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
    static const QStringList headers{QStringLiteral("Date"), QStringLiteral("Cards"),
                                     QStringLiteral("Copies"), QStringLiteral("Value")};
    return headers.value(section);
}

ExportTable ValueHistoryModel::table() const {
    ExportTable table;
    for (int column = 0; column < ColumnCount; ++column)
        table.headers << headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    table.rowCount = rowCount();
    table.row = [this](int row) {
        QStringList cells;
        for (int column = 0; column < ColumnCount; ++column)
            cells << text(pointAt(row), column);
        return cells;
    };
    return table;
}
