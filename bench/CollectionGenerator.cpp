/*
 * Fills a new collection with invented cards for benchmarks. create makes the collection with a
 * low hash iteration count, opens its database read-write and calls fill, which adds the invented
 * sets and then inserts the cards through two prepared statements inside one transaction.
 * Generator reads the lookup lists once, picks values with a fixed-seed random generator so the
 * sequence of picks repeats from run to run, and remembers every name used so far to keep names
 * unique regardless of case.
 */
#include "CollectionGenerator.h"

#include "data/CollectionInitializer.h"
#include "data/Database.h"
#include "data/ProgramDirectory.h"
#include "data/SampleCollection.h"

#include <QDir>
#include <QHash>
#include <QRandomGenerator>
#include <QSet>
#include <QStringList>
#include <SQLiteCpp/Statement.h>
#include <algorithm>

namespace {
const QStringList titles{"Commander", "Lieutenant", "Doctor",    "Ensign", "Captain",
                         "Envoy",     "Chief",      "Professor", "Warden", "Navigator"};
const QStringList givenNames{"Ilsa",  "Torven", "Maro",   "Kessa", "Dain",  "Oriel", "Jaska",
                             "Nemi",  "Élan",   "Zhenya", "Søren", "Zoë",   "Björn", "Inés",
                             "Aurel", "Ciarán", "Maël",   "Dagný", "Renée", "Tomás"};
const QStringList familyNames{"O'Dell",    "Varn",          "Achterberg",  "D'Arcy",
                              "Solace",    "Delacroix-Sen", "Łukasiewicz", "Okonkwo-Bright",
                              "Halvorsen", "N'Goma",        "Thorne",      "Marek-Østergaard"};
const QStringList adjectives{"Sudden",    "Hidden", "Broken", "Ancient",   "Silent", "Crimson",
                             "Wandering", "Last",   "Quiet",  "Forgotten", "Gilded", "Restless"};
const QStringList nouns{"Accord", "Gambit",  "Signal", "Relic",   "Ambush", "Reprieve",
                        "Cipher", "Tempest", "Harbor", "Lantern", "Beacon", "Covenant"};
const QStringList places{"the Veil Nebula", "Kettering Drift",   "Outpost Nine",
                         "the Glass Moons", "Harrow's Reach",    "the Sunken Archive",
                         "Tiber Station",   "the Pale Frontier", "Château Rivière"};
const QStringList sentences{
    "Picked up in a trade at the spring meet.",
    "Slight wear on one corner; keep out of the main binder.",
    "Playtest favourite.",
    "The alternate art version is still missing.",
    "Bought as part of a starter lot, together with two foils.",
    "Misprinted border on the second copy — worth checking with the dealer.",
    "Signed by the artist at the winter convention.",
    "Needs sleeving before the next tournament.",
};

class Generator {
public:
    // Each lookup column is read once here and pick draws only from these lists, so the tables
    // must hold their rows before a Generator is built, which is why fill adds the sets first.
    explicit Generator(Database& db) : m_db(db) {
        m_types = column(QStringLiteral("SELECT Card_Type FROM CI_Type"));
        m_sets = column(QStringLiteral("SELECT Card_Set_Name FROM Card_Set"));
        m_rarities = column(QStringLiteral("SELECT Rarity FROM CI_Rarity"));
        m_affiliations = column(QStringLiteral("SELECT Affiliation_Name FROM CI_Affiliations"));
        m_borders = column(QStringLiteral("SELECT Border_Type FROM Card_Border_Type"));
    }

    void addCard(SQLite::Statement& insert, SQLite::Statement& picture) {
        const QString type = pick(m_types);
        const QString name = unique(nameFor(type));
        // The order must match the INSERT's columns: name, type, rarity, affiliation, points,
        // notes; bounded(0, 6) gives points 0 to 5, and bounded(2) gives notes to about half the
        // cards.
        QVariantList values{name,
                            type,
                            pick(m_rarities),
                            pick(m_affiliations),
                            int(m_random.bounded(0, 6)),
                            m_random.bounded(2) ? notes() : QString()};
        for (int slot = 1; slot <= 3; ++slot) {
            // Slot 1 is always filled and slots 2 and 3 one time in four; an unused slot gets
            // 'N/A' and zeros, and a used value of bounded(1, 2500) = 1234 becomes 12.34.
            const bool used = slot == 1 || m_random.bounded(4) == 0;
            values << (used ? pick(m_sets) : QStringLiteral("N/A"))
                   << (used ? pick(m_borders) : QStringLiteral("N/A"))
                   << (used ? int(m_random.bounded(0, 5)) : 0)
                   << (used ? m_random.bounded(1, 2500) / 100.0 : 0.0);
        }
        // The six icons bring the values to the statement's 24 placeholders.
        for (int icon = 1; icon <= 6; ++icon)
            values << QStringLiteral("N/A");
        run(insert, values);
        run(picture, {name});
    }

private:
    static void run(SQLite::Statement& statement, const QVariantList& values) {
        // reset lets the prepared statement run again, and placeholders count from 1, so value i
        // binds to i + 1.
        statement.reset();
        for (int i = 0; i < values.size(); ++i)
            Database::bind(statement, i + 1, values.at(i));
        statement.exec();
    }

