#include "cardlist/CardListData.h"

#include <QtCore/qbytearrayalgorithms.h>

QByteArrayView CardListData::utf8(int row, int column) const {
    const Cell& cell = m_cells[size_t(row) * m_columns + column];
    return QByteArrayView(m_text.data() + cell.start, cell.length);
}

QString CardListData::text(int row, int column) const {
    return QString::fromUtf8(utf8(row, column));
}

int CardListData::findRow(QByteArrayView name) const {
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row) {
        const QByteArrayView candidate = utf8(row, 0);
        if (candidate.size() == name.size() &&
            qstrnicmp(candidate.data(), name.data(), size_t(name.size())) == 0)
            return row;
    }
    return -1;
}

void CardListData::reserve(int rows, qsizetype textBytes) {
    m_cells.reserve(size_t(rows) * m_columns);
    m_text.reserve(size_t(textBytes));
}

void CardListData::appendCell(const char* text, qsizetype length) {
    m_cells.push_back({quint32(m_text.size()), quint32(length)});
    m_text.append(text, size_t(length));
}

void CardListData::replaceRow(int row, const std::vector<std::string>& cells) {
    for (int column = 0; column < m_columns && column < int(cells.size()); ++column) {
        Cell& cell = m_cells[size_t(row) * m_columns + column];
        cell = {quint32(m_text.size()), quint32(cells[column].size())};
        m_text.append(cells[column]);
    }
}

qsizetype CardListData::memoryBytes() const {
    return qsizetype(m_text.capacity() + m_cells.capacity() * sizeof(Cell));
}
