/*
 * Maps a stored column to an export kind by looking up its declared type in the column lists of
 * Card_Info or of a detail table. ofColumn() is the single lookup, and ofAllFields() applies it
 * once to every card field.
 */
#include "exchange/ExportKinds.h"

#include "cardeditor/CardColumns.h"
#include "exchange/CardField.h"

namespace {
// Card_Info gives the general columns, and any other name must equal a detail table's name. An
// unknown table gives null.
const QList<CardColumn>* columnsOf(const QString& table) {
    if (table == QLatin1String("Card_Info"))
        return &CardColumns::general();
    for (CardRecord::Kind kind : CardColumns::detailKinds()) {
        if (CardColumns::detailTable(kind) == table)
            return &CardColumns::detail(kind);
    }
    return nullptr;
}
} // namespace

ExportTable::Kind ExportKinds::ofColumn(const QString& table, const QString& column) {
    if (const QList<CardColumn>* columns = columnsOf(table)) {
        for (const CardColumn& stored : *columns) {
            if (stored.name != column)
                continue;
            // Real becomes Money and Integer becomes Number. A column missing from its table falls
            // through to Text below.
            switch (stored.type) {
            case CardColumn::Type::Real:
                return ExportTable::Kind::Money;
            case CardColumn::Type::Integer:
                return ExportTable::Kind::Number;
            case CardColumn::Type::Text:
                return ExportTable::Kind::Text;
            }
        }
    }
    return ExportTable::Kind::Text;
}

QList<ExportTable::Kind> ExportKinds::ofAllFields() {
    // Built on the first call and kept in a function-local static; later calls return the same
    // list.
    static const QList<ExportTable::Kind> kinds = [] {
        QList<ExportTable::Kind> built;
        for (const CardField& field : CardFields::all())
            built << ofColumn(field.table, field.column);
        return built;
    }();
    return kinds;
}