    QStringList column(const QString& sql) {
        QStringList values;
        for (const QVariantList& row : m_db.rows(sql))
            values << row.first().toString();
        // An empty table gives the single value 'N/A', so pick never indexes an empty list.
        if (values.isEmpty())
            values << QStringLiteral("N/A");
        return values;
    }

    QString pick(const QStringList& list) { return list.at(m_random.bounded(list.size())); }

    QString nameFor(const QString& type) {
        const QString upper = type.toUpper();
        if (upper == QLatin1String("PERSONNEL"))
            return pick(titles) + u' ' + pick(givenNames) + u' ' + pick(familyNames);
        if (upper == QLatin1String("MISSION"))
            return pick(adjectives) + u' ' + pick(nouns) + QStringLiteral(" at ") + pick(places);
        if (upper == QLatin1String("SHIP"))
            return pick(givenNames) + QStringLiteral("'s ") + pick(nouns);
        return pick(adjectives) + u' ' + pick(nouns);
    }

    // The first free "name (n)". Each base name remembers where its search got to, so that many
    // cards are named in linear time, with the same names as a search from 2 every time.
    QString unique(const QString& name) {
        // 52 characters plus a suffix such as ' (99999)' stays within 60.
        const QString base = name.left(52);
        QString candidate = base;
        int& next = m_nextSuffix[base.toCaseFolded()];
        next = std::max(next, 2);
        // Trace: the first 'Silent Beacon' is free and kept as is. The second sees the base used,
        // tries '(2)' and leaves next at 3. The third therefore tries '(3)' at once without
        // rechecking '(2)'.
        for (; m_used.contains(candidate.toCaseFolded()); ++next)
            candidate = base + QStringLiteral(" (") + QString::number(next) + u')';
        m_used.insert(candidate.toCaseFolded());
        return candidate;
    }

    QString notes() {
        // length is 0 to 300; sentences are added until the text is long enough, then cut and
        // trimmed, so a note can end mid-word and a length of 0 gives an empty note.
        const int length = int(m_random.bounded(0, 301));
        QString text;
        while (text.size() < length)
            text += pick(sentences) + u' ';
        return text.left(length).trimmed();
    }

    Database& m_db;
    QRandomGenerator m_random{42};
    QStringList m_types, m_sets, m_rarities, m_affiliations, m_borders;
    QSet<QString> m_used;
    QHash<QString, int> m_nextSuffix;
};
} // namespace

void CollectionGenerator::fill(Database& db, int cards) {
    // A new collection has no sets of its own; the invented ones give the cards their slots.
    SampleCollection::addSets(db);
    Generator generator(db);
    // Both statements are prepared once inside the transaction and reused for every card.
    db.transaction([&] {
        SQLite::Statement insert(db.handle(),
                                 "INSERT INTO Card_Info (Card_Name, Card_Type, Rarity, "
                                 "Related_Affiliation, Related_Points, Notes, Owned_CardSet_1, "
                                 "Owned_BorderType_1, Owned_1, Owned_Value_1, Owned_CardSet_2, "
                                 "Owned_BorderType_2, Owned_2, Owned_Value_2, Owned_CardSet_3, "
                                 "Owned_BorderType_3, Owned_3, Owned_Value_3, Special_Icon_1, "
                                 "Special_Icon_2, Special_Icon_3, Special_Icon_4, Special_Icon_5, "
                                 "Special_Icon_6) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                 "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        SQLite::Statement picture(db.handle(),
                                  "INSERT INTO Card_Picture (Card_Name, Picture_Location) VALUES "
                                  "(?, 'N/A')");
        for (int i = 0; i < cards; ++i)
            generator.addCard(insert, picture);
    });
}

std::unique_ptr<Database> CollectionGenerator::create(const QString& dir, int cards) {
    CollectionInitializer::Options options;
    // The database is opened only after CollectionInitializer::create has made the collection; the
    // returned pointer owns the open connection.
    options.hashIterations = 1000;
    CollectionInitializer::create(dir, options);
    auto db = std::make_unique<Database>(QDir(dir).filePath(ProgramDirectory::databaseFileName()),
                                         Database::Mode::ReadWrite);
    fill(*db, cards);
    return db;
}
