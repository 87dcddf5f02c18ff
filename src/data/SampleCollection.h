#pragma once

class Database;

// An invented collection for a first look at the program (and for measuring larger ones):
// cards of every type spread over the starter sets, with owned copies, values and details.
class SampleCollection {
public:
    static constexpr int defaultCards = 72;

    // Adds count cards; the same count always gives the same cards.
    static void fill(Database& db, int count = defaultCards);
};
