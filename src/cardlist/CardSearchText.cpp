#include "cardlist/CardSearchIndex.h"

#include <algorithm>
#include <string_view>

namespace {
bool isAscii(QByteArrayView utf8) {
    return std::all_of(utf8.begin(), utf8.end(), [](char c) { return uchar(c) < 0x80; });
}
} // namespace

std::string CardSearchIndex::fold(QByteArrayView utf8) {
    std::string folded;
    folded.reserve(size_t(utf8.size()));
    // Most names are plain ASCII: lower-cased byte by byte without a detour through QString.
    if (isAscii(utf8)) {
        for (const char c : utf8)
            folded.push_back(c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c);
        return folded;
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
    return folded;
}

const std::string& CardSearchIndex::foldedChar(char16_t c) {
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

std::vector<std::string> CardSearchIndex::words(const QString& findText) {
    std::vector<std::string> result;
    for (const QString& word : findText.simplified().split(QChar(' '), Qt::SkipEmptyParts))
        result.push_back(fold(word.toUtf8()));
    return result;
}

void CardSearchIndex::clear() {
    m_text.clear();
    m_text.shrink_to_fit();
    m_rows.clear();
    m_rows.shrink_to_fit();
}

void CardSearchIndex::reserve(int rows, size_t bytes) {
    m_rows.reserve(size_t(rows));
    m_text.reserve(bytes);
}

void CardSearchIndex::append(QByteArrayView utf8) {
    const std::string folded = fold(utf8);
    m_rows.push_back({m_text.size(), folded.size()});
    m_text += folded;
}

void CardSearchIndex::replace(int row, QByteArrayView utf8) {
    if (row < 0 || row >= rowCount())
        return;
    // The old text stays unused in the buffer until the list is next loaded.
    const std::string folded = fold(utf8);
    m_rows[size_t(row)] = {m_text.size(), folded.size()};
    m_text += folded;
}

bool CardSearchIndex::matches(int row, const std::vector<std::string>& words) const {
    const Span span = m_rows[size_t(row)];
    const std::string_view text(m_text.data() + span.start, span.length);
    return std::all_of(words.begin(), words.end(), [&](const std::string& word) {
        return text.find(word) != std::string_view::npos;
    });
}
