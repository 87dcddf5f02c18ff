#pragma once

#include <QtGlobal>

// The one rule for what a card holds: its copies and their worth, the same in the card list,
// the sets overview, the value history, every report and every file.
//
// A slot's stored count and value are read as SQLite reads a stored amount as a number (text
// from its start after blanks, NULL and non-numbers as 0: `sqlite3_value_double`), so a value
// reads the same whether SQL or C++ reads it. A slot amount no entry accepts (`AmountBounds`:
// beyond the bounds or not a finite number) counts as 0: that is the one overflow guard, and
// with it no sum of a collection leaves the exact range of the totals.
//
// A card's copies are the sum of its slots' copies rounded to a whole number, halves to the
// even neighbour; its worth is the sum of each slot's copies times that slot's value, rounded to
// the cent, halves away from zero. Totals add the rounded figures of the cards, so a total is
// exactly the sum of the rows that show it. Within one set only the slots naming that set count.
class CardWorth {
public:
    static double slotCopies(double stored);
    static double slotValue(double stored);

    // Copies and worth of one card (or of its slots in one set), built slot by slot.
    void addSlot(double storedCopies, double storedValue);
    qint64 copies() const;
    qint64 cents() const;

    // A sum rounded by the rule; a sum beyond `largest` units (only ever read from outside,
    // never a sum of bounded slots) or not a number counts 0.
    static qint64 roundedCopies(double sumOfCopies);
    static qint64 roundedCents(double worth);
    static constexpr double largest = 1e15;

private:
    double m_copies = 0;
    double m_worth = 0;
};
