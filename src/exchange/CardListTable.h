#pragma once

#include "exchange/ExportTable.h"

class Database;

// The card list as it is stored: the columns of the saved layout (Grid_Setup, or the default
// columns when none is saved) in the saved sort order. For exports made without the window.
class CardListTable {
public:
    // Reads the rows one at a time as they are written (ExportTable::next), while db is open.
    // Throws AppError.
    static ExportTable stored(Database& db);
};
