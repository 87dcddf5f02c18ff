#pragma once

#include "cardlist/CardListData.h"
#include "cardlist/GridColumn.h"

#include <QList>
#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <vector>

class Database;

struct sqlite3_stmt;

// Reads the cards of one sort order into a CardListData, only the columns the list shows, in
// one pass over SQLite's own text of each cell. Opening the query and reading its rows are two
// steps, so that a failure to open leaves the list as it was while a failure part-way keeps the
// rows read so far.
class CardListLoader {
public:
    // Called every few thousand rows with the rows read so far and the rows to come in all;
    // lets the caller repaint.
    using Progress = std::function<void(int rowsRead, int rowsTotal)>;

    // Opens the query; throws AppError.
    CardListLoader(Database& db, int sortIndex, const QList<GridColumn>& columns);
    ~CardListLoader();
    CardListLoader(const CardListLoader&) = delete;
    CardListLoader& operator=(const CardListLoader&) = delete;

    // Appends every row to data (whose column count is the number of columns); throws AppError
    // with the complete rows read so far left in data.
    void fill(CardListData& data, const Progress& progress = {});

    // An empty table for the rows of these columns: the shown columns and, after them, the
    // fields the find box searches (CardSearchText::fieldColumns). A column of short texts that
    // many cards share is pooled (CardTextPool).
    static CardListData emptyData(const QList<GridColumn>& columns);
    // Column of the first searched field in the table.
    static int searchColumn(const QList<GridColumn>& columns) { return int(columns.size()); }

    // Both steps at once.
    static CardListData load(Database& db, int sortIndex, const QList<GridColumn>& columns,
                             const Progress& progress = {});
    // One card as a row of the list: its cells in the columns given and its searched fields
    // (empty when the card is not there), its copies and worth, and its order key for the sort
    // order.
    struct Card {
        std::vector<std::string> cells;
        CardListData::Amounts amounts;
        std::string orderKey;
    };
    static Card loadCard(Database& db, const QString& cardName, const QList<GridColumn>& columns,
                         int sortIndex);
    // Number of rows the sort order lists.
    static int count(Database& db, int sortIndex);

    static constexpr int progressInterval = 2048;

private:
    // The query's columns: each Card_Info column once, however many cells show or search it,
    // and for each cell the query column it comes from.
    struct Selection {
        QStringList selected;
        std::vector<int> sourceOf;
    };
    // Reads the cells of the row the statement stands on; folded holds the folded fields.
    class RowReader;

    Database& m_db;
    int m_sortIndex;
    int m_columns;
    Selection m_selection;
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;
    // The rows in the order's sequence, each read where it stands in the table.
    Statement m_statement;
    // The same rows' numbers (rowid) in the order's sequence, and every card in the table's own
    // sequence: read so, the table's pages are read one after the other, once.
    Statement m_orderStatement;
    Statement m_scanStatement;

    static Selection select(const QList<GridColumn>& columns);
    // Reads the rows through m_orderStatement and m_scanStatement; false (nothing read) when
    // the cards' numbers are too scattered to be placed through a table of them.
    bool fillInPlaces(CardListData& data, const Progress& progress);
    void fillInOrder(CardListData& data, const Progress& progress);
    void appendFrom(sqlite3_stmt* statement, RowReader& reader, CardListData& data, int place);
    // The expressions read after the shown columns: a card's copies, its worth in cents and its
    // order key.
    static QStringList extraColumns(int sortIndex);
    // The values of the order's columns as one text that tells every value apart (NULL, quotes
    // and commas included).
    static QString orderKeyExpression(int sortIndex);
};
