#include "exchange/ReportRows.h"

#include "data/Database.h"
#include "reports/ReportDataSource.h"
#include "reports/ReportLayout.h"
#include "reports/ReportLayoutReader.h"

#include <algorithm>
#include <memory>

namespace {
QStringList detailFields(const ReportLayout& layout) {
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
    QStringList names;
    if (!layout.groupBy.isEmpty())
        names << layout.groupBy;
    for (const ReportElement& field : fields) {
        if (!names.contains(field.field))
            names << field.field;
    }
    return names;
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
    const ReportLayout layout = ReportLayoutReader::builtIn(reportName);
    const QStringList fields = detailFields(layout);
    ExportTable table;
    for (const QString& field : fields)
        table.headers << heading(layout, field);
    table.rowCount =
        db.scalar(QStringLiteral("SELECT count(*) FROM (%1)").arg(layout.query)).toInt();
    // One pass over the rows: each row is asked for once, in order.
    auto source = std::make_shared<ReportDataSource>(db, layout.query, QString());
    QList<int> columns;
    for (const QString& field : fields)
        columns << source->column(field);
    table.row = [source, columns](int) {
        QStringList cells;
        if (!source->next())
            return cells;
        for (const int column : columns)
            cells << (column < 0 || source->isNull(column) ? QString() : source->text(column));
        return cells;
    };
    return table;
}
