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

// Typographic apostrophes, quotes and dashes, as people type them plainly.
char16_t plainPunctuation(char16_t c) {
    switch (c) {
    case u'\u2018': // ‘
    case u'\u2019': // ’
    case u'\u201b':
    case u'\u2032': // ′
        return u'\'';
    case u'\u201c': // “
    case u'\u201d': // ”
    case u'\u201f':
    case u'\u2033': // ″
        return u'"';
    case u'\u2010':
    case u'\u2011':
    case u'\u2012':
    case u'\u2013': // –
    case u'\u2014': // —
    case u'\u2015':
        return u'-';
    default:
        return 0;
    }
}
} // namespace

CardSearchText::CharClass CardSearchText::charClass(char16_t c) {
    const QChar character(c);
    if (plainPunctuation(c) != 0 || character.isPunct())
        return CharClass::Punctuation;
    // A surrogate is half of a character outside the first plane, nearly always a letter.
    if (character.isLetterOrNumber() || character.isMark() || character.isSurrogate())
        return CharClass::Word;
    return CharClass::Other;
}

const std::array<CardSearchText::CharClass, 128>& CardSearchText::asciiClasses() {
    static const std::array<CharClass, 128> classes = [] {
        std::array<CharClass, 128> table{};
        for (char16_t c = 0; c < 128; ++c)
            table[c] = charClass(c);
        return table;
    }();
    return classes;
}

std::string CardSearchText::fold(QByteArrayView utf8) {
    std::string folded;
    foldInto(utf8, folded);
    return folded;
}

void CardSearchText::foldInto(QByteArrayView utf8, std::string& folded) {
    folded.reserve(folded.size() + size_t(utf8.size()));
    // Most names are plain ASCII: lower-cased byte by byte without a detour through QString.
    if (isAscii(utf8))
        foldAscii(utf8, folded);
    else
        foldText(QString::fromUtf8(utf8), folded);
}

void CardSearchText::foldAscii(QByteArrayView text, std::string& folded) {
    const std::array<CharClass, 128>& classes = asciiClasses();
    const auto classOf = [&](char c) { return classes[uchar(c)]; };
    const qsizetype size = text.size();
    bool afterWord = false;
    for (qsizetype at = 0; at < size;) {
        const char c = text[at];
        if (classOf(c) == CharClass::Punctuation) {
            qsizetype end = at + 1;
            while (end < size && classOf(text[end]) == CharClass::Punctuation)
                ++end;
            // Punctuation between two letters is left out: "captain's" is found as "captains".
            if (!afterWord || end == size || classOf(text[end]) != CharClass::Word)
                folded.append(text.data() + at, size_t(end - at));
            afterWord = false;
            at = end;
            continue;
        }
        folded.push_back(c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c);
        afterWord = classOf(c) == CharClass::Word;
        ++at;
    }
}

void CardSearchText::foldText(const QString& text, std::string& folded) {
    const qsizetype size = text.size();
    bool afterWord = false;
    for (qsizetype at = 0; at < size;) {
        const Folded& piece = foldedChar(text[at].unicode());
        if (piece.kind == CharClass::Punctuation) {
            qsizetype end = at + 1;
            while (end < size && foldedChar(text[end].unicode()).kind == CharClass::Punctuation)
                ++end;
            if (!afterWord || end == size ||
                foldedChar(text[end].unicode()).kind != CharClass::Word) {
                for (qsizetype kept = at; kept < end; ++kept)
                    folded += foldedChar(text[kept].unicode()).text;
            }
            afterWord = false;
            at = end;
            continue;
        }
        folded += piece.text;
        afterWord = piece.kind == CharClass::Word;
        ++at;
    }
}

const CardSearchText::Folded& CardSearchText::foldedChar(char16_t c) {
    // Each character is decomposed once: its letters without their accents, in lower case
    // ("Î" to "i", "ﬁ" to "fi"), a typographic quote or dash as its plain one. Half of a
    // surrogate pair stays as it is.
    static std::vector<Folded> table(0x10000);
    static std::vector<bool> known(0x10000, false);
    Folded& entry = table[c];
    if (!known[c]) {
        known[c] = true;
        const QChar character(c);
        QString kept;
        if (const char16_t plain = plainPunctuation(c)) {
            kept = QChar(plain);
        } else if (character.isSurrogate()) {
            kept = character;
        } else {
            for (const QChar part : QString(character).normalized(QString::NormalizationForm_KD)) {
                if (part.category() != QChar::Mark_NonSpacing)
                    kept.append(part);
            }
        }
        entry.text = kept.toCaseFolded().toStdString();
        entry.kind = charClass(c);
    }
    return entry;
}

std::vector<std::string> CardSearchText::words(const QString& findText) {
    std::vector<std::string> result;
    for (QString word : findText.simplified().split(QChar(' '), Qt::SkipEmptyParts)) {
        // Punctuation typed is left out wherever it stands, as the rows leave it out between
        // letters ("captain's" and "captain'" both find "Captain's Log"), unless it is all
        // that was typed.
        const bool hasWordChar = std::any_of(word.begin(), word.end(), [](QChar c) {
            return foldedChar(c.unicode()).kind == CharClass::Word;
        });
        if (hasWordChar)
            word.removeIf(
                [](QChar c) { return foldedChar(c.unicode()).kind == CharClass::Punctuation; });
        result.push_back(fold(word.toUtf8()));
    }
    return result;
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
