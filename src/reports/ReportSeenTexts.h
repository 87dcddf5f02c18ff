#pragma once

#include <QString>
#include <vector>

// Remembers, in a table of fixed size, which texts have come before, so that a cache can keep
// only texts that repeat: a report's names and notes mostly stand once, and caching them would
// make the cache grow with the report. Only hashes are kept; a collision makes a text look seen,
// which costs a cache entry, never a wrong result.
class ReportSeenTexts {
public:
    ReportSeenTexts();

    // True when the text (in this font) came before; remembers it either way.
    bool seenBefore(int font, const QString& text);
    // The same for a text whose hash the caller has already worked out.
    bool seenBefore(size_t hash);

private:
    std::vector<size_t> m_slots; // 0 is an empty slot
};
