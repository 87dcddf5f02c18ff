#pragma once

#include <QString>
#include <memory>

class Database;

// Fills a new collection with many invented cards that look like a real collector's: names of
// up to 60 characters with apostrophes and accents, notes of up to 300 characters on about half
// of the cards, every card type, spread over the sets and their three owned-copy slots.
class CollectionGenerator {
public:
    static void fill(Database& db, int cards);
    // A new collection in dir (with a fast account hash) holding `cards` invented cards, open.
    static std::unique_ptr<Database> create(const QString& dir, int cards);
};
