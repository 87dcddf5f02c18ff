#pragma once

#include <QStringList>

class Database;

// The card list's layout: Grid_Setup, one row per column, numbered from 0 in display order.
class GridSetupStore {
public:
    // Display names in Item_Number order.
    static QStringList load(Database& db);
    // Replaces the whole layout in one transaction, numbering the entries 0..n-1.
    static void save(Database& db, const QStringList& layout);
};
