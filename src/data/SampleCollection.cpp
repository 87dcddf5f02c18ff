/*
 * Fills a collection with invented cards. addSets adds the sample sets, each with its Set_Picture
 * row, and the sample factions, skipping any already present, in one transaction. fill then loads
 * the set names and the case-folded names of existing cards into a Generator. The Generator holds
 * a fixed-seed random source, cached lookup-table values, the names in use and one prepared INSERT
 * per table. Each card is named by its type, made unique, and written to Card_Info and
 * Card_Picture; missions, personnel and ships also get a detail row. All cards are written in a
 * second transaction.
 */
#include "data/SampleCollection.h"

#include "data/Database.h"

#include <QHash>
#include <QRandomGenerator>
#include <QSet>
#include <QStringList>
#include <SQLiteCpp/Statement.h>
#include <memory>
#include <unordered_map>

namespace {
// Word pools for nameFor. Each pick is uniform, so a type's distinct names are the product of its
// pools' sizes: 8 ranks × 20 first names × 16 last names gives 2560 personnel names, but only 12
// ship names, so ships repeat soon and get " #n" suffixes from unique().
const QStringList firstNames{"Ilsa",   "Torven", "Maro",   "Kessa",   "Dain",  "Oriel", "Jaska",
                             "Nemi",   "Rhun",   "Talia",  "Brannoc", "Seyla", "Quill", "Aveline",
                             "Corrin", "Élan",   "Zhenya", "Pell",    "Varo",  "Imre"};
const QStringList lastNames{"Varn",  "O'Dell",    "Achterberg",     "Solace",
                            "Marek", "Denhollow", "Kintaro",        "Vell",
                            "Rask",  "Amberlee",  "Thorne",         "Delacroix-Sen",
                            "Ruane", "Halvorsen", "Okonkwo-Bright", "Teague"};
const QStringList ranks{"Commander", "Lieutenant", "Doctor", "Ensign",
                        "Captain",   "Envoy",      "Chief",  "Professor"};
const QStringList shipNames{"Farthing",        "Meridian Star", "Quiet Harbor", "Lantern",
                            "Ashfall",         "Coriolis",      "Stormpetrel",  "Halcyon",
                            "Wayfarer's Luck", "Obsidian",      "Tern",         "Gossamer"};
const QStringList missionVerbs{"Survey",       "Escort", "Rescue",      "Chart",
                               "Negotiate at", "Defend", "Investigate", "Restore"};
const QStringList missionPlaces{"the Veil Nebula", "Kettering Drift",  "Outpost Nine",
                                "the Glass Moons", "Harrow's Reach",   "the Sunken Archive",
                                "Tiber Station",   "the Pale Frontier"};
const QStringList otherWords{"Sudden", "Hidden",  "Broken",    "Ancient",
                             "Silent", "Crimson", "Wandering", "Last"};
const QStringList otherNouns{"Accord", "Gambit",   "Signal", "Relic",
                             "Ambush", "Reprieve", "Cipher", "Tempest"};
// addCardInfo gives a card one of these notes on a coin flip; otherwise its notes are an empty
// string.
const QStringList noteLines{"Picked up in a trade at the spring meet.",
                            "Slight wear on one corner; keep out of the main binder.",
                            "Playtest favourite. The alternate art version is still missing.",
                            "Bought as part of a starter lot; the second copy came from a "
                            "booster opened at the release party, together with two foils."};

// One Card_Set row. cards fills both Number_Of_Cards and Number_Cards_Needed, releaseKind goes to
// Release_Options, and a null notes is stored as SQL NULL. A set with one border has border2 "N/A"
// with value 0.
struct SampleSet {
    const char* name;
    const char* released;
    int cards;
    const char* border1;
    double value1;
    const char* border2;
    double value2;
    int releaseKind;
    const char* notes;
};

const SampleSet sampleSets[] = {
    {"First Light", "03/14/2019", 240, "Black Border", 185.0, "White Border", 140.0, 0,
     "The opening set of the game."},
    {"Outer Reaches", "09/02/2019", 180, "Black Border", 120.0, "N/A", 0.0, 1, nullptr},
    {"Iron Tide", "04/20/2020", 130, "Black Border", 95.5, "Silver Foil", 310.0, 1,
     "Expansion with the first foil cards."},
    {"Convention Promos", "07/11/2020", 24, "Gold Foil", 60.0, "N/A", 0.0, 2,
     "Handed out at events."},
};

// The factions of the invented sample; a new collection's list holds only "Non-Aligned".
const QStringList sampleAffiliations{"Aurelian Compact", "Corvani Hegemony", "Free Traders",
                                     "Meridian League", "Veth Syndicate"};

// The state of one fill run, shared by every helper below. The random draws happen in call order,
// so a run's cards depend on the seed, the order of calls and the lookup tables' contents.
struct Generator {
    explicit Generator(Database& database) : db(database) {}

