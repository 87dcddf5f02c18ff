#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <array>
#include <string>
#include <string_view>
#include <vector>

// The text the find box searches, folded when the rows are read: lower case, accents removed,
// typographic apostrophes, quotes and dashes made plain, and punctuation between two letters or
// digits left out ("L'Île" becomes "lile", "Farfetch’d" "farfetchd"). A word typed is folded the
// same way, without any punctuation, and looked for in a row with a plain byte search of the
// row's own cell, so no second copy of the text is kept.
class CardSearchText {
public:
    // The Card_Info columns the find box searches, in the order the loader puts them after the
    // shown columns. The name and the notes are kept folded in every row; the others are texts
    // that many cards share, kept as stored in the list's pool and folded once for a find text.
    static constexpr std::array<const char*, 8> fieldColumns{
        "Card_Name",       "Card_Type",       "Rarity",          "Related_Affiliation",
        "Owned_CardSet_1", "Owned_CardSet_2", "Owned_CardSet_3", "Notes"};
    static constexpr int fieldCount = int(fieldColumns.size());
    static constexpr int firstSetField = 4;
    static constexpr int lastSetField = 6;
    static constexpr bool keptFolded(int field) { return field == 0 || field == fieldCount - 1; }

    // Lower case without accents, as UTF-8.
    static std::string fold(QByteArrayView utf8);
    // The same, appended to out.
    static void foldInto(QByteArrayView utf8, std::string& out);
    // The words of a find text, folded and without punctuation (unless a word is nothing else);
    // empty when there is nothing to look for.
    static std::vector<std::string> words(const QString& findText);
    // True when the folded text holds every word.
    static bool matches(QByteArrayView folded, const std::vector<std::string>& words);
    // True when the text holds the word anywhere (a plain byte search).
    static bool contains(std::string_view text, std::string_view word);

private:
    enum class CharClass : quint8 { Other, Word, Punctuation };
    struct Folded {
        std::string text;
        CharClass kind = CharClass::Other;
    };
    static CharClass charClass(char16_t c);
    static const std::array<CharClass, 128>& asciiClasses();
    static void foldAscii(QByteArrayView text, std::string& folded);
    static void foldText(const QString& text, std::string& folded);
    static const Folded& foldedChar(char16_t c);
};
