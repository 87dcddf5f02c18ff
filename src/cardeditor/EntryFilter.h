#pragma once

#include <QString>

// What the editor's entry fields accept, typed or pasted: counts take digits, money values
// digits and one period, free texts anything but the double quote.
class EntryFilter {
public:
    enum class Kind { Text, Count, Money };

    // The text with every character the field refuses removed (a second period included) and
    // cut to maxLength (0: no limit).
    static QString filter(const QString& text, Kind kind, int maxLength = 0);
    // The display while the field has no focus: "#,##0" for counts, "$#,##0.00;($#,##0.00)"
    // for money; an empty field stays empty.
    static QString display(const QString& text, Kind kind);
};
