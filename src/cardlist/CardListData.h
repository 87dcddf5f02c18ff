#pragma once

#include "cardlist/CardListTotals.h"
#include "cardlist/CardTextPool.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QString>
#include <memory>
#include <span>
#include <string>
#include <vector>

// The rows of one card query. Each row is one record in large blocks, found through four bytes
// per row: its copies and value, its order key and every cell's SQLite text, with the lengths as
// variable-length numbers. A million cards cost little beyond their text, nothing is copied as
// the list grows, and a QString is made only when a cell is shown. Column 0 is always the card
// name; a shown name names the row's hidden name instead of holding the bytes again. The cells
// of a pooled column (a type, a set, a value: texts that many cards share) are kept once in the
// list's CardTextPool and named by their number in the row.
class CardListData {
    Q_DECLARE_TR_FUNCTIONS(CardListData)
public:
    // A cell as kept: its text, and its number in the pool when it is pooled (-1 otherwise).
    struct Cell {
        QByteArrayView text;
        int pooled = -1;
    };

    // A row's cells from column jumpTo on can be read without going through the ones before it
    // (the find box's fields, read for every row on each key).
    explicit CardListData(int columns = 0, std::vector<bool> pooled = {}, int jumpTo = 0)
        : m_columns(columns), m_pooled(std::move(pooled)), m_jumpTo(jumpTo) {
        m_pooled.resize(size_t(columns), false);
    }
    CardListData(CardListData&&) noexcept = default;
    CardListData& operator=(CardListData&&) noexcept = default;

    int rowCount() const { return int(m_rows.size()); }
    int columnCount() const { return m_columns; }

    // A row's copies and value in cents, as counted in the totals.
    struct Amounts {
        qint64 copies = 0;
        qint64 cents = 0;
    };

    QByteArrayView utf8(int row, int column) const;
    // The cells of columns first, first + 1 ... of a row, as many as out holds, and the row's
    // amounts. Without pooledText a pooled cell holds only its number (the find box has its
    // text folded already and need not look it up for every row).
    Amounts cells(int row, int first, std::span<Cell> out, bool pooledText = true) const;
    const CardTextPool& pool() const { return m_pool; }
    QString text(int row, int column) const;
    QString cardName(int row) const { return text(row, 0); }
    // Row of a card name compared as the database compares names (ASCII case ignored); -1 when
    // not listed.
    int findRow(QByteArrayView name) const;

    void reserveRows(int rows);
    // Appends a row: its columnCount() cells, the values of its sort order's columns (besides
    // the name) as one text, and the card's copies and worth (CardWorth), counted in the totals.
    void appendRow(std::span<const QByteArrayView> cells, QByteArrayView orderKey, Amounts amounts);
    void appendRow(std::span<const QByteArrayView> cells, QByteArrayView orderKey = {}) {
        appendRow(cells, orderKey, Amounts{});
    }
    // Makes room for rows that come out of order: each is put in its place with placeRow.
    void reserveRowPlaces(int rows);
    // Puts a row in its place, as appendRow appends one.
    void placeRow(int row, std::span<const QByteArrayView> cells, QByteArrayView orderKey,
                  Amounts amounts);
    // Closes the gaps of the places never filled (a read cut short), keeping the rows' order.
    void dropEmptyPlaces();
    // Calls fn(row) for every row, in the order their records lie in memory (the table's order
    // for placed rows): a pass over every row then reads the memory from front to back instead
    // of jumping about it, several times faster for a million cards.
    template <typename Fn> void forEachRowInMemoryOrder(Fn&& fn) const {
        if (m_placed.empty()) {
            for (int row = 0; row < rowCount(); ++row)
                fn(row);
            return;
        }
        // The record's place is known here: the row's locator is not looked up at random.
        for (size_t at = 0; at < m_placed.size(); ++at) {
            if (m_placedStored)
                m_hint = {m_placed[at], m_placedLocators[at]};
            fn(m_placed[at]);
        }
        m_hint = {};
    }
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

    // A row's copies and worth, as counted in the totals.
    Amounts amounts(int row) const;
    // A refreshed row's copies and worth take the place of its old ones in the totals.
    void replaceRowTotals(int row, Amounts amounts);
    const CardListTotals& totals() const { return m_totals; }
    // The totals of some rows only (the rows a filter shows).
    CardListTotals totalsOf(const std::vector<int>& rows) const;
    // Adds a row's copies and value to totals.
    void countRow(int row, CardListTotals& totals) const;

private:
    // A record read: the copies and cents, where its cells' headers and bytes begin, and how
    // far into them the headers and bytes of column m_jumpTo begin.
    struct Record {
        qint64 copies = 0;
        qint64 cents = 0;
        const uchar* headers = nullptr;
        const uchar* bytes = nullptr;
        quint64 jumpHeaders = 0;
        quint64 jumpBytes = 0;
    };
    static constexpr int blockBits = 20;
    static constexpr quint32 blockSize = 1u << blockBits;
    // A locator with this block number names a record kept on its own (only a very long note).
    static constexpr quint32 largeBlock = 0xfff;
    // The locator of a place not filled yet; no record has it, as the last large record's
    // number stays unused.
    static constexpr quint32 emptyPlace = 0xffffffff;
    // A cell's header: its length, a pool number or a shown name (the bytes are those of column
    // 0), told apart by its lowest two bits.
    static constexpr quint64 headerKind = 3;
    static constexpr quint64 inlineKind = 0;
    static constexpr quint64 sameAsName = 1;
    static constexpr quint64 pooledKind = 2;

    Record record(int row) const;
    const uchar* recordStart(int row) const;
    // Slot of a column, or of the order key after the last one.
    QByteArrayView slot(const Record& record, int slot) const;
    Cell cellOf(quint64 header, const uchar* bytes, const Record& record) const;
    int keySlot() const { return m_columns; }
    // Builds a record in m_scratch; cells in column order, the order key after them.
    void buildRecord(std::span<const QByteArrayView> cells, QByteArrayView orderKey, qint64 copies,
                     qint64 cents);
    // The pool number of a pooled cell, or -1 when the pool is full.
    int poolNumber(std::span<const QByteArrayView> cells, size_t column);
    quint32 storeRecord();
    void rewrite(int row, std::span<const QByteArrayView> cells, qint64 copies, qint64 cents);

    int m_columns;
    std::vector<bool> m_pooled;
    int m_jumpTo = 0;
    CardTextPool m_pool;
    std::vector<std::unique_ptr<uchar[]>> m_blocks;
    quint32 m_blockUsed = blockSize;
    std::vector<std::string> m_large;
    std::vector<quint32> m_rows;
    std::string m_scratch;
    std::vector<std::string> m_pending;
    // The rows put in their places, in the order their records were stored; empty when the rows
    // were appended in their order.
    std::vector<int> m_placed;
    // The locators of the placed rows, in the same order, while no row was stored anew since.
    std::vector<quint32> m_placedLocators;
    bool m_placedStored = true;
    // The row being visited by forEachRowInMemoryOrder and its locator.
    struct Hint {
        int row = -1;
        quint32 locator = 0;
    };
    mutable Hint m_hint;
    // The pool numbers of the record being built, by column.
    std::vector<int> m_rowPooled;
    CardListTotals m_totals;
    int m_sortIndex = 0;
};
