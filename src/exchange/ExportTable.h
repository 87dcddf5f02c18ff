#pragma once

#include <QList>
#include <QStringList>
#include <functional>

// A table to write to a file: the card list's shown rows, or a report's rows. `row` is asked for
// each row in order, from 0 to rowCount - 1, so that it may read lazily from a statement. A
// table read once from start to end as it is written sets `next` instead, and needs no count.
// Number and Money columns hold plain numbers (PlainNumber) or, where a stored value is not one,
// its text; a spreadsheet gets their numbers as numeric cells.
struct ExportTable {
    enum class Kind { Text, Number, Money };

    QStringList headers;
    int rowCount = 0;
    std::function<QStringList(int row)> row; // cells of one row, as shown
    // Fills the cells of the next row; false after the last.
    std::function<bool(QStringList& cells)> next;
    QList<Kind> kinds; // per column; a column without one is Text

    Kind kind(int column) const { return kinds.value(column, Kind::Text); }

    // Calls fn with the cells of every row, in order; returns the number of rows.
    template <typename Fn> int eachRow(Fn&& fn) const {
        if (next) {
            int rows = 0;
            for (QStringList cells; next(cells); ++rows)
                fn(cells);
            return rows;
        }
        for (int index = 0; index < rowCount; ++index)
            fn(row(index));
        return rowCount;
    }
};
