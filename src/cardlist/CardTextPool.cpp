/*
 * Interns byte strings in an open-addressed table with linear probing. All texts sit end to end in
 * m_bytes, m_starts records where each one ends, and each table slot holds an id plus one, with 0
 * meaning free. The table starts with 256 places, doubles to stay at most half full, and each grow
 * re-places every id.
 */
#include "cardlist/CardTextPool.h"

#include <QHashFunctions>

size_t CardTextPool::hashOf(QByteArrayView text) {
    return qHash(text, 0);
}

int CardTextPool::intern(QByteArrayView text) {
    // Created on first use. Its size stays a power of two, so masking the hash gives a place in
    // range.
    if (m_table.empty())
        m_table.assign(256, 0);
    const size_t mask = m_table.size() - 1;
    for (size_t place = hashOf(text) & mask;; place = (place + 1) & mask) {
        const quint32 entry = m_table[place];
        if (entry == 0) {
            // A full pool still returns the ids of texts it already holds; only a new text gets
            // -1.
            if (size() >= capacity)
                return -1;
            m_bytes.append(text.data(), size_t(text.size()));
            m_starts.push_back(quint32(m_bytes.size()));
            const int id = size() - 1;
            m_table[place] = quint32(id) + 1;
            // Kept at most half full, so that a text not there is told after a place or two.
            if (size_t(size()) * 2 > m_table.size())
                grow();
            return id;
        }
        if (this->text(int(entry - 1)) == text)
            return int(entry - 1);
    }
}

void CardTextPool::grow() {
    std::vector<quint32> table(m_table.size() * 2, 0);
    const size_t mask = table.size() - 1;
    for (int id = 0; id < size(); ++id) {
        size_t place = hashOf(text(id)) & mask;
        while (table[place] != 0)
            place = (place + 1) & mask;
        table[place] = quint32(id) + 1;
    }
    m_table.swap(table);
}

qsizetype CardTextPool::memoryBytes() const {
    return qsizetype(m_bytes.capacity() + m_starts.capacity() * sizeof(quint32) +
                     m_table.capacity() * sizeof(quint32));
}
