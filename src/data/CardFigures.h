#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

struct sqlite3;

// The rules of `CardWorth` and `WantCounts` inside SQL, on every connection, so that a query, a
// report layout and C++ count alike:
//   card_copies(Owned_1, Owned_2, Owned_3)                      a card's copies
//   card_cents(Owned_1, Owned_Value_1, ..., Owned_Value_3)      its worth in cents
//   set_copies(set, Owned_CardSet_1, Owned_1, ...)              copies in slots naming the set
//   set_cents(set, Owned_CardSet_1, Owned_1, Owned_Value_1, ...) their worth in cents
//   want_count(n)                                               a stored count, bounded
//   keep_count(Keep, DefaultKeep setting)                       the keep count that applies
// and the view temp.Card_Figures (Card_Name, Copies, Worth_Cents, Wanted, Keep, Missing,
// Tradeable): one row per card, the one place the want and trade lists read.
class CardFigures {
public:
    static void install(sqlite3* connection);

    // SQL for a card's copies and worth, of the table or alias `table` ("" for none).
    static QString copiesSql(const QString& table = {});
    static QString centsSql(const QString& table = {});
    // The same for the slots naming the set bound as parameter `setParameter` ("?1").
    static QString setCopiesSql(const QString& setParameter, const QString& table = {});
    static QString setCentsSql(const QString& setParameter, const QString& table = {});
    // A name as the collection's NOCASE columns compare it (ASCII letters without regard to
    // case, everything else exactly), for looking cards and sets up outside SQL.
    static QByteArray nameKey(QByteArrayView name);
    // A condition: one of the card's slots names the set bound as `setParameter`.
    static QString namesSetSql(const QString& setParameter, const QString& table = {});
};
