#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

// The folded search text of every row of the card list (lower case, accents removed: "L'Île"
// becomes "l'ile"), packed in one buffer, so that a word typed in the find box is looked for in
// every row with a plain byte search.
class CardSearchIndex {
public:
    // Lower case without accents, as UTF-8.
    static std::string fold(QByteArrayView utf8);
    // The words of a find text, folded; empty when there is nothing to look for.
    static std::vector<std::string> words(const QString& findText);

    void clear();
    // Room for this many rows and bytes of text, so that the buffer is not grown row by row.
    void reserve(int rows, size_t bytes);
    // Appends one row's text (rows count from 0 in the order appended).
    void append(QByteArrayView utf8);
    // Replaces one row's text.
    void replace(int row, QByteArrayView utf8);
    int rowCount() const { return int(m_rows.size()); }

    // True when the row's text holds every word.
    bool matches(int row, const std::vector<std::string>& words) const;

private:
    static const std::string& foldedChar(char16_t c);

    struct Span {
        size_t start;
        size_t length;
    };
    std::string m_text;
    std::vector<Span> m_rows;
};
