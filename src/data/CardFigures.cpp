/*
 * Registers six deterministic scalar SQL functions on a connection, which pass stored slot columns
 * through CardWorth and WantCounts so that SQL counts exactly as C++ does. install then creates
 * the temporary view Card_Figures from them. The *Sql builders write calls to these functions,
 * listing the slot columns in the argument order each C function reads. nameKey and namesSetSql
 * give the NOCASE name rule outside SQL and as a condition. install has to run on a connection
 * before any SQL that uses these names.
 */
#include "data/CardFigures.h"

#include "data/CardWorth.h"
#include "data/WantCounts.h"

#include <QStringList>
#include <sqlite3.h>

namespace {
// Set names compare as the collection's NOCASE columns do.
bool namesSet(sqlite3_value* slotSet, const unsigned char* set) {
    // If either text is NULL there is no match, so a slot with no set never counts, not even when
    // the set parameter is NULL as well.
    const unsigned char* slot = sqlite3_value_text(slotSet);
    return slot && set &&
           sqlite3_stricmp(reinterpret_cast<const char*>(slot),
                           reinterpret_cast<const char*>(set)) == 0;
}

void cardCopies(sqlite3_context* context, int, sqlite3_value** args) {
    CardWorth card;
    // Only the copies are wanted here, so every slot is added with a value of 0.
    for (int slot = 0; slot < 3; ++slot)
        card.addSlot(sqlite3_value_double(args[slot]), 0);
    sqlite3_result_int64(context, card.copies());
}

void cardCents(sqlite3_context* context, int, sqlite3_value** args) {
    CardWorth card;
    for (int slot = 0; slot < 3; ++slot)
        card.addSlot(sqlite3_value_double(args[slot * 2]),
                     sqlite3_value_double(args[slot * 2 + 1]));
    sqlite3_result_int64(context, card.cents());
}

void setCopies(sqlite3_context* context, int, sqlite3_value** args) {
    const unsigned char* set = sqlite3_value_text(args[0]);
    CardWorth card;
    for (int slot = 0; slot < 3; ++slot)
        if (namesSet(args[1 + slot * 2], set))
            card.addSlot(sqlite3_value_double(args[2 + slot * 2]), 0);
    sqlite3_result_int64(context, card.copies());
}

void setCents(sqlite3_context* context, int, sqlite3_value** args) {
    const unsigned char* set = sqlite3_value_text(args[0]);
    CardWorth card;
    for (int slot = 0; slot < 3; ++slot)
        if (namesSet(args[1 + slot * 3], set))
            card.addSlot(sqlite3_value_double(args[2 + slot * 3]),
                         sqlite3_value_double(args[3 + slot * 3]));
    sqlite3_result_int64(context, card.cents());
}

void wantCount(sqlite3_context* context, int, sqlite3_value** args) {
    sqlite3_result_int(context, WantCounts::bounded(sqlite3_value_double(args[0])));
}

void keepCount(sqlite3_context* context, int, sqlite3_value** args) {
    // A card's own Keep is used when it is not NULL. A card without a Card_Wants row gets NULL
    // from the view's LEFT JOIN and falls through to the DefaultKeep setting passed in args[1].
    if (sqlite3_value_type(args[0]) != SQLITE_NULL) {
        sqlite3_result_int(context, WantCounts::bounded(sqlite3_value_double(args[0])));
        return;
    }
    const auto* stored = reinterpret_cast<const char*>(sqlite3_value_text(args[1]));
    sqlite3_result_int(context, WantCounts::defaultKeep(QString::fromUtf8(stored)));
}

void define(sqlite3* connection, const char* name, int arguments,
            void (*function)(sqlite3_context*, int, sqlite3_value**)) {
    // SQLITE_DETERMINISTIC and SQLITE_INNOCUOUS let SQLite treat these functions as plain pure
    // functions, for example inside views. The returned status is not checked.
    sqlite3_create_function_v2(connection, name, arguments,
                               SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                               function, nullptr, nullptr, nullptr);
}

// The prefix replaces %p and the slot number then fills %1. With the pattern "%pOwned_%1" and the
// table "ci", the result is "ci.Owned_1, ci.Owned_2, ci.Owned_3".
QString slotList(const QString& pattern, const QString& table) {
    const QString prefix = table.isEmpty() ? QString() : table + QLatin1Char('.');
    QStringList parts;
    for (int slot = 1; slot <= 3; ++slot)
        parts << QString(pattern).replace(QLatin1String("%p"), prefix).arg(slot);
    return parts.join(QStringLiteral(", "));
}

// Card_Wants holds only cards with counts of their own; every other card wants nothing and
// keeps the default.
const char* figuresView =
    "CREATE TEMP VIEW IF NOT EXISTS Card_Figures AS SELECT Card_Name, Copies, Worth_Cents, "
    "Wanted, Keep, MAX(0, Wanted - Copies) AS Missing, MAX(0, Copies - MAX(Keep, Wanted)) AS "
    "Tradeable FROM (SELECT ci.Card_Name AS Card_Name, card_copies(ci.Owned_1, ci.Owned_2, "
    "ci.Owned_3) AS Copies, card_cents(ci.Owned_1, ci.Owned_Value_1, ci.Owned_2, "
    "ci.Owned_Value_2, ci.Owned_3, ci.Owned_Value_3) AS Worth_Cents, want_count(w.Wanted) AS "
    "Wanted, keep_count(w.Keep, (SELECT Setting FROM main.Prog_Options WHERE Option = "
    "'DefaultKeep')) AS Keep FROM main.Card_Info AS ci LEFT JOIN main.Card_Wants AS w ON "
    "w.Card_Name = ci.Card_Name)";
} // namespace

