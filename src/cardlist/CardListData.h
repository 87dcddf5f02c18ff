#pragma once

#include "cardlist/CardListTotals.h"

#include <QByteArrayView>
#include <QString>
#include <memory>
#include <span>
#include <string>
#include <vector>

// The rows of one card query. Each row is one record in large blocks, found through four bytes
// per row: its copies and value, its order key and every cell's SQLite text, with the lengths as
// variable-length numbers. A million cards cost little beyond their text, nothing is copied as
// the list grows, and a QString is made only when a cell is shown. Column 0 is always the card
// name; a shown name names the row's hidden name instead of holding the bytes again. The last
// column comes first in the record, so that the text the find box searches (which the loader
// puts there) is found without reading the others.
class CardListData {
public:
    explicit CardListData(int columns = 0) : m_columns(columns) {}
    CardListData(CardListData&&) noexcept = default;
    CardListData& operator=(CardListData&&) noexcept = default;

    int rowCount() const { return int(m_rows.size()); }
    int columnCount() const { return m_columns; }

    QByteArrayView utf8(int row, int column) const;
    QString text(int row, int column) const;
    QString cardName(int row) const { return text(row, 0); }
    // Row of a card name compared as the database compares names (ASCII case ignored); -1 when
    // not listed.
    int findRow(QByteArrayView name) const;

    void reserveRows(int rows);
    // Appends a row: its columnCount() cells, the values of its sort order's columns (besides
    // the name) as one text, and the card's copies and value (dollars), counted in the totals.
    void appendRow(std::span<const QByteArrayView> cells, QByteArrayView orderKey = {},
                   double copies = 0, double value = 0);
    // Appends one cell to the row being filled; after columnCount() cells the row is appended,
    // with no order key and nothing counted.
    void appendCell(const char* text, qsizetype length);
    // Replaces the cells of a row, keeping its order key and totals (stored anew; the old bytes
    // stay unused until the next load).
    void replaceRow(int row, const std::vector<std::string>& cells);
    qsizetype memoryBytes() const;

    // The sort order the rows were read in; a stored card stays in its row only while the
    // values of that order's columns (its order key) are the same.
    int sortIndex() const { return m_sortIndex; }
    void setSortIndex(int index) { m_sortIndex = index; }
    QByteArrayView orderKey(int row) const;

    // A refreshed row's copies and value take the place of its old ones in the totals.
    void replaceRowTotals(int row, double copies, double value);
    const CardListTotals& totals() const { return m_totals; }
    // The totals of some rows only (the rows a filter shows).
    CardListTotals totalsOf(const std::vector<int>& rows) const;
    // Adds a row's copies and value to totals, or takes them out again.
    void countRow(int row, CardListTotals& totals) const;
    void uncountRow(int row, CardListTotals& totals) const;

private:
    // A record read: the copies and cents, and where its cells' headers and bytes begin.
    struct Record {
        qint64 copies = 0;
        qint64 cents = 0;
        const uchar* headers = nullptr;
        const uchar* bytes = nullptr;
    };
    static constexpr int blockBits = 20;
    static constexpr quint32 blockSize = 1u << blockBits;
    // A locator with this block number names a record kept on its own (only a very long note).
    static constexpr quint32 largeBlock = 0xfff;
    // A header of 1 is a shown name: the bytes are those of column 0.
    static constexpr quint64 sameAsName = 1;

    Record record(int row) const;
    const uchar* recordStart(int row) const;
    QByteArrayView slot(const Record& record, int slot) const;
    int slotOf(int column) const { return column == m_columns - 1 ? 0 : column + 1; }
    int keySlot() const { return m_columns; }
    // Builds a record in m_scratch; cells in column order, the order key after them.
    void buildRecord(std::span<const QByteArrayView> cells, QByteArrayView orderKey, qint64 copies,
                     qint64 cents);
    quint32 storeRecord();
    void rewrite(int row, std::span<const QByteArrayView> cells, qint64 copies, qint64 cents);

    int m_columns;
    std::vector<std::unique_ptr<uchar[]>> m_blocks;
    quint32 m_blockUsed = blockSize;
    std::vector<std::string> m_large;
    std::vector<quint32> m_rows;
    std::string m_scratch;
    std::vector<std::string> m_pending;
    CardListTotals m_totals;
    int m_sortIndex = 0;
};
