#include "exchange/CardListTable.h"

#include "cardlist/GridFieldCatalogue.h"
#include "cardlist/GridSetupStore.h"
#include "cardlist/SortOrder.h"
#include "data/Database.h"

#include <charconv>
#include <memory>

namespace {
QString cellText(const SQLite::Column& column) {
    if (!column.isFloat())
        return Database::text(column);
    char number[64];
    const auto result = std::to_chars(number, number + sizeof number, column.getDouble());
    return QString::fromLatin1(number, result.ptr - number);
}
} // namespace

ExportTable CardListTable::stored(Database& db) {
    QStringList headers;
    QStringList sources;
    for (const GridColumn& column :
         GridFieldCatalogue::columnsFor(GridSetupStore::load(db), GridFieldCatalogue::Widths{})) {
        if (!column.visible || column.source.isEmpty())
            continue; // the hidden column that only carries the name
        headers << column.header;
        sources << column.source;
    }
    ExportTable table;
    table.headers = headers;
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
