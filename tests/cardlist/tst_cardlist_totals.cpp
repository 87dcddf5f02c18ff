// The totals under the card list: a refreshed row counted anew, a set's figures by the one rule
// (only the slots naming the set, narrowed further by the find text), and the stored figures of
// cards whose rows wait for F5.
#include "cardlist/CardListFigures.h"
#include "cardlist/CardListLoader.h"
#include "cardlist/CardListModel.h"
#include "cardlist/GridFieldCatalogue.h"
#include "data/CardFigures.h"
#include "data/Database.h"
#include "support/CardFixture.h"
#include "support/TestCollection.h"

#include <QRandomGenerator>
#include <QTest>

namespace {
const GridFieldCatalogue::Widths widths{220, 90, 80, 130, 100, 80, 60, 70, 60, 260, 130};

// A card's three slots: set, copies and value of each, stored as given (text, NULL, fractions).
struct SlotCard {
    QString name;
    std::array<std::tuple<QString, QVariant, QVariant>, 3> slots;
};

void insertSlotCards(Database& db, const QList<SlotCard>& cards) {
    db.transaction([&] {
        for (const SlotCard& card : cards) {
            QVariantList values{card.name};
            for (const auto& [set, copies, value] : card.slots)
                values << set << copies << value;
            db.exec(QStringLiteral("INSERT INTO Card_Info (Card_Name, Owned_CardSet_1, Owned_1, "
                                   "Owned_Value_1, Owned_CardSet_2, Owned_2, Owned_Value_2, "
                                   "Owned_CardSet_3, Owned_3, Owned_Value_3) VALUES (?, ?, ?, ?, "
                                   "?, ?, ?, ?, ?, ?)"),
                    values);
        }
    });
}

// The cards, copies and cents the totals of every row shown add up to.
QVariantList shownTotals(const CardListModel& model) {
    CardListTotals totals;
    model.addTotals(0, model.rowCount() - 1, totals);
    return {totals.cards, totals.copies, totals.cents};
}

const QString dot = QStringLiteral(" \u00b7 ");
const std::tuple<QString, QVariant, QVariant> noSlot{QStringLiteral("N/A"), 0, 0};
} // namespace

class CardListTotalsTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestCollection> m_collection;

    Database& db() { return m_collection->db(); }

