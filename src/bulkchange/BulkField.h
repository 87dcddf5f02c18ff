#pragma once

#include <QList>
#include <QString>
#include <QVariant>

// One field that can be set for many cards at once.
struct BulkField {
    enum class Kind {
        Lookup, // a value picked from one of the editor's lists (comboCode)
        Text,   // free text
        Count,  // whole copies: set to, or add, or subtract
        Value,  // the value of one copy, in the collection's currency
    };
    QString label;  // as the window names it
    QString column; // the Card_Info column; "%1" stands for the slot (1..3)
    Kind kind = Kind::Text;
    int comboCode = 0; // the ComboCatalogue list of a Lookup field
    // Changed through the card editor's own rules (its detail rows follow), one card at a time,
    // rather than by one statement for every card.
    bool throughEditor = false;

    // The label in the program's language; the English label stays the field's name (byLabel).
    QString shownLabel() const;

    bool perSlot() const { return column.contains(QLatin1String("%1")); }

    // Type, Rarity, Affiliation, Notes, then a slot's Set, Border, Copies and Value.
    static const QList<BulkField>& all();
    static const BulkField* byLabel(const QString& label);
};
