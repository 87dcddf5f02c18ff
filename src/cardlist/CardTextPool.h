#pragma once

#include <QByteArrayView>
#include <string>
#include <vector>

// The texts that many rows of the card list share (a type, a rarity, a set, a value), each kept
// once and named by a number, so that a row holds a number of a byte or two in their place. The
// pool holds at most `capacity` texts; a text that finds it full is kept in its row instead.
class CardTextPool {
public:
    static constexpr int capacity = 1 << 16;

    // The number of the text, added when it is new; -1 when the pool is full.
    int intern(QByteArrayView text);
    QByteArrayView text(int id) const {
        return QByteArrayView(m_bytes.data() + m_starts[size_t(id)],
                              qsizetype(m_starts[size_t(id) + 1] - m_starts[size_t(id)]));
    }
    int size() const { return int(m_starts.size()) - 1; }
    qsizetype memoryBytes() const;

private:
    static size_t hashOf(QByteArrayView text);
    void grow();

    std::string m_bytes;
    // Where each text starts in m_bytes, and after the last one where it ends.
    std::vector<quint32> m_starts{0};
    // An open table of text numbers plus one (0 is a free place), found by the text's hash.
    std::vector<quint32> m_table;
};