    // Not owned; it must outlive the prepared statements held in inserts.
    Database& db;
    QRandomGenerator random{20261212};
    // Filled by fill before any card is made; it is never left empty, because pick cannot draw
    // from an empty list.
    QStringList sets;
    // Keyed by table alone, so a table must always be asked for with the same column: a later call
    // naming another column gets the first column's values.
    QHash<QString, QStringList> lists;
    // Case-folded so that names differing only in case count as taken, because Card_Name is a
    // case-insensitive primary key.
    QSet<QString> usedNames;

    // Draws a uniform index in [0, size); the list must not be empty.
    QString pick(const QStringList& list) { return list.at(random.bounded(list.size())); }
    // Reads the whole column on a table's first use and keeps it. The table and column are spliced
    // into the SQL text, not bound, so only the fixed names used in this file may be passed. An
    // empty table yields "N/A".
    QString pickFrom(const QString& table, const QString& column) {
        if (!lists.contains(table)) {
            QStringList values;
            for (const auto& row : db.rows(QStringLiteral("SELECT %1 FROM %2").arg(column, table)))
                values << row.first().toString();
            if (values.isEmpty())
                values << QStringLiteral("N/A");
            lists.insert(table, values);
        }
        return pick(lists.value(table));
    }
    // The first free "name #n"; each base name remembers where its search got to, so a large
    // collection is made in linear time with the same names as a search from 2 each time.
    QString unique(QString name) {
        // The counter is kept per case-folded base, so "Tern" and "TERN" share one.
        const QString base = name.toCaseFolded();
        int& n = nextSuffix[base];
        // A new map entry starts at 0, which means no search has run yet; the first suffix tried
        // is 2.
        if (n == 0)
            n = 2;
        // Each suffix replaces the previous one rather than being appended: the third "Tern"
        // becomes "Tern #3", not "Tern #2 #3". Trace: the first "Tern" is free and returned. The
        // second call finds it used, tries "Tern #2" (free) and leaves n at 3. The third call
        // starts at "Tern #3".
        const QString plain = name;
        for (; usedNames.contains(name.toCaseFolded()); ++n)
            name = plain + QStringLiteral(" #") + QString::number(n);
        // Recorded so later calls, and searches from other bases, see this name as taken.
        usedNames.insert(name.toCaseFolded());
        return name;
    }
    QHash<QString, int> nextSuffix;
    // A price in cents from 1 to 2499, so a value lies between 0.01 and 24.99.
    double value() { return random.bounded(1, 2500) / 100.0; }

