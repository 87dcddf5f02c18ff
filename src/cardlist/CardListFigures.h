#pragma once

#include "cardlist/CardListData.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>

class Database;

// The copies and worth the card list counts, read from the collection by the one rule
// (CardFigures' SQL functions), so that the list's totals and the sets overview agree: a card's
// figures in all its slots, and in the slots naming one set. Cards are keyed by
// CardFigures::nameKey.
class CardListFigures {
public:
    using Amounts = CardListData::Amounts;
    // A card as stored now.
    struct Card {
        Amounts all;
        Amounts inSet;
        bool namesSet = false; // one of its slots names the set
    };

    // Every card with a slot naming the set: its copies and worth in those slots. One query,
    // run when the list is narrowed to the set or loaded again.
    static QHash<QByteArray, Amounts> ofSet(Database& db, const QString& setName);
    // The named cards that are stored, with their figures in the set (none for an empty name).
    static QHash<QByteArray, Card> ofCards(Database& db, const QStringList& names,
                                           const QString& setName);
};