// The view's status is ignored and IF NOT EXISTS makes a repeated install harmless. In the view, a
// card with Copies 5, Wanted 2 and Keep 3 gets Missing MAX(0, 2-5) = 0 and Tradeable MAX(0,
// 5-MAX(3,2)) = 2.
void CardFigures::install(sqlite3* connection) {
    define(connection, "card_copies", 3, cardCopies);
    define(connection, "card_cents", 6, cardCents);
    define(connection, "set_copies", 7, setCopies);
    define(connection, "set_cents", 10, setCents);
    define(connection, "want_count", 1, wantCount);
    define(connection, "keep_count", 2, keepCount);
    // A read-only connection cannot make even a temporary view; it reads no wants.
    sqlite3_exec(connection, figuresView, nullptr, nullptr, nullptr);
}

// For example, copiesSql("ci") gives "card_copies(ci.Owned_1, ci.Owned_2, ci.Owned_3)", three
// arguments as card_copies is defined.
QString CardFigures::copiesSql(const QString& table) {
    return QStringLiteral("card_copies(%1)").arg(slotList(QStringLiteral("%pOwned_%1"), table));
}

QString CardFigures::centsSql(const QString& table) {
    return QStringLiteral("card_cents(%1)")
        .arg(slotList(QStringLiteral("%pOwned_%1, %pOwned_Value_%1"), table));
}

// The slot list follows the set parameter as (set, count) pairs, the layout setCopies reads:
// "set_copies(?1, Owned_CardSet_1, Owned_1, Owned_CardSet_2, ...)".
QString CardFigures::setCopiesSql(const QString& setParameter, const QString& table) {
    return QStringLiteral("set_copies(%1, %2)")
        .arg(setParameter, slotList(QStringLiteral("%pOwned_CardSet_%1, %pOwned_%1"), table));
}

QString CardFigures::setCentsSql(const QString& setParameter, const QString& table) {
    return QStringLiteral("set_cents(%1, %2)")
        .arg(setParameter,
             slotList(QStringLiteral("%pOwned_CardSet_%1, %pOwned_%1, %pOwned_Value_%1"), table));
}

// The slots are listed from 3 down to 1, as in "(Owned_CardSet_3 = ?1 OR Owned_CardSet_2 = ?1 OR
// Owned_CardSet_1 = ?1)". Each = compares by the column's own collation.
QString CardFigures::namesSetSql(const QString& setParameter, const QString& table) {
    const QString prefix = table.isEmpty() ? QString() : table + QLatin1Char('.');
    QStringList parts;
    for (int slot = 3; slot >= 1; --slot)
        parts << QStringLiteral("%1Owned_CardSet_%2 = %3").arg(prefix).arg(slot).arg(setParameter);
    return QLatin1Char('(') + parts.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

// Only the bytes A to Z are folded, so multi-byte UTF-8 letters stay exactly as they are, matching
// sqlite3_stricmp's ASCII-only folding. "Dark Ritual" becomes "dark ritual".
QByteArray CardFigures::nameKey(QByteArrayView name) {
    QByteArray folded = name.toByteArray();
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z')
            c = char(c + ('a' - 'A'));
    return folded;
}
