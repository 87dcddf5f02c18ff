#pragma once

#include <QString>

// The headings the card list's exports write ("CardName", "Set 1", "Owned 1", "Value 1", ...)
// and the card field each one fills, so that a list exported in any layout comes back. The
// window's export heads its columns in the language the program speaks ("Kartenname",
// "Edition 1", "Wert 1"), so the headings of every translation installed beside the program
// count too, whatever the language now.
class ListHeadings {
public:
    // The field key of a heading (without regard to letter case and surrounding blanks), or ""
    // when no list column is headed so.
    static QString fieldFor(const QString& heading);
};
