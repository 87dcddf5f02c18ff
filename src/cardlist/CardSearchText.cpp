#include "cardlist/CardSearchText.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
bool isAscii(QByteArrayView utf8) {
    return std::all_of(utf8.begin(), utf8.end(), [](char c) { return uchar(c) < 0x80; });
}
} // namespace

std::string CardSearchText::fold(QByteArrayView utf8) {
    std::string folded;
    foldInto(utf8, folded);
    return folded;
}

void CardSearchText::foldInto(QByteArrayView utf8, std::string& folded) {
    folded.reserve(folded.size() + size_t(utf8.size()));
    // Most names are plain ASCII: lower-cased byte by byte without a detour through QString.
    if (isAscii(utf8)) {
        for (const char c : utf8)
            folded.push_back(c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c);
        return;
    }
    const QString text = QString::fromUtf8(utf8);
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            const char ascii = char(c.unicode());
            folded.push_back(ascii >= 'A' && ascii <= 'Z' ? char(ascii - 'A' + 'a') : ascii);
        } else {
            folded += foldedChar(c.unicode());
        }
    }
}

const std::string& CardSearchText::foldedChar(char16_t c) {
    // Each character is decomposed once: its letters without their accents, in lower case
    // ("Î" to "i", "ﬁ" to "fi"). Half of a surrogate pair stays as it is.
    static std::vector<std::string> table(0x10000);
    static std::vector<bool> known(0x10000, false);
    std::string& entry = table[c];
    if (!known[c]) {
        known[c] = true;
        const QChar character(c);
        QString kept;
        if (character.isSurrogate()) {
            kept = character;
        } else {
            for (const QChar part : QString(character).normalized(QString::NormalizationForm_KD)) {
                if (part.category() != QChar::Mark_NonSpacing)
                    kept.append(part);
            }
        }
        entry = kept.toCaseFolded().toStdString();
    }
    return entry;
}

std::vector<std::string> CardSearchText::words(const QString& findText) {
    std::vector<std::string> result;
    for (const QString& word : findText.simplified().split(QChar(' '), Qt::SkipEmptyParts))
        result.push_back(fold(word.toUtf8()));
    return result;
}

bool CardSearchText::holdsSet(QByteArrayView folded, std::string_view set) {
    constexpr int firstSet = 4, lastSet = 6;
    std::string_view text(folded.data(), size_t(folded.size()));
    for (int line = 0; line <= lastSet; ++line) {
        const size_t end = text.find('\n');
        const std::string_view field = text.substr(0, end);
        if (line >= firstSet && field == set)
            return true;
        if (end == std::string_view::npos)
            return false;
        text.remove_prefix(end + 1);
    }
    return false;
}

bool CardSearchText::contains(std::string_view text, std::string_view word) {
    if (word.empty())
        return true;
    if (word.size() > text.size())
        return false;
    if (word.size() == 1)
        return std::memchr(text.data(), word[0], text.size()) != nullptr;
    size_t at = 0;
#if defined(__SSE2__)
    // Sixteen places at a time: only where both the word's first and last letter stand is the
    // rest compared, so a common first letter costs next to nothing.
    const __m128i first = _mm_set1_epi8(word.front());
    const __m128i last = _mm_set1_epi8(word.back());
    for (; at + word.size() - 1 + 16 <= text.size(); at += 16) {
        const auto* starts = reinterpret_cast<const __m128i*>(text.data() + at);
        const auto* ends = reinterpret_cast<const __m128i*>(text.data() + at + word.size() - 1);
        unsigned both =
            unsigned(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(first, _mm_loadu_si128(starts)),
                                                     _mm_cmpeq_epi8(last, _mm_loadu_si128(ends)))));
        for (; both != 0; both &= both - 1) {
            const size_t start = at + size_t(__builtin_ctz(both));
            if (std::memcmp(text.data() + start + 1, word.data() + 1, word.size() - 2) == 0)
                return true;
        }
    }
#endif
    return text.substr(at).find(word) != std::string_view::npos;
}

bool CardSearchText::matches(QByteArrayView folded, const std::vector<std::string>& words) {
    const std::string_view text(folded.data(), size_t(folded.size()));
    return std::all_of(words.begin(), words.end(),
                       [&](const std::string& word) { return contains(text, word); });
}
