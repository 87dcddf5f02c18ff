#pragma once

#include "cardlist/CardListTotals.h"

#include <QByteArrayView>
#include <QString>
#include <memory>
#include <string>
#include <vector>

// The rows of one card query: every cell's text in large UTF-8 blocks with offsets, so that a
// hundred thousand cards cost a few bytes each, nothing is copied as the list grows, and a
// QString is made only when a cell is shown. Column 0 is always the card name.
class CardListData {
public:
    explicit CardListData(int columns = 0) : m_columns(columns) {}
    CardListData(CardListData&&) noexcept = default;
    CardListData& operator=(CardListData&&) noexcept = default;

    int rowCount() const { return m_columns ? int(m_cells.size() / m_columns) : 0; }
    int columnCount() const { return m_columns; }

    QByteArrayView utf8(int row, int column) const;
    QString text(int row, int column) const;
    QString cardName(int row) const { return text(row, 0); }
    // Row of a card name compared as the database compares names (ASCII case ignored); -1 when
    // not listed.
    int findRow(QByteArrayView name) const;

    void reserveRows(int rows);
    // Appends one cell to the row being filled; a row is complete after columnCount() cells.
    void appendCell(const char* text, qsizetype length);
    // Replaces the cells of a row (stored anew; the old bytes stay unused until the next load).
    void replaceRow(int row, const std::vector<std::string>& cells);
    qsizetype memoryBytes() const;

    // The sort order the rows were read in, and each row's values of that order's columns
    // (besides the name) as one text: a stored card stays in its row only while they are the same.
    int sortIndex() const { return m_sortIndex; }
    void setSortIndex(int index) { m_sortIndex = index; }
    void appendOrderKey(const char* text, qsizetype length);
    // Empty for a row read without one.
    QByteArrayView orderKey(int row) const;

    // Counted by the loader while it reads the rows: one card's copies and value (dollars).
    void appendRowTotals(double copies, double value);
    // A refreshed row's copies and value take the place of its old ones in the totals.
    void replaceRowTotals(int row, double copies, double value);
    const CardListTotals& totals() const { return m_totals; }
    // The totals of some rows only (the rows a filter shows).
    CardListTotals totalsOf(const std::vector<int>& rows) const;

private:
    struct Cell {
        quint32 start;  // block number (high bits) and offset in the block, or a large cell
        quint32 length; // the top bit marks a large cell kept on its own
    };
    static constexpr int blockBits = 20;
    static constexpr quint32 blockSize = 1u << blockBits;
    static constexpr quint32 largeCell = 0x80000000u;

    Cell store(const char* text, qsizetype length);
    QByteArrayView view(const Cell& cell) const;

    int m_columns;
    std::vector<std::unique_ptr<char[]>> m_blocks;
    quint32 m_blockUsed = blockSize;
    std::vector<std::string> m_large;
    std::vector<Cell> m_cells;
    CardListTotals m_totals;
    std::vector<qint64> m_rowCopies;
    std::vector<qint64> m_rowCents;
    int m_sortIndex = 0;
    std::vector<Cell> m_orderKeys;
};
