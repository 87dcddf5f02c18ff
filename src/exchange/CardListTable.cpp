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
    auto rows = std::make_shared<QList<QStringList>>();
    if (!sources.isEmpty()) {
        auto query = db.statement(SortOrder::query(SortOrder::read(db), sources));
        while (Database::step(*query)) {
            QStringList cells;
            for (int i = 0; i < sources.size(); ++i)
                cells << cellText(query->getColumn(i));
            rows->append(cells);
        }
    }
    ExportTable table;
    table.headers = headers;
    table.rowCount = int(rows->size());
    table.row = [rows](int row) { return rows->at(row); };
    return table;
}