    // Every card takes the same few inserts: each is prepared once, not once per card.
    void insertRow(const QString& table, const QVariantList& values) {
        // The placeholder count is fixed by the first call for a table, so every row for that
        // table must carry the same number of values. The INSERT names no columns, so the values
        // must follow the table's column order.
        std::unique_ptr<SQLite::Statement>& insert = inserts[table];
        if (!insert) {
            QStringList marks;
            for (qsizetype i = 0; i < values.size(); ++i)
                marks << QStringLiteral("?");
            insert = db.statement(QStringLiteral("INSERT INTO %1 VALUES (%2)")
                                      .arg(table, marks.join(QStringLiteral(", "))));
        }
        // Clears the previous run so the prepared statement can take new bindings.
        insert->reset();
        for (qsizetype i = 0; i < values.size(); ++i)
            Database::bind(*insert, int(i + 1), values.at(i));
        Database::run(*insert);
    }
    std::unordered_map<QString, std::unique_ptr<SQLite::Statement>> inserts;
};

// Personnel get rank, first and last name; ships and missions have their own pools. Every other
// type shares the otherWords × otherNouns pool, 64 names in all.
QString nameFor(Generator& g, const QString& type) {
    if (type == QLatin1String("Personnel"))
        return g.pick(ranks) + ' ' + g.pick(firstNames) + ' ' + g.pick(lastNames);
    if (type == QLatin1String("Ship"))
        return g.pick(shipNames);
    if (type == QLatin1String("Mission"))
        return g.pick(missionVerbs) + ' ' + g.pick(missionPlaces);
    return g.pick(otherWords) + ' ' + g.pick(otherNouns);
}

// Values follow Card_Info's columns: the six card columns (name, type, rarity, faction, points,
// notes), then three owned slots of four, then six icons, 24 in all. Related_Points is 0 to 5.
void addCardInfo(Generator& g, const QString& name, const QString& type,
                 const QString& affiliation) {
    QVariantList values{name,
                        type,
                        g.pickFrom(QStringLiteral("CI_Rarity"), QStringLiteral("Rarity")),
                        affiliation,
                        int(g.random.bounded(0, 6)),
                        g.random.bounded(2) ? QVariant(g.pick(noteLines)) : QVariant(QString())};
    // Slot 1 is always used; slots 2 and 3 are each used one time in four. An unused slot is "N/A"
    // with 0 copies and value 0.0. A used slot has 0 to 4 copies, so it may still show none.
    for (int slot = 1; slot <= 3; ++slot) {
        const bool used = slot == 1 || g.random.bounded(4) == 0;
        values << (used ? g.pick(g.sets) : QStringLiteral("N/A"))
               << (used ? g.pickFrom(QStringLiteral("Card_Border_Type"),
                                     QStringLiteral("Border_Type"))
                        : QStringLiteral("N/A"))
               << (used ? int(g.random.bounded(0, 5)) : 0) << (used ? g.value() : 0.0);
    }
    // Only icon 1 can be set, one time in three; icons 2 to 6 are always "N/A".
    for (int icon = 1; icon <= 6; ++icon)
        values << (icon == 1 && g.random.bounded(3) == 0
                       ? g.pickFrom(QStringLiteral("CI_Special_Icons"),
                                    QStringLiteral("Special_Icons"))
                       : QStringLiteral("N/A"));
    g.insertRow(QStringLiteral("Card_Info"), values);
    // The picture location starts as "N/A"; SamplePictures::assign later updates it by card name.
    g.insertRow(QStringLiteral("Card_Picture"), {name, QStringLiteral("N/A")});
}

// Returns count values: the first filled are drawn from the lookup table, the rest are "N/A". For
// example, count 6 with filled 2 gives two picks and four "N/A". Picks may repeat a value.
QVariantList slotsOf(Generator& g, const QString& table, const QString& column, int count,
                     int filled) {
    QVariantList values;
    for (int i = 0; i < count; ++i)
        values << (i < filled ? g.pickFrom(table, column) : QStringLiteral("N/A"));
    return values;
}

// Only missions, personnel and ships get a detail row; every other type writes none. Each list
// follows its table's column order.
void addDetails(Generator& g, const QString& name, const QString& type,
                const QString& affiliation) {
    const QString aff = QStringLiteral("CI_Affiliations");
    const QString affColumn = QStringLiteral("Affiliation_Name");
    if (type == QLatin1String("Mission")) {
        QVariantList v{
            name, g.pickFrom(QStringLiteral("CI_Mission_Icon"), QStringLiteral("Mission_Icon"))};
        // One to three of the six Affiliation columns are filled, then Span is 1 to 4.
        v << slotsOf(g, aff, affColumn, 6, int(g.random.bounded(1, 4)))
          << int(g.random.bounded(1, 5));
        g.insertRow(QStringLiteral("Card_Info_Mission"), v);
    } else if (type == QLatin1String("Personnel")) {
        // The card's own faction goes in Affiliation1, with the other two "N/A". Then come 0 or 1
        // of 3 command abilities, a classification, 1 to 4 of 10 skills, Integrity, Cunning and
        // Strength from 3 to 9, and Lore_Words "N/A": 23 values.
        QVariantList v{
            name, g.pickFrom(QStringLiteral("CI_Uniqueness"), QStringLiteral("Universal_Standing")),
            affiliation, QStringLiteral("N/A"), QStringLiteral("N/A")};
        v << slotsOf(g, QStringLiteral("CI_Command_Ability_Icon"),
                     QStringLiteral("Command_Ability_Icon"), 3, int(g.random.bounded(0, 2)))
          << g.pickFrom(QStringLiteral("CI_Pers_Classification"),
                        QStringLiteral("Personnel_Classification"))
          << slotsOf(g, QStringLiteral("CI_Skills"), QStringLiteral("Skills"), 10,
                     int(g.random.bounded(1, 5)))
          << int(g.random.bounded(3, 10)) << int(g.random.bounded(3, 10))
          << int(g.random.bounded(3, 10)) << QStringLiteral("N/A");
        g.insertRow(QStringLiteral("Card_Info_Personnel"), v);
    } else if (type == QLatin1String("Ship")) {
        // The faction goes in Affiliation1, with Affiliation2 and Commander "N/A". Then come 0 to
        // 2 of 7 command abilities, 0 to 2 of 4 equipment, Range from 5 to 9, and Weapons and
        // Shields from 4 to 9: 20 values.
        QVariantList v{
            name,
            g.pickFrom(QStringLiteral("CI_Uniqueness"), QStringLiteral("Universal_Standing")),
            g.pickFrom(QStringLiteral("CI_Ship_Classification"),
                       QStringLiteral("Ship_Classification")),
            affiliation,
            QStringLiteral("N/A"),
            QStringLiteral("N/A")};
        v << slotsOf(g, QStringLiteral("CI_Command_Ability_Icon"),
                     QStringLiteral("Command_Ability_Icon"), 7, int(g.random.bounded(0, 3)))
          << slotsOf(g, QStringLiteral("CI_Ship_Equipment"), QStringLiteral("Ship_Equipment"), 4,
                     int(g.random.bounded(0, 3)))
          << int(g.random.bounded(5, 10)) << int(g.random.bounded(4, 10))
          << int(g.random.bounded(4, 10));
        g.insertRow(QStringLiteral("Card_Info_Ship"), v);
    }
}
} // namespace

