#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class Database;

// The card list's five orders. The chosen index lives in Prog_Options row Sorting.
class SortOrder {
    Q_DECLARE_TR_FUNCTIONS(SortOrder)
public:
    static constexpr int count = 5;

    // The entries of the sort chooser, in index order.
    static QStringList entries();
    // The card query of an order, as the list runs it: "SELECT * FROM Card_Info ... ORDER BY ...".
    static QString query(int index);
    // The same rows and order with only the given Card_Info columns selected.
    static QString query(int index, const QStringList& columns);
    // The Card_Info columns an order sorts by besides the card name, in their order.
    static QStringList keyColumns(int index);
    // The order a click on a column's header chooses: the one that sorts by that Card_Info column
    // first; -1 when no order starts with it.
    static int forColumn(const QString& column);
    // The header's tooltip for a column: what a click on it does.
    static QString headerTip(const QString& column);

    // Number of rows an order lists.
    static QString countQuery(int index);
    // An index outside 0..4 (only possible by editing the file by hand) means the name order.
    static int normalised(int index) { return index >= 0 && index < count ? index : 0; }

    // Reads the stored index; anything that is not a whole number 0..4 reads as 0. Throws
    // AppError when the row is missing or the read fails.
    static int read(Database& db);
    static void store(Database& db, int index);

private:
    static QString whereClause(int index);
    static QString orderBy(int index);
};