private Q_SLOTS:
    void init() {
        m_collection = std::make_unique<TestCollection>();
        CardFixture::clearCards(db());
    }
    void cleanup() { m_collection.reset(); }

    // The totals under the list follow a refreshed row: its old copies and value are taken out
    // and its new ones counted, filtered or not.
    void aRefreshedRowIsCountedAnewInTheTotals() {
        CardFixture::add(db(), {"Zeta", "Personnel", "Set A", "Blue", {}, 2.0});
        CardFixture::add(db(), {"Beta", "Event", "Set B", "Amber", {}, 1.5});
        const QList<GridColumn> columns = GridFieldCatalogue::columnsFor({"Card Name"}, widths);
        CardListModel model;
        model.setContent(columns, CardListLoader::load(db(), 1, columns));
        const QString dot = QStringLiteral(" \u00b7 ");
        QCOMPARE(model.summary(),
                 QStringLiteral("2 cards") + dot + "2 copies" + dot + "$3.50 owned value");
        const auto store = [&](const QVariantList& amounts) {
            db().exec(QStringLiteral("UPDATE Card_Info SET Owned_1 = ?, Owned_Value_1 = ?, "
                                     "Owned_2 = ?, Owned_Value_2 = ? WHERE Card_Name = 'Beta'"),
                      amounts);
            QVERIFY(model.refreshCard(db(), QStringLiteral("BETA")));
        };
        store({3, 0.25, 2, 10});
        QCOMPARE(model.summary(),
                 QStringLiteral("2 cards") + dot + "6 copies" + dot + "$22.75 owned value");
        model.setFilter(QStringLiteral("beta"));
        QCOMPARE(model.summary(),
                 QStringLiteral("1 of 2 cards") + dot + "5 copies" + dot + "$20.75 owned value");
        store({0, 0.25, 0, 10});
        model.setFilter({});
        QCOMPARE(model.summary(),
                 QStringLiteral("2 cards") + dot + "1 copy" + dot + "$2.00 owned value");
    }

    // The list counts a card's copies and worth by the one rule (CardWorth): copies rounded half
    // to even, worth to the cent, a slot beyond what an entry accepts as nothing. Narrowed to a
    // set it counts only the slots naming that set, as the SQL functions every window uses do,
    // and says so; the find box narrows the set's figures to the cards it shows.
    void aSetsFiguresAreThoseOfItsSlotsByTheOneRule() {
        const QString light = QStringLiteral("First Light");
        const QString tide = QStringLiteral("Iron Tide");
        insertSlotCards(db(),
                        {{"Amber", {{{light, 2, 1.25}, {tide, 3, 10.0}, noSlot}}},
                         {"Beacon",
                          {{{tide, 1, 0.5},
                            {QStringLiteral("first light"), QStringLiteral(" 2"), 0.125},
                            {light, QStringLiteral("1.5"), QStringLiteral("0.125")}}}},
                         {"Cinder", {{{light, 1e308, 5.0}, {light, 1, 3.0}, noSlot}}},
                         {"Drift", {{{tide, 4, 1.0}, noSlot, noSlot}}},
                         {"Ember", {{noSlot, noSlot, {QStringLiteral("Elsewhere"), 1, 2.0}}}}});
        const QList<GridColumn> columns = GridFieldCatalogue::columnsFor({"Card Name"}, widths);
        CardListModel model;
        model.setContent(columns, CardListLoader::load(db(), 0, columns));
        // Beacon's 4.5 copies are 4, its worth $0.9375 is $0.94; Cinder's first slot counts 0.
        QCOMPARE(model.summary(),
                 QStringLiteral("5 cards") + dot + "15 copies" + dot + "$42.44 owned value");
        model.setSetFilter(light, CardListFigures::ofSet(db(), light));
        QCOMPARE(model.summary(), QStringLiteral("Set 'First Light': 3 cards") + dot +
                                      "7 copies of this set" + dot + "$5.94");
        QCOMPARE(shownTotals(model), QVariantList({3, 7, 594}));
        QCOMPARE(db().rows(QStringLiteral("SELECT sum(%1), sum(%2) FROM Card_Info")
                               .arg(CardFigures::setCopiesSql(QStringLiteral("?1")),
                                    CardFigures::setCentsSql(QStringLiteral("?1"))),
                           {light}),
                 QList<QVariantList>({{7, 594}}));
        model.setFilter(QStringLiteral("beacon"));
        QCOMPARE(model.summary(QStringLiteral("Beacon")),
                 QStringLiteral("Set 'First Light': 1 of 3 cards") + dot + "4 copies of this set" +
                     dot + "$0.44" + dot + "Beacon");
        model.setFilter(QStringLiteral("nothing like it"));
        QCOMPARE(shownTotals(model), QVariantList({0, 0, 0}));
        model.setFilter({});
        model.setSetFilter(tide, CardListFigures::ofSet(db(), tide));
        QCOMPARE(shownTotals(model), QVariantList({3, 8, 3450}));
        model.setSetFilter({});
        QCOMPARE(shownTotals(model), QVariantList({5, 15, 4244}));
    }

    // Over random small collections with awkward amounts, a list narrowed to a set (and further
    // by a find text) counts what the SQL functions count for the same cards, and the whole list
    // what they count for every card.
    void narrowedFiguresAreTheSqlFiguresOfTheSameCards() {
        QRandomGenerator random(38);
        const QStringList sets{"Alder", "ALDER", "Birch", "N/A", "Cedar"};
        const QVariantList counts{0,     1,   2,  3,  1.5,   2.5, QStringLiteral(" 2"),
                                  "1.5", "x", {}, -1, 1e308, 0.5, 7};
        const QVariantList values{0.0, 0.1,  0.125, 1.005, 2.675, QStringLiteral("3.5"),
                                  {},  1e12, -0.5,  19.99};
        const QString figures = QStringLiteral("count(*), sum(%1), sum(%2) FROM Card_Info WHERE %3")
                                    .arg(CardFigures::setCopiesSql(QStringLiteral("?1")),
                                         CardFigures::setCentsSql(QStringLiteral("?1")),
                                         CardFigures::namesSetSql(QStringLiteral("?1")));
        const QList<GridColumn> columns = GridFieldCatalogue::columnsFor({"Card Name"}, widths);
        for (int round = 0; round < 12; ++round) {
            CardFixture::clearCards(db());
            QList<SlotCard> cards;
            for (int card = 0; card < 14; ++card) {
                SlotCard slotCard{QStringLiteral("Card %1").arg(card, 2, 10, QLatin1Char('0')), {}};
                for (auto& slot : slotCard.slots)
                    slot = {sets.at(random.bounded(sets.size())),
                            counts.at(random.bounded(counts.size())),
                            values.at(random.bounded(values.size()))};
                cards << slotCard;
            }
            insertSlotCards(db(), cards);
            CardListModel model;
            model.setContent(columns, CardListLoader::load(db(), 0, columns));
            const QString all = QStringLiteral("SELECT count(*), sum(%1), sum(%2) FROM Card_Info")
                                    .arg(CardFigures::copiesSql(), CardFigures::centsSql());
            QCOMPARE(shownTotals(model), db().rows(all).first());
            for (const QString& set : QStringList{"Alder", "Birch", "Cedar"}) {
                model.setSetFilter(set, CardListFigures::ofSet(db(), set));
                const QVariantList expected =
                    db().rows(QStringLiteral("SELECT ") + figures, {set}).first();
                QVERIFY2(shownTotals(model) ==
                             QVariantList({expected.at(0).toLongLong(), expected.at(1).toLongLong(),
                                           expected.at(2).toLongLong()}),
                         qPrintable(QStringLiteral("round %1, %2").arg(round).arg(set)));
                model.setFilter(QStringLiteral("0"));
                const QVariantList found =
                    db().rows(QStringLiteral("SELECT ") + figures +
                                  QStringLiteral(" AND Card_Name LIKE '%0%'"),
                              {set})
                        .first();
                QVERIFY2(shownTotals(model) ==
                             QVariantList({found.at(0).toLongLong(), found.at(1).toLongLong(),
                                           found.at(2).toLongLong()}),
                         qPrintable(QStringLiteral("round %1, %2 found").arg(round).arg(set)));
                model.setFilter({});
            }
        }
    }

    // With the rows held back (Manual Cardlist Refresh), a stored change still reaches the
    // totals: the named cards' stored figures replace theirs and a card no longer stored drops
    // out, while the cells stay as loaded. A card the rows do not show (a new one, or one that
    // came to name the set the list is narrowed to) leaves the totals incomplete: false.
    void heldBackRowsStillCountTheStoredFigures() {
        const QString setA = QStringLiteral("Set A");
        insertSlotCards(db(), {{"Alpha", {{{setA, 1, 2.0}, noSlot, noSlot}}},
                               {"Beta", {{{QStringLiteral("Set B"), 2, 1.0}, noSlot, noSlot}}},
                               {"Gamma", {{{setA, 1, 0.5}, noSlot, noSlot}}}});
        const QList<GridColumn> columns =
            GridFieldCatalogue::columnsFor({"Card Name", "Owned 1"}, widths);
        CardListModel model;
        model.setContent(columns, CardListLoader::load(db(), 0, columns));
        QCOMPARE(model.summary(),
                 QStringLiteral("3 cards") + dot + "4 copies" + dot + "$4.50 owned value");
        db().exec(QStringLiteral("UPDATE Card_Info SET Owned_1 = 3 WHERE Card_Name = 'Alpha'"));
        db().exec(QStringLiteral("DELETE FROM Card_Info WHERE Card_Name = 'Gamma'"));
        QVERIFY(model.refreshFigures(db(), {"ALPHA", "Gamma"}));
        QCOMPARE(model.summary(),
                 QStringLiteral("2 cards") + dot + "5 copies" + dot + "$8.00 owned value");
        QCOMPARE(model.cellText(0, 2), QStringLiteral("1"));
        QVERIFY(model.isDeleted(2));
        // A rename: the row shows the old name, the figures are the stored card's.
        db().exec(QStringLiteral("UPDATE Card_Info SET Card_Name = 'Bravo', Owned_1 = 1 WHERE "
                                 "Card_Name = 'Beta'"));
        QVERIFY(model.refreshFigures(db(), {"Bravo"}, {"Beta"}));
        QCOMPARE(shownTotals(model), QVariantList({2, 4, 700}));

        model.setSetFilter(setA, CardListFigures::ofSet(db(), setA));
        QCOMPARE(model.summary(), QStringLiteral("Set 'Set A': 1 card") + dot +
                                      "3 copies of this set" + dot + "$6.00");
        db().exec(QStringLiteral("UPDATE Card_Info SET Owned_CardSet_2 = 'Set A', Owned_2 = 4, "
                                 "Owned_Value_2 = 0.25 WHERE Card_Name = 'Bravo'"));
        QVERIFY(!model.refreshFigures(db(), {"Bravo"}, {"Beta"}));
        CardFixture::add(db(), {"Delta"});
        QVERIFY(!model.refreshFigures(db(), {"Delta"}));
        QCOMPARE(shownTotals(model), QVariantList({1, 3, 600}));
    }
};

QTEST_MAIN(CardListTotalsTest)
#include "tst_cardlist_totals.moc"
