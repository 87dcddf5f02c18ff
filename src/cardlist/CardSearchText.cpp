#include "cardlist/CardSearchText.h"

#include <algorithm>
#include <cstring>
#include <string_view>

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

bool CardSearchText::matches(QByteArrayView folded, const std::vector<std::string>& words) {
    // The C library's search skips ahead on a common first letter, where a search for the first
    // letter and a compare at each one stops at nearly every other byte.
    return std::all_of(words.begin(), words.end(), [&](const std::string& word) {
        return ::memmem(folded.data(), size_t(folded.size()), word.data(), word.size()) != nullptr;
    });
}
