#pragma once

class Database;

// An invented collection for a first look at the program (and for measuring larger ones):
// invented card sets and factions, and cards of every type spread over those sets, with owned
// copies, values and details.
class SampleCollection {
public:
    static constexpr int defaultCards = 72;

    // Adds the invented sets and factions (those not there yet), then count cards; the same
    // count always gives the same cards.
    static void fill(Database& db, int count = defaultCards);
    // Only the invented card sets (with their pictures' rows) and factions, no cards.
    static void addSets(Database& db);
};
