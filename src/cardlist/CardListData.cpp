#include "cardlist/CardListData.h"

#include <QtCore/qbytearrayalgorithms.h>
#include <cstring>

QByteArrayView CardListData::utf8(int row, int column) const {
    return view(m_cells[size_t(row) * m_columns + column]);
}

QByteArrayView CardListData::view(const Cell& cell) const {
    // An empty cell stored before the first block was made names no block.
    if (cell.length == 0)
        return {};
    if (cell.length & largeCell) {
        const std::string& text = m_large[cell.start];
        return QByteArrayView(text.data(), qsizetype(text.size()));
    }
    const char* block = m_blocks[cell.start >> blockBits].get();
    return QByteArrayView(block + (cell.start & (blockSize - 1)), cell.length);
}

QString CardListData::text(int row, int column) const {
    return QString::fromUtf8(utf8(row, column));
}

int CardListData::findRow(QByteArrayView name) const {
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row) {
        const QByteArrayView candidate = utf8(row, 0);
        if (candidate.size() == name.size() &&
            qstrnicmp(candidate.data(), candidate.size(), name.data(), name.size()) == 0)
            return row;
    }
    return -1;
}

void CardListData::reserveRows(int rows) {
    m_cells.reserve(size_t(rows) * m_columns);
    m_rowCopies.reserve(size_t(rows));
    m_rowCents.reserve(size_t(rows));
    m_orderKeys.reserve(size_t(rows));
}

void CardListData::appendOrderKey(const char* text, qsizetype length) {
    m_orderKeys.push_back(store(text, length));
}

QByteArrayView CardListData::orderKey(int row) const {
    return size_t(row) < m_orderKeys.size() ? view(m_orderKeys[size_t(row)]) : QByteArrayView();
}

void CardListData::appendRowTotals(double copies, double value) {
    m_rowCopies.push_back(CardListTotals::roundedCopies(copies));
    m_rowCents.push_back(CardListTotals::roundedCents(value));
    m_totals.addRounded(m_rowCopies.back(), m_rowCents.back());
}

void CardListData::replaceRowTotals(int row, double copies, double value) {
    if (size_t(row) >= m_rowCopies.size())
        return;
    const qint64 newCopies = CardListTotals::roundedCopies(copies);
    const qint64 newCents = CardListTotals::roundedCents(value);
    m_totals.copies += newCopies - m_rowCopies[size_t(row)];
    m_totals.cents += newCents - m_rowCents[size_t(row)];
    m_rowCopies[size_t(row)] = newCopies;
    m_rowCents[size_t(row)] = newCents;
}

CardListTotals CardListData::totalsOf(const std::vector<int>& rows) const {
    CardListTotals totals;
    for (const int row : rows) {
        if (size_t(row) < m_rowCopies.size())
            totals.addRounded(m_rowCopies[size_t(row)], m_rowCents[size_t(row)]);
        else
            totals.addRounded(0, 0);
    }
    return totals;
}

CardListData::Cell CardListData::store(const char* text, qsizetype length) {
    // A cell bigger than a quarter block (only a very long note) is kept on its own.
    if (quint32(length) > blockSize / 4) {
        m_large.emplace_back(text, size_t(length));
        return {quint32(m_large.size() - 1), quint32(length) | largeCell};
    }
    if (m_blockUsed + quint32(length) > blockSize) {
        m_blocks.push_back(std::make_unique<char[]>(blockSize));
        m_blockUsed = 0;
    }
    const quint32 start = (quint32(m_blocks.size() - 1) << blockBits) | m_blockUsed;
    if (length > 0)
        std::memcpy(m_blocks.back().get() + m_blockUsed, text, size_t(length));
    m_blockUsed += quint32(length);
    return {start, quint32(length)};
}

void CardListData::appendCell(const char* text, qsizetype length) {
    // A shown name is the row's hidden name again: the row's first cell names the same bytes.
    const size_t column = m_columns ? m_cells.size() % size_t(m_columns) : 0;
    if (column > 0 && length > 0) {
        const Cell& name = m_cells[m_cells.size() - column];
        if (view(name) == QByteArrayView(text, length)) {
            m_cells.push_back(name);
            return;
        }
    }
    m_cells.push_back(store(text, length));
}

void CardListData::replaceRow(int row, const std::vector<std::string>& cells) {
    for (int column = 0; column < m_columns && column < int(cells.size()); ++column)
        m_cells[size_t(row) * m_columns + column] =
            store(cells[column].data(), qsizetype(cells[column].size()));
}

qsizetype CardListData::memoryBytes() const {
    qsizetype bytes = qsizetype(m_blocks.size()) * blockSize +
                      qsizetype((m_cells.capacity() + m_orderKeys.capacity()) * sizeof(Cell)) +
                      qsizetype((m_rowCopies.capacity() + m_rowCents.capacity()) * sizeof(qint64));
    for (const std::string& text : m_large)
        bytes += qsizetype(text.capacity());
    return bytes;
}
