#include "exchange/CardListTable.h"

#include "cardlist/GridFieldCatalogue.h"
#include "cardlist/GridSetupStore.h"
#include "cardlist/SortOrder.h"
#include "data/Database.h"
#include "exchange/ExportKinds.h"
#include "exchange/PlainNumber.h"

#include <memory>

namespace {
// A value as stored, a real as its shortest text: the import reads back exactly what it held.
QString cellText(const SQLite::Column& column) {
    if (!column.isFloat())
        return Database::text(column);
    return PlainNumber::number(column.getDouble());
}
} // namespace

ExportTable CardListTable::stored(Database& db) {
    QStringList headers;
    QStringList sources;
    QList<ExportTable::Kind> kinds;
    for (const GridColumn& column :
         GridFieldCatalogue::columnsFor(GridSetupStore::load(db), GridFieldCatalogue::Widths{})) {
        if (!column.visible || column.source.isEmpty())
            continue; // the hidden column that only carries the name
        headers << column.header;
        sources << column.source;
        kinds << ExportKinds::ofColumn(QStringLiteral("Card_Info"), column.source);
    }
    ExportTable table;
    table.headers = headers;
    table.kinds = kinds;
    if (sources.isEmpty())
        return table;
    // One row at a time from the statement, so that a million cards take no more memory than a
    // few.
    auto query = std::shared_ptr<SQLite::Statement>(
        db.statement(SortOrder::query(SortOrder::read(db), sources)));
    const auto columns = int(sources.size());
    table.next = [query, columns](QStringList& cells) {
        if (!Database::step(*query))
            return false;
        cells.clear();
        for (int i = 0; i < columns; ++i)
            cells << cellText(query->getColumn(i));
        return true;
    };
    return table;
}
