/*
 * Keeps the entries an import matches values against, one cache per lookup table, read from the
 * database on first use and extended as entries are added or pretended. listFor maps a card table
 * and column to its list, built once from the lookup catalogue plus the three owned-set columns.
 * find, add and pretend then work on the cache that entries() fills. Each entry is keyed by both
 * its case-folded and its exact spelling, so a lookup returns the stored spelling.
 */
#include "exchange/ImportEntries.h"

#include "data/Database.h"
#include "data/LookupCatalogue.h"
#include "sets/CardSetRecord.h"

#include <QList>

namespace {
QString cardSetTable() {
    return QStringLiteral("Card_Set");
}

QHash<QString, ImportEntries::List> buildTargets() {
    QHash<QString, ImportEntries::List> targets;
    const auto key = [](const QString& table, const QString& column) {
        return table + QLatin1Char('.') + column;
    };
    for (const LookupList& list : LookupCatalogue::all()) {
        const ImportEntries::List entry{ImportEntries::tr("%1 entry").arg(list.shownCaption()),
                                        list.table, list.column};
        for (const auto& [table, column] : list.targets) {
            // A catalogue target in Card_Set is left out here. Only the three Owned_CardSet
            // columns of Card_Info map to the set list, which is added below.
            if (table != cardSetTable())
                targets.insert(key(table, column), entry);
        }
    }
    const ImportEntries::List sets{ImportEntries::tr("set"), cardSetTable(),
                                   QStringLiteral("Card_Set_Name")};
    for (int i = 1; i <= 3; ++i)
        targets.insert(key(QStringLiteral("Card_Info"), QStringLiteral("Owned_CardSet_%1").arg(i)),
                       sets);
    return targets;
}
} // namespace

ImportEntries::ImportEntries(Database& db) : m_db(db) {}

const ImportEntries::List* ImportEntries::listFor(const QString& cardTable,
                                                  const QString& cardColumn) {
    // Built on the first call and shared by every instance, since it reads only the catalogue and
    // not the database.
    static const QHash<QString, List> targets = buildTargets();
    const auto it = targets.constFind(cardTable + QLatin1Char('.') + cardColumn);
    return it == targets.cend() ? nullptr : &it.value();
}

const QHash<QString, QString>& ImportEntries::entries(const List& list) {
    auto it = m_entries.find(list.table);
    if (it == m_entries.end()) {
        QHash<QString, QString> loaded;
        // Table and column come from the catalogue, never from the file.
        for (const QString& entry :
             m_db.texts(QStringLiteral("SELECT %1 FROM %2").arg(list.column, list.table))) {
            // The folded key goes in first and the exact key second. When two stored entries fold
            // alike, the folded key keeps the one read last, while each exact spelling still maps
            // to itself.
            loaded.insert(entry.toCaseFolded(), entry);
            loaded.insert(entry, entry);
        }
        // Cached by table name, so each table is read at most once per ImportEntries.
        it = m_entries.insert(list.table, loaded);
    }
    return it.value();
}

QString ImportEntries::find(const List& list, const QString& value) {
    const QHash<QString, QString>& known = entries(list);
    // Most values are already spelled as their entry: found without folding.
    const auto exact = known.constFind(value);
    // The exact key counts only when it maps to itself. If "Rare" is stored, "rare" is the folded
    // key of "Rare" and maps to "Rare", so it fails this test. The folded lookup then returns
    // "Rare".
    if (exact != known.cend() && exact.value() == value)
        return value;
    // QHash::value gives an empty string when the key is absent, which is the not-found answer.
    return known.value(value.toCaseFolded());
}

void ImportEntries::pretend(const List& list, const QString& value) {
    // Loads the table first. Otherwise this insert would create the cache, and the stored entries
    // would never be read.
    entries(list);
    m_entries[list.table].insert(value.toCaseFolded(), value);
    m_entries[list.table].insert(value, value);
}

void ImportEntries::add(const List& list, const QString& value) {
    // A new set takes the values of a default CardSetRecord and gets a picture row with no
    // picture. The upsert clears any picture row already stored under that name.
    if (list.table == cardSetTable()) {
        CardSetRecord set;
        set.name = value;
        m_db.exec(QStringLiteral("INSERT INTO Card_Set (Card_Set_Name, Release_Date, "
                                 "Number_Of_Cards, Number_Cards_Needed, Border_Type_1, "
                                 "Border_Type_2, Border_Type_1_Value, Border_Type_2_Value, "
                                 "Release_Options, Notes) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {set.name, set.releaseDate, set.numberOfCards, set.numberNeeded, set.borderType1,
                   set.borderType2, set.borderValue1, set.borderValue2, set.releaseOption,
                   set.notes});
        m_db.exec(QStringLiteral("INSERT INTO Set_Picture (Set_Name, Picture) VALUES (?1, NULL) "
                                 "ON CONFLICT (Set_Name) DO UPDATE SET Set_Name = ?1, "
                                 "Picture = NULL"),
                  {value});
    } else {
        m_db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(list.table, list.column),
                  {value});
    }
    // Remembered after storing, so later rows of the same import find it without reading the table
    // again.
    pretend(list, value);
}
