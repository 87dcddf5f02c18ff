#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <string>
#include <string_view>
#include <vector>

// The text the find box searches, folded (lower case, accents removed: "L'Île" becomes
// "l'ile") when the rows are read, so that a word typed is looked for in a row with a plain
// byte search of the row's own cell and no second copy of the text is kept.
class CardSearchText {
public:
    // Lower case without accents, as UTF-8.
    static std::string fold(QByteArrayView utf8);
    // The same, appended to out.
    static void foldInto(QByteArrayView utf8, std::string& out);
    // The words of a find text, folded; empty when there is nothing to look for.
    static std::vector<std::string> words(const QString& findText);
    // True when the folded text holds every word.
    static bool matches(QByteArrayView folded, const std::vector<std::string>& words);
    // True when the text holds the word anywhere (a plain byte search).
    static bool contains(std::string_view text, std::string_view word);
    // True when one of the three slots' sets in the folded text is the folded set name. The
    // text's lines are the name, type, rarity, affiliation, the three sets and the notes.
    static bool holdsSet(QByteArrayView folded, std::string_view set);

private:
    static const std::string& foldedChar(char16_t c);
};