void SampleCollection::addSets(Database& db) {
    db.transaction([&] {
        for (const SampleSet& set : sampleSets) {
            const QString name = QString::fromUtf8(set.name);
            // A set already present by name is skipped together with its picture row, so running
            // this again adds nothing twice.
            if (db.scalar(QStringLiteral("SELECT count(*) FROM Card_Set WHERE Card_Set_Name = ?"),
                          {name})
                    .toInt() > 0)
                continue;
            db.exec(QStringLiteral("INSERT INTO Card_Set (Card_Set_Name, Release_Date, "
                                   "Number_Of_Cards, Number_Cards_Needed, Border_Type_1, "
                                   "Border_Type_1_Value, Border_Type_2, Border_Type_2_Value, "
                                   "Release_Options, Notes) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {name, QString::fromUtf8(set.released), set.cards, set.cards,
                     QString::fromUtf8(set.border1), set.value1, QString::fromUtf8(set.border2),
                     set.value2, set.releaseKind,
                     set.notes ? QVariant(QString::fromUtf8(set.notes)) : QVariant()});
            db.exec(QStringLiteral("INSERT INTO Set_Picture (Set_Name, Picture) VALUES (?, ?)"),
                    {name, QStringLiteral("N/A")});
        }
        // Factions are added the same way, only where absent, so CI_Affiliations keeps what it
        // already held.
        for (const QString& affiliation : sampleAffiliations) {
            if (db.scalar(QStringLiteral("SELECT count(*) FROM CI_Affiliations WHERE "
                                         "Affiliation_Name = ?"),
                          {affiliation})
                    .toInt() == 0)
                db.exec(QStringLiteral("INSERT INTO CI_Affiliations (Affiliation_Name) VALUES (?)"),
                        {affiliation});
        }
    });
}

void SampleCollection::fill(Database& db, int count) {
    // Runs first so that the sets and factions the cards draw from exist before they are read
    // below.
    addSets(db);
    Generator g(db);
    for (const auto& row : db.rows(QStringLiteral("SELECT Card_Set_Name FROM Card_Set")))
        g.sets << row.first().toString();
    if (g.sets.isEmpty())
        g.sets << QStringLiteral("N/A");
    // Seeded with the cards already present, so new names never collide with them on Card_Name's
    // primary key.
    for (const auto& row : db.rows(QStringLiteral("SELECT Card_Name FROM Card_Info")))
        g.usedNames.insert(row.first().toString().toCaseFolded());
    // Every type appears: missions, personnel and ships carry details, the rest do not.
    const QStringList types{"Personnel", "Personnel", "Ship",      "Mission", "Personnel",
                            "Event",     "Interrupt", "Equipment", "Dilemma", "Artifact"};
    db.transaction([&] {
        for (int i = 0; i < count; ++i) {
            // Types cycle every ten cards. Of the default 72 (7 cycles plus 2 extra), 23 are
            // Personnel; Ship, Mission and each of the five other types get 7.
            const QString type = types.at(i % types.size());
            const QString name = g.unique(nameFor(g, type));
            // Only personnel and ships get a faction, drawn from CI_Affiliations, which addSets
            // has just extended.
            const QString affiliation =
                (type == QLatin1String("Personnel") || type == QLatin1String("Ship"))
                    ? g.pickFrom(QStringLiteral("CI_Affiliations"),
                                 QStringLiteral("Affiliation_Name"))
                    : QStringLiteral("N/A");
            addCardInfo(g, name, type, affiliation);
            addDetails(g, name, type, affiliation);
        }
    });
}
