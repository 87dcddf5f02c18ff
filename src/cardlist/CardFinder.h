#pragma once

#include "cardlist/CardListData.h"

#include <string>
#include <vector>

// Tells whether a row of the card list holds every word of a find text (CardSearchText::words)
// and, when one is chosen, a set in one of its three slots. The searched fields stand after the
// shown columns: the name and the notes folded in the row, the others in the list's pool, whose
// texts are folded once here and matched against the words once per find text, so that a row
// costs a byte search of its name and notes and a look at a few numbers.
class CardFinder {
public:
    // Forgets what it knew of the pool: the rows were read anew.
    void reset();
    // Takes the words and the folded set name (empty for any set) for the rows of data, whose
    // searched fields start at column first.
    void prepare(const CardListData& data, int first, const std::vector<std::string>& words,
                 const std::string& set);
    // When found is given, the row's amounts are put there (for the totals of the rows found).
    bool matches(const CardListData& data, int row, CardListData::Amounts* found = nullptr) const;

private:
    // Words beyond the first 64 are looked for in every field's text.
    static constexpr size_t maskedWords = 64;
    bool holdsWord(const CardListData::Cell* cells, size_t word) const;
    // A field's folded text: the row's own, the pool's, or (a full pool) folded now.
    std::string_view foldedText(const CardListData::Cell& cell, int field,
                                std::string& scratch) const;

    int m_first = 0;
    std::vector<std::string> m_words;
    std::string m_set;
    // For each pooled text: its folded form, the words it holds (one bit each) and whether it
    // is the chosen set.
    std::vector<std::string> m_folded;
    std::vector<quint64> m_wordBits;
    std::vector<bool> m_isSet;
};
