#pragma once

#include <QString>
#include <optional>

class Database;

// The lines of the binder checklist, written to ReportTemp in report order: one per card with a
// slot naming the set (compared without regard to case, as the collection compares), by name,
// with whether the card is owned in that set and how many copies of it (CardWorth's rule); then
// blank numbered lines up to the number of cards the set says it has, for the cards not entered
// yet. The set's name reaches the database only as a bound parameter.
class ChecklistRows {
public:
    // As many lines as the set editor lets a set have cards: a number stored by other means
    // never makes a report of millions of empty lines.
    static constexpr int mostBlankLines = 99999;

    static void create(Database& db);
    static void fill(Database& db, const QString& setName);
    // The set's name as the collection spells it, when the collection has such a set.
    static std::optional<QString> storedSetName(Database& db, const QString& setName);

private:
    // The number of lines written.
    static int fillCards(Database& db, const QString& setName);
    // Numbered on after the cardLines written, up to the set's number of cards.
    static void fillBlankLines(Database& db, const QString& setName, int cardLines);
};
