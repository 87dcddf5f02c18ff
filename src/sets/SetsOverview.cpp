/*
 * Builds the rows of the sets overview in two passes. tallySlots reads every card's three set
 * slots once and sums owned cards, copies and worth per set. load then reads Card_Set in name
 * order and attaches each set's tally, found through the name's CardFigures::nameKey. totals and
 * completionOfAll work only on the loaded list. A slot whose name no Card_Set row shares still
 * gets a tally, but load never looks it up.
 */
#include "sets/SetsOverview.h"

#include "data/CardFigures.h"
#include "data/CardWorth.h"
#include "data/Database.h"

#include <QHash>
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {
// Running sums for one set: cards with at least one copy there, the copies themselves, and their
// worth in cents.
struct Tally {
    qint64 owned = 0;
    qint64 copies = 0;
    qint64 cents = 0;
};

// The tallies of every set named in a slot, found by the slot's text as stored: the few
// spellings of each name are folded once, not once per card.
class SetTallies {
public:
    // The index of the slot's set among the tallies (stable while more are added).
    qsizetype indexOf(const SQLite::Column& slotSet) {
        const char* text = slotSet.getText();
        const int size = slotSet.getBytes();
        // fromRawData wraps the column's bytes without copying them, which is enough for a lookup
        // while the statement row is current.
        const QByteArray raw = QByteArray::fromRawData(text, size);
        // Most slots repeat a spelling already met, so the exact bytes are looked up first and
        // nameKey is computed only for a new spelling.
        auto spelled = m_bySpelling.constFind(raw);
        if (spelled == m_bySpelling.cend()) {
            const QByteArray key = CardFigures::nameKey(raw);
            auto known = m_byKey.constFind(key);
            // Spellings with the same nameKey share one tally; a new key gets the next index, and
            // indices stay valid as the vector grows.
            const qsizetype index = known != m_byKey.cend() ? *known : m_tallies.size();
            if (known == m_byKey.cend()) {
                m_byKey.insert(key, index);
                m_tallies.emplace_back();
            }
            // The key is copied out of the column's buffer before it is stored, because the raw
            // bytes belong to the current row.
            spelled = m_bySpelling.insert(QByteArray(raw.constData(), size), index);
        }
        return *spelled;
    }

    Tally& at(qsizetype index) { return m_tallies[size_t(index)]; }

    // Gives nullptr when no slot ever named a set with this key.
    const Tally* find(const QString& name) const {
        const auto known = m_byKey.constFind(CardFigures::nameKey(name.toUtf8()));
        return known == m_byKey.cend() ? nullptr : &m_tallies[size_t(*known)];
    }

private:
    QHash<QByteArray, qsizetype> m_bySpelling;
    QHash<QByteArray, qsizetype> m_byKey;
    std::vector<Tally> m_tallies;
};

// One pass over the cards: a card's slots naming one set make its copies and worth in that set
// by the collection's one rule (`CardWorth`), added to the set's tally; the card counts once as
// owned in each set where it holds a copy.
SetTallies tallySlots(Database& db) {
    SetTallies tallies;
    auto query = db.statement(
        QStringLiteral("SELECT Owned_CardSet_1, Owned_1, Owned_Value_1, Owned_CardSet_2, Owned_2, "
                       "Owned_Value_2, Owned_CardSet_3, Owned_3, Owned_Value_3 FROM Card_Info"));
    while (Database::step(*query)) {
        // -1 marks a position no slot uses.
        std::array<qsizetype, 3> sets{-1, -1, -1};
        std::array<CardWorth, 3> worth{};
        for (int slot = 0; slot < 3; ++slot) {
            const qsizetype set = tallies.indexOf(query->getColumn(slot * 3));
            const auto first = size_t(std::find(sets.begin(), sets.end(), set) - sets.begin());
            // Slots naming the same set merge into the first position holding it: slots a, b, a
            // give sets {a, b, -1}, with both a slots added into worth[0].
            const size_t at = first < sets.size() ? first : size_t(slot);
            sets[at] = set;
            worth[at].addSlot(query->getColumn(slot * 3 + 1).getDouble(),
                              query->getColumn(slot * 3 + 2).getDouble());
        }
        for (size_t at = 0; at < sets.size(); ++at) {
            if (sets[at] < 0)
                continue;
            Tally& tally = tallies.at(sets[at]);
            const qint64 copies = worth[at].copies();
            tally.copies += copies;
            tally.cents += worth[at].cents();
            // Counted once per card and set, however many of its slots name that set.
            if (copies > 0)
                ++tally.owned;
        }
    }
    return tallies;
}
} // namespace

QList<SetProgress> SetsOverview::load(Database& db) {
    const SetTallies tallies = tallySlots(db);
    QList<SetProgress> sets;
    auto query = db.statement(QStringLiteral("SELECT Card_Set_Name, Release_Date, "
                                             "Number_Of_Cards FROM Card_Set ORDER BY "
                                             "Card_Set_Name"));
    while (Database::step(*query)) {
        SetProgress set;
        set.name = Database::text(query->getColumn(0));
        set.releaseDate = Database::text(query->getColumn(1));
        // A negative stored size reads as 0, the value for an unknown size.
        set.cardsInSet = std::max<qint64>(0, query->getColumn(2).getInt64());
        if (const Tally* tally = tallies.find(set.name)) {
            set.cardsOwned = tally->owned;
            set.copies = tally->copies;
            set.valueCents = tally->cents;
        }
        sets << set;
    }
    return sets;
}

SetProgress SetsOverview::totals(const QList<SetProgress>& sets) {
    SetProgress total;
    total.name = tr("Total");
    for (const SetProgress& set : sets) {
        // This sums to the known sizes only, because an unknown size is held as 0.
        total.cardsInSet += set.cardsInSet;
        total.cardsOwned += set.cardsOwned;
        total.copies += set.copies;
        total.valueCents += set.valueCents;
    }
    return total;
}

std::optional<double> SetsOverview::completionOfAll(const QList<SetProgress>& sets) {
    SetProgress known;
    for (const SetProgress& set : sets) {
        // Sets of unknown size are left out on both sides. Sizes 100 and 50 with 50 and 25 owned,
        // plus an unknown-sized set with 20 owned, give 75 of 150, or 50%.
        if (set.cardsInSet > 0) {
            known.cardsInSet += set.cardsInSet;
            known.cardsOwned += set.cardsOwned;
        }
    }
    return known.completion();
}

QString SetsOverview::completionText(std::optional<double> completion) {
    if (!completion)
        return QStringLiteral("\u2014");
    // One decimal: 33.333 shows as "33.3%".
    return QString::number(*completion, 'f', 1) + QLatin1Char('%');
}
