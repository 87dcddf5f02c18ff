#pragma once

#include <QStringList>
#include <functional>

// A table to write to a file: the card list's shown rows, or a report's rows. `row` is asked for
// each row in order, from 0 to rowCount - 1, so that it may read lazily from a statement.
struct ExportTable {
    QStringList headers;
    int rowCount = 0;
    std::function<QStringList(int row)> row; // cells of one row, as shown
};
