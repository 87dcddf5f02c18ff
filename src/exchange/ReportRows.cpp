#include "exchange/ReportRows.h"

#include "data/Currency.h"
#include "data/Database.h"
#include "exchange/PlainNumber.h"
#include "reports/ReportDataSource.h"
#include "reports/ReportLayout.h"
#include "reports/ReportLayoutReader.h"

#include <QRegularExpression>
#include <algorithm>
#include <memory>

namespace {
// A detail field's element, or the group's column (a plain text).
struct SavedField {
    QString name;
    ExportTable::Kind kind = ExportTable::Kind::Text;
};

// The layout was read with `currency`, which turned its money format into the currency's.
ExportTable::Kind kindOf(const ReportElement& element, const Currency& currency) {
    if (element.format == currency.pattern())
        return ExportTable::Kind::Money;
    return element.format.isEmpty() ? ExportTable::Kind::Text : ExportTable::Kind::Number;
}

// A text cell as stored, but a number the report pads for its printed column (" 2", as counts
// are kept for the older layouts) without its blanks.
QString textCell(const QString& text) {
    static const QRegularExpression padded(QStringLiteral("^\\s*(-?\\d+(\\.\\d+)?)\\s*$"));
    const QRegularExpressionMatch match = padded.match(text);
    return match.hasMatch() ? match.captured(1) : text;
}

QList<SavedField> detailFields(const ReportLayout& layout, const Currency& currency) {
    QList<ReportElement> fields;
    for (const ReportElement& element : layout.detail.elements) {
        // A check box's field is saved as its value (1 for a ticked box).
        if (element.kind == ReportElement::Kind::Field ||
            element.kind == ReportElement::Kind::CheckBox)
            fields << element;
    }
    std::stable_sort(
        fields.begin(), fields.end(),
        [](const ReportElement& a, const ReportElement& b) { return a.left < b.left; });
    QList<SavedField> saved;
    QStringList names;
    if (!layout.groupBy.isEmpty()) {
        saved.append({layout.groupBy});
        names << layout.groupBy;
    }
    for (const ReportElement& field : fields) {
        if (!names.contains(field.field)) {
            saved.append({field.field, kindOf(field, currency)});
            names << field.field;
        }
    }
    return saved;
}

// A figure as the report reads it to print it, without its printed format ("1234.5", not
// "$1,234.50"); a text as stored.
QString cellText(const ReportDataSource& source, int column, ExportTable::Kind kind) {
    if (column < 0 || source.isNull(column))
        return {};
    if (kind == ExportTable::Kind::Text)
        return textCell(source.text(column));
    return PlainNumber::number(source.number(column));
}

// The page header's label over a field ("lblCard_Name" heads Card_Name), else the column's name.
QString heading(const ReportLayout& layout, const QString& field) {
    for (const ReportElement& element : layout.pageHeader.elements) {
        if (element.kind == ReportElement::Kind::Label &&
            element.name == QStringLiteral("lbl") + field && !element.text.trimmed().isEmpty())
            return element.text.trimmed();
    }
    return QString(field).replace(QLatin1Char('_'), QLatin1Char(' '));
}
} // namespace

ExportTable ReportRows::table(Database& db, const QString& reportName) {
    const Currency currency = Currency::stored(db);
    const ReportLayout layout = ReportLayoutReader::builtIn(reportName, currency);
    const QList<SavedField> fields = detailFields(layout, currency);
    ExportTable table;
    for (const SavedField& field : fields) {
        QString header = heading(layout, field.name);
        // The amount leaves as a plain number: its header names the currency.
        if (field.kind == ExportTable::Kind::Money)
            header += QStringLiteral(" (%1)").arg(currency.symbol());
        table.headers << header;
        table.kinds << field.kind;
    }
    table.rowCount =
        db.scalar(QStringLiteral("SELECT count(*) FROM (%1)").arg(layout.query)).toInt();
    // One pass over the rows: each row is asked for once, in order.
    auto source = std::make_shared<ReportDataSource>(db, layout.query, QString());
    QList<int> columns;
    for (const SavedField& field : fields)
        columns << source->column(field.name);
    table.row = [source, columns, kinds = table.kinds](int) {
        QStringList cells;
        if (!source->next())
            return cells;
        for (qsizetype i = 0; i < columns.size(); ++i)
            cells << cellText(*source, columns.at(i), kinds.at(i));
        return cells;
    };
    return table;
}
