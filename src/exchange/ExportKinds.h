#pragma once

#include "exchange/ExportTable.h"

#include <QList>
#include <QString>

// The kind of figure a stored card column holds, as an export's column kinds: money for the
// slots' values, a number for the counts and the other number columns, text for the rest.
class ExportKinds {
public:
    // A column of Card_Info or of a detail table; Text for anything else (an expression).
    static ExportTable::Kind ofColumn(const QString& table, const QString& column);
    // The kinds of every card field, in the order of CardFields::all() (the all-fields export).
    static QList<ExportTable::Kind> ofAllFields();
};
