#pragma once

#include <QByteArrayView>
#include <QString>
#include <string>
#include <vector>

// The rows of one card query: every cell's text in one UTF-8 buffer with offsets, so that a
// hundred thousand cards cost a few bytes each and a QString is made only when a cell is shown.
// Column 0 is always the card name.
class CardListData {
public:
    explicit CardListData(int columns = 0) : m_columns(columns) {}

    int rowCount() const { return m_columns ? int(m_cells.size() / m_columns) : 0; }
    int columnCount() const { return m_columns; }

    QByteArrayView utf8(int row, int column) const;
    QString text(int row, int column) const;
    QString cardName(int row) const { return text(row, 0); }
    // Row of a card name compared as the database compares names (ASCII case ignored); -1 when
    // not listed.
    int findRow(QByteArrayView name) const;

    void reserve(int rows, qsizetype textBytes);
    // Appends one cell to the row being filled; a row is complete after columnCount() cells.
    void appendCell(const char* text, qsizetype length);
    // Replaces the cells of a row (appended anew; the old bytes stay unused until the next load).
    void replaceRow(int row, const std::vector<std::string>& cells);
    qsizetype memoryBytes() const;

private:
    struct Cell {
        quint32 start;
        quint32 length;
    };

    int m_columns;
    std::string m_text;
    std::vector<Cell> m_cells;
};
