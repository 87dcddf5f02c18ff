#pragma once

#include "wants/CardWant.h"
#include "wants/CardWantChange.h"

#include "data/WantCounts.h"

#include <QCoreApplication>
#include <QStringList>

class Database;

// The wanted and keep counts of the cards (Card_Wants), and the default keep count (the option
// "DefaultKeep"). A card's counts follow it when it is renamed and go when it is deleted.
class CardWants {
    Q_DECLARE_TR_FUNCTIONS(CardWants)
public:
    explicit CardWants(Database& db) : m_db(db) {}

    // Nothing wanted and the default kept when the card has no row. Throws AppError.
    CardWant of(const QString& card);
    // Gives every named card that exists these counts, in one transaction; names of no card are
    // passed over. A card left wanting nothing and keeping the default loses its row.
    void set(const QStringList& cards, const CardWant& want);
    // The same inside a transaction the caller holds (a card stored with its counts).
    void setWithin(const QStringList& cards, const CardWant& want);
    // Changes only what `change` sets, for every named card, in one transaction; returns how
    // many cards' counts changed.
    int change(const QStringList& cards, const CardWantChange& change);
    // How the journal names a change of these cards' wants.
    static QString label(const QStringList& cards);

    int defaultKeep();
    void setDefaultKeep(int keep);

    static constexpr int standardKeep = WantCounts::standardKeep;
    static constexpr int largestCount = WantCounts::largestCount;

private:
    Database& m_db;
};
