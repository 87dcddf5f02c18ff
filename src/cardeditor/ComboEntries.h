#pragma once

#include <QStringList>

class Database;
struct ComboList;

// The entries of one of the editor's drop-down lists, read from its lookup table.
class ComboEntries {
public:
    // "N/A" first when the list starts with it, then the values in ascending order.
    static QStringList read(Database& db, const ComboList& list);
};
