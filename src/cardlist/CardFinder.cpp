/*
 * Matches rows of CardListData against find words and an optional set. prepare folds pool texts
 * added since the last call, then gives each pooled text a bitmask of which of the first 64 words
 * it holds and a flag for equality with the set. matches reads the searched cells without their
 * pooled texts, ORs the masks of pooled cells, checks the set slots, and only then searches inline
 * texts for words the masks left open.
 */
#include "cardlist/CardFinder.h"

#include "cardlist/CardSearchText.h"

#include <array>

void CardFinder::reset() {
    m_folded.clear();
    m_wordBits.clear();
    m_isSet.clear();
}

void CardFinder::prepare(const CardListData& data, int first, const std::vector<std::string>& words,
                         const std::string& set) {
    m_first = first;
    m_words = words;
    m_set = set;
    const CardTextPool& pool = data.pool();
    // Texts pooled since the last time (a refreshed card may add some) are folded once.
    for (int id = int(m_folded.size()); id < pool.size(); ++id)
        m_folded.push_back(CardSearchText::fold(pool.text(id)));
    // The masks and set flags are rebuilt on every prepare, because the words and set change with
    // each call.
    m_wordBits.assign(m_folded.size(), 0);
    m_isSet.assign(m_folded.size(), false);
    for (size_t id = 0; id < m_folded.size(); ++id) {
        const std::string& text = m_folded[id];
        for (size_t word = 0; word < std::min(m_words.size(), maskedWords); ++word) {
            if (CardSearchText::contains(text, m_words[word]))
                m_wordBits[id] |= quint64(1) << word;
        }
        // An empty set name marks no text as the set; matches then accepts any set.
        m_isSet[id] = !m_set.empty() && text == m_set;
    }
}

std::string_view CardFinder::foldedText(const CardListData::Cell& cell, int field,
                                        std::string& scratch) const {
    if (cell.pooled >= 0)
        return m_folded[size_t(cell.pooled)];
    // Fields the row already keeps folded are searched in place, without a copy.
    if (CardSearchText::keptFolded(field))
        return {cell.text.data(), size_t(cell.text.size())};
    scratch = CardSearchText::fold(cell.text);
    return scratch;
}

bool CardFinder::holdsWord(const CardListData::Cell* cells, size_t word) const {
    std::string scratch;
    for (int field = 0; field < CardSearchText::fieldCount; ++field) {
        // Below 64 words a pooled field's answer is already in the row's bits.
        if (word < maskedWords && cells[field].pooled >= 0)
            continue;
        if (CardSearchText::contains(foldedText(cells[field], field, scratch), m_words[word]))
            return true;
    }
    return false;
}

bool CardFinder::matches(const CardListData& data, int row, CardListData::Amounts* amounts) const {
    std::array<CardListData::Cell, CardSearchText::fieldCount> cells;
    const CardListData::Amounts read = data.cells(row, m_first, cells, false);
    if (amounts)
        *amounts = read;
    quint64 found = 0;
    bool inSet = m_set.empty();
    std::string scratch;
    for (int field = 0; field < CardSearchText::fieldCount; ++field) {
        const CardListData::Cell& cell = cells[size_t(field)];
        const bool setField =
            field >= CardSearchText::firstSetField && field <= CardSearchText::lastSetField;
        // A pooled cell's words and set flag were settled in prepare; inline set fields are folded
        // and compared here, and only until one slot has matched.
        if (cell.pooled >= 0) {
            found |= m_wordBits[size_t(cell.pooled)];
            inSet = inSet || (setField && m_isSet[size_t(cell.pooled)]);
        } else if (setField && !inSet) {
            inSet = foldedText(cell, field, scratch) == m_set;
        }
    }
    if (!inSet)
        return false;
    for (size_t word = 0; word < m_words.size(); ++word) {
        // With three words and bits 0 and 2 set, only word 1 is searched in the inline fields; a
        // row fails at the first word no field holds.
        if (word < maskedWords && (found >> word & 1) != 0)
            continue;
        if (!holdsWord(cells.data(), word))
            return false;
    }
    return true;
}
