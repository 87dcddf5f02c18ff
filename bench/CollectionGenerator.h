#pragma once

#include <QString>

class Database;

// Fills a new collection with many invented cards that look like a real collector's: names of
// up to 60 characters with apostrophes and accents, notes of up to 300 characters on about half
// of the cards, every card type, spread over the sets and their three owned-copy slots.
class CollectionGenerator {
public:
    static void fill(Database& db, int cards);
};
