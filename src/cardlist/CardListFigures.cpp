/*
 * Reads cards' copies and worth from Card_Info through the SQL expressions CardFigures builds, so
 * the figures follow the same rule wherever they are counted. ofSet runs one query over the cards
 * whose slots name a set. ofCards reuses one prepared statement for each name, binding the set as
 * ?1 and the name as ?2, and skips names that have no row. Both key their results by
 * CardFigures::nameKey.
 */
#include "cardlist/CardListFigures.h"

#include "data/CardFigures.h"
#include "data/Database.h"

QHash<QByteArray, CardListFigures::Amounts> CardListFigures::ofSet(Database& db,
                                                                   const QString& setName) {
    QHash<QByteArray, Amounts> cards;
    // An empty set name returns an empty hash without querying the database.
    if (setName.isEmpty())
        return cards;
    // The one bound value fills ?1 in all three expressions, so the set name is passed only once.
    auto query = db.statement(QStringLiteral("SELECT Card_Name, %1, %2 FROM Card_Info WHERE %3")
                                  .arg(CardFigures::setCopiesSql(QStringLiteral("?1")),
                                       CardFigures::setCentsSql(QStringLiteral("?1")),
                                       CardFigures::namesSetSql(QStringLiteral("?1"))),
                              {setName});
    while (Database::step(*query)) {
        const SQLite::Column name = query->getColumn(0);
        // The key is built from the stored name's bytes. If two rows give the same key, the later
        // row's amounts replace the earlier ones.
        cards.insert(CardFigures::nameKey(
                         QByteArrayView(static_cast<const char*>(name.getBlob()), name.getBytes())),
                     {query->getColumn(1).getInt64(), query->getColumn(2).getInt64()});
    }
    return cards;
}

QHash<QByteArray, CardListFigures::Card>
CardListFigures::ofCards(Database& db, const QStringList& names, const QString& setName) {
    QHash<QByteArray, Card> cards;
    if (names.isEmpty())
        return cards;
    // One prepared query, run once per name: a change names a few cards, and a name is found
    // through the table's key.
    auto query = db.statement(QStringLiteral("SELECT %1, %2, %3, %4, %5 FROM Card_Info WHERE "
                                             "Card_Name = ?2")
                                  .arg(CardFigures::copiesSql(), CardFigures::centsSql(),
                                       CardFigures::setCopiesSql(QStringLiteral("?1")),
                                       CardFigures::setCentsSql(QStringLiteral("?1")),
                                       CardFigures::namesSetSql(QStringLiteral("?1"))));
    for (const QString& name : names) {
        // The statement must be reset before it can be bound and stepped again for the next name.
        query->reset();
        Database::bind(*query, 1, setName);
        Database::bind(*query, 2, name);
        if (!Database::step(*query))
            continue;
        Card card;
        card.all = {query->getColumn(0).getInt64(), query->getColumn(1).getInt64()};
        // With no set name the set columns are not read, so inSet stays zero and namesSet stays
        // false.
        if (!setName.isEmpty()) {
            card.inSet = {query->getColumn(2).getInt64(), query->getColumn(3).getInt64()};
            card.namesSet = query->getColumn(4).getInt() != 0;
        }
        cards.insert(CardFigures::nameKey(name.toUtf8()), card);
    }
    return cards;
}
