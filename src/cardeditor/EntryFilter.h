#pragma once

#include "data/Currency.h"

#include <QCoreApplication>
#include <QString>

// What the editor's entry fields accept, typed or pasted: counts take digits, money values
// digits and one period, free texts anything but the double quote. A pasted "$1,234.50" or
// "1,234.50 €" keeps its amount: no usable currency symbol holds a digit or a period
// (Currency::problem).
class EntryFilter {
    Q_DECLARE_TR_FUNCTIONS(EntryFilter)
public:
    enum class Kind { Text, Count, Money };

    // A stored text longer than this is shown only in part, and cannot be edited in its field:
    // laying out megabytes of text would freeze the editor.
    static constexpr qsizetype shownLimit = 65536;
    // The tool tip of a field that shows only part of its text.
    static QString partShownNote(qsizetype length);

    // The text with every character the field refuses removed (a second period included) and
    // cut to maxLength (0: no limit).
    static QString filter(const QString& text, Kind kind, int maxLength = 0);
    // An edit from `before` to `after` (a key, a paste, a cut) with the refused characters of
    // the inserted text removed and the insertion cut so that the text stays within maxLength.
    // What was there before is never filtered: a stored value keeps its quote, its sign or its
    // length while the user types elsewhere in it. `cursor` (in `after`) is moved to match.
    static QString filterEdit(const QString& before, const QString& after, Kind kind, int maxLength,
                              int* cursor = nullptr);
    // The display while the field has no focus: "#,##0" for counts, money in the collection's
    // currency ("$1,234.50", "1,234.50 €", a negative amount in parentheses); an empty field
    // stays empty. A value the format would change (a count with a fraction, money with more
    // than two decimals, a text that is no number, a number too large to group exactly) is
    // shown as it is.
    static QString display(const QString& text, Kind kind, const Currency& currency = {});
};
