// One rule for every figure: the card list's totals, the sets overview, a value snapshot, the
// price report's rows and the want and trade figures give the same copies and worth for the
// whole collection and for each set, whatever the card tables hold (fractions, text, blanks,
// NULL, negative and absurd amounts). A reader that counts its own way fails here.
#include "cardlist/CardListLoader.h"
#include "cardlist/GridFieldCatalogue.h"
#include "data/CardFigures.h"
#include "data/CardWorth.h"
#include "data/Database.h"
#include "history/ValueHistory.h"
#include "reports/NumberFormat.h"
#include "reports/ReportTemp.h"
#include "sets/SetsOverview.h"
#include "support/TestCollection.h"

#include <QRandomGenerator>
#include <QTest>

#include <array>
#include <map>

namespace {
// One of a card's three owned slots. The fields are QVariant so a row can hold text, NULL, doubles
// or integers exactly as a user's table might. An empty set is written as "N/A" by insertCards, so
// such a slot belongs to neither set.
struct Slot {
    QString set;
    QVariant owned;
    QVariant value;
};
using Card = std::array<Slot, 3>;

// The pair every reader is reduced to. The defaulted == compares both copies and cents, and
// expectAll relies on it.
struct Figures {
    qint64 copies = 0;
    qint64 cents = 0;
    bool operator==(const Figures&) const = default;
};

// The only two sets insertCards creates, each with Number_Of_Cards 10.
const QString setA = QStringLiteral("Set A");
const QString setB = QStringLiteral("Set B");

// Replaces every card and set in one transaction, so each call starts from exactly the given
// cards.
void insertCards(Database& db, const QList<Card>& cards) {
    db.transaction([&] {
        db.exec(QStringLiteral("DELETE FROM Card_Info"));
        db.exec(QStringLiteral("DELETE FROM Card_Set"));
        db.exec(QStringLiteral("INSERT INTO Card_Set (Card_Set_Name, Number_Of_Cards) VALUES "
                               "(?, 10), (?, 10)"),
                {setA, setB});
        // Pre-incremented, so names run "Card 1", "Card 2" and so on, and stay unique within one
        // call.
        int number = 0;
        for (const Card& card : cards) {
            QVariantList values{QStringLiteral("Card %1").arg(++number)};
            // Set, owned, value per slot: with the name that makes 1 + 3 × 3 = 10 values, one for
            // each placeholder and in the columns' order.
            for (const Slot& slot : card)
                values << (slot.set.isEmpty() ? QStringLiteral("N/A") : slot.set) << slot.owned
                       << slot.value;
            db.exec(QStringLiteral("INSERT INTO Card_Info (Card_Name, Card_Type, Owned_CardSet_1, "
                                   "Owned_1, Owned_Value_1, Owned_CardSet_2, Owned_2, "
                                   "Owned_Value_2, Owned_CardSet_3, Owned_3, Owned_Value_3) "
                                   "VALUES (?, 'Event', ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    values);
        }
    });
}

// The collection's figures as each reader gives them.
std::map<QString, Figures> collectionFigures(Database& db) {
    // Keyed by reader name. std::map iterates alphabetically, so expectAll reports the first
    // mismatch in that order.
    std::map<QString, Figures> by;
    const CardListData list = CardListLoader::load(db, 0, {GridFieldCatalogue::nameColumn()});
    by["card list"] = {list.totals().copies, list.totals().cents};
    ValueHistory history(db);
    history.record(QDate(2026, 1, 1));
    const ValuePoint now = history.series().constFirst();
    by["value snapshot"] = {now.copies, now.valueCents};
    // Dropped before filling so rows from an earlier call cannot add to this one, and dropped
    // again after.
    ReportTemp::drop(db);
    ReportTemp::createPriceRows(db);
    ReportTemp::fillPrice(db, false, QString());
    const NumberFormat money(QStringLiteral("\"$\"#,##0.00"));
    Figures price;
    for (const QVariantList& row :
         db.rows(QStringLiteral("SELECT Owned, CValue FROM ReportTemp"))) {
        // Owned is read as trimmed text and converted with toLongLong, so a row's copies count
        // only when they are a whole number.
        price.copies += row.at(0).toString().trimmed().toLongLong();
        // Each row's value is scaled by the two-decimal money format and added through
        // NumberFormat::add rather than with +.
        price.cents = NumberFormat::add(price.cents, money.scale(row.at(1).toDouble()));
    }
    ReportTemp::drop(db);
    by["price report"] = price;
    // IFNULL turns the NULL that SUM gives over no rows into 0, so an empty collection compares as
    // {0, 0}.
    const QVariantList view = db.rows(QStringLiteral("SELECT IFNULL(SUM(Copies), 0), "
                                                     "IFNULL(SUM(Worth_Cents), 0) FROM "
                                                     "temp.Card_Figures"))
                                  .first();
    by["card figures"] = {view.at(0).toLongLong(), view.at(1).toLongLong()};
    return by;
}

// One set's figures as each reader gives them.
std::map<QString, Figures> setFigures(Database& db, const QString& set) {
    // Three readers for one set: the sets overview, the value snapshot's per-set series and a
    // query built from CardFigures' fragments.
    std::map<QString, Figures> by;
    for (const SetProgress& progress : SetsOverview::load(db))
        if (progress.name == set)
            by["sets overview"] = {progress.copies, progress.valueCents};
    ValueHistory(db).record(QDate(2026, 1, 1));
    // An empty series becomes {-1, -1}, so a missing point shows up in the failure message instead
    // of as zero figures.
    const QList<ValuePoint> points = ValueHistory(db).series(set);
    by["value snapshot"] = points.isEmpty()
                               ? Figures{-1, -1}
                               : Figures{points.first().copies, points.first().valueCents};
    // Every fragment refers to ?1, so the single bound value {set} serves all three places at
    // once.
    const QVariantList sql =
        db.rows(QStringLiteral("SELECT IFNULL(SUM(%1), 0), IFNULL(SUM(%2), 0) FROM Card_Info "
                               "WHERE %3")
                    .arg(CardFigures::setCopiesSql(QStringLiteral("?1")),
                         CardFigures::setCentsSql(QStringLiteral("?1")),
                         CardFigures::namesSetSql(QStringLiteral("?1"))),
                {set})
            .first();
    by["set query"] = {sql.at(0).toLongLong(), sql.at(1).toLongLong()};
    return by;
}

// Compares each reader with the one expected pair and names the reader and both pairs in the
// failure.
void expectAll(const std::map<QString, Figures>& by, Figures expected, const QString& what) {
    for (const auto& [reader, figures] : by) {
        if (figures != expected)
            QFAIL(qPrintable(QStringLiteral("%1: %2 gives %3 copies, %4 cents; expected %5, %6")
                                 .arg(what, reader)
                                 .arg(figures.copies)
                                 .arg(figures.cents)
                                 .arg(expected.copies)
                                 .arg(expected.cents)));
    }
}
} // namespace

// Needed for QTest::addColumn<Card> and QFETCH(Card, …) to carry a whole card per data row.
Q_DECLARE_METATYPE(Card)

class FiguresAgreeTest : public QObject {
    Q_OBJECT
private:
    // Replaced before each test function and each data row by init, and released by cleanup, so no
    // row sees another's cards or history.
    std::unique_ptr<TestCollection> m_collection;
    Database& db() { return m_collection->db(); }

private Q_SLOTS:
    void init() { m_collection = std::make_unique<TestCollection>(); }
    void cleanup() { m_collection.reset(); }

    // One card at a time: what its slots hold, and its copies and worth by the rule.
    void oneCardCountsTheSameInEveryReader_data() {
        QTest::addColumn<Card>("card");
        QTest::addColumn<qint64>("copies");
        QTest::addColumn<qint64>("cents");
        auto slot = [](const QString& set, QVariant owned, QVariant value) {
            return Slot{set, std::move(owned), std::move(value)};
        };
        const Slot none = slot(QString(), 0, 0.0);
        // Worked: 2 × 1.25 + 1 × 4.00 = 6.50, so 650 cents for 3 copies.
        QTest::newRow("ordinary") << Card{slot(setA, 2, 1.25), slot(setB, 1, 4.0), none}
                                  << qint64(3) << qint64(650);
        // 3 x 0.125 is 0.375 of a cent's hundred: half a cent rounds away from zero.
        QTest::newRow("half a cent")
            << Card{slot(setA, 3, 0.125), none, none} << qint64(3) << qint64(38);
        // Worked: 1 × 0.333 + 2 × 0.333 = 0.999 dollars, which rounds to 100 cents.
        QTest::newRow("three decimals")
            << Card{slot(setA, 1, 0.333), slot(setA, 2, 0.333), none} << qint64(3) << qint64(100);
        // Copies: halves to the even neighbour, as the price report has always counted them.
        QTest::newRow("1.5 copies")
            << Card{slot(setA, QStringLiteral("1.5"), 2.0), none, none} << qint64(2) << qint64(300);
        // Worked: 2.5 copies round to the even neighbour 2, but the worth uses the unrounded
        // amount: 2.5 × 2.00 = 5.00, so 500 cents.
        QTest::newRow("2.5 copies")
            << Card{slot(setA, 2.5, 2.0), none, none} << qint64(2) << qint64(500);
        QTest::newRow("leading blank")
            << Card{slot(setA, QStringLiteral(" 2"), QStringLiteral(" 1.5")), none, none}
            << qint64(2) << qint64(300);
        // The engine reads a number after any white space; a text after it ends the number.
        QTest::newRow("vertical tab and text")
            << Card{slot(setA, QStringLiteral("\v3 copies"), QStringLiteral("\n2.00 each")), none,
                    none}
            << qint64(3) << qint64(600);
        // A text that does not start with a number reads as 0. "many" adds no copies or worth, and
        // "$3" gives 1 copy worth nothing. The NULL slot counts nothing, leaving 1 copy and 0
        // cents.
        QTest::newRow("text and NULL")
            << Card{slot(setA, QStringLiteral("many"), 5.0), slot(setB, QVariant(), QVariant()),
                    slot(setA, 1, QStringLiteral("$3"))}
            << qint64(1) << qint64(0);
        // A negative count subtracts both copies and worth. Worked: −2 + 3 = 1 copy, and −3.00 +
        // 3.00 = 0 cents.
        QTest::newRow("negative") << Card{slot(setA, -2, 1.5), slot(setB, 3, 1.0), none}
                                  << qint64(1) << qint64(0);
        // Amounts no entry accepts count nothing, so no total ever leaves its exact range.
        QTest::newRow("1e308") << Card{slot(setA, 1e308, 1.0), slot(setB, 1, 1e308),
                                       slot(setA, 2, 0.5)}
                               << qint64(3) << qint64(100);
    }
    // The collection's expected pair comes from the data row. Each set's expected pair is rebuilt
    // below from only the slots naming that set.
    void oneCardCountsTheSameInEveryReader() {
        QFETCH(Card, card);
        QFETCH(qint64, copies);
        QFETCH(qint64, cents);
        insertCards(db(), {card});
        expectAll(collectionFigures(db()), {copies, cents}, QStringLiteral("collection"));
        // Each set counts only its own slots; the sets' figures add up to the card's when each
        // slot names a set and no rounding splits.
        for (const QString& set : {setA, setB}) {
            Figures expected;
            CardWorth worth;
            // Owned and value pass through the engine's CAST AS REAL, so texts such as " 2" or "x"
            // become the numbers the database itself reads. Only then are they fed to CardWorth.
            for (const Slot& s : card)
                if (s.set == set)
                    worth.addSlot(
                        db().scalar(QStringLiteral("SELECT CAST(? AS REAL)"), {s.owned}).toDouble(),
                        db().scalar(QStringLiteral("SELECT CAST(? AS REAL)"), {s.value})
                            .toDouble());
            expected = {worth.copies(), worth.cents()};
            expectAll(setFigures(db(), set), expected, set);
        }
    }

    // Each card's worth is rounded before it is added: two cards of 37.5 cents make 76, in
    // the collection and in their set alike.
    void cardsAreRoundedBeforeTheyAreAdded() {
        const Slot none{QString(), 0, 0.0};
        // Cards 1 and 2 are 3 × 0.125 = 37.5 cents each. Rounded per card that is 38 + 38 = 76,
        // where summing first would give 75. Card 3 is 0.50 + 0.50 + 0.5 × 1.00 = 1.50, so 150.
        // Its 2.5 copies round to 2, so copies total 3 + 3 + 2 = 8.
        insertCards(
            db(),
            {Card{Slot{setA, 3, 0.125}, none, none}, Card{Slot{setA, 3, 0.125}, none, none},
             Card{Slot{setA, 1, 0.5}, Slot{setA, 1, 0.5}, Slot{setA, QStringLiteral("0.5"), 1.0}}});
        expectAll(collectionFigures(db()), {8, 76 + 150}, QStringLiteral("collection"));
        expectAll(setFigures(db(), setA), {8, 76 + 150}, setA);
    }

    // Random small collections: every reader agrees, want and trade lists never share a card,
    // and no card has more copies to trade than it holds.
    void randomCollectionsAgree() {
        // A fixed seed, so every run draws the same twenty collections and a failure can be
        // replayed.
        QRandomGenerator random(38);
        // Mixes ordinary counts with negative, fractional, text, padded-text, NULL and non-numeric
        // entries.
        const QList<QVariant> counts{0,
                                     1,
                                     2,
                                     5,
                                     -1,
                                     2.5,
                                     QStringLiteral("3"),
                                     QStringLiteral(" 4"),
                                     QVariant(),
                                     QStringLiteral("x")};
        const QList<QVariant> values{0.0, 0.1,   0.125,      1.005,
                                     2.5, 19.99, QVariant(), QStringLiteral("1.5")};
        // The empty entry yields "N/A" slots that belong to no set.
        const QStringList sets{setA, setB, QString()};
        for (int round = 0; round < 20; ++round) {
            QList<Card> cards;
            for (int c = 0; c < 12; ++c) {
                Card card;
                for (Slot& slot : card)
                    slot = {sets.at(random.bounded(int(sets.size()))),
                            counts.at(random.bounded(int(counts.size()))),
                            values.at(random.bounded(int(values.size())))};
                cards << card;
            }
            insertCards(db(), cards);
            db().exec(QStringLiteral("DELETE FROM Card_Wants"));
            // Wanted ranges from −1 to 5, and Keep is NULL or −2 to 2, so negative entries reach
            // the want and trade figures.
            db().exec(QStringLiteral("INSERT INTO Card_Wants (Card_Name, Wanted, Keep) SELECT "
                                     "Card_Name, abs(random()) % 7 - 1, CASE WHEN random() % 3 = 0 "
                                     "THEN NULL ELSE abs(random()) % 5 - 2 END FROM Card_Info"));
            // Upserts DefaultKeep between −2 and 2, so each round may also change the fallback
            // used where Keep is NULL.
            db().exec(QStringLiteral("INSERT INTO Prog_Options (Option, Setting) VALUES "
                                     "('DefaultKeep', ?) ON CONFLICT (Option) DO UPDATE SET "
                                     "Setting = excluded.Setting"),
                      {QString::number(random.bounded(5) - 2)});
            const std::map<QString, Figures> all = collectionFigures(db());
            // With no fixed expectation, the card list's own pair is the reference every other
            // reader must match.
            expectAll(all, all.at("card list"), QStringLiteral("round %1").arg(round));
            for (const QString& set : {setA, setB}) {
                const std::map<QString, Figures> bySet = setFigures(db(), set);
                expectAll(bySet, bySet.at("sets overview"), set);
            }
            // A card still wanted must never also be offered for trade.
            QCOMPARE(db().scalar(QStringLiteral("SELECT count(*) FROM temp.Card_Figures WHERE "
                                                "Missing > 0 AND Tradeable > 0"))
                         .toInt(),
                     0);
            // Tradeable never exceeds the copies held, counting negative copies as 0. Keep and
            // Wanted come out non-negative even though negative values were inserted.
            QCOMPARE(db().scalar(QStringLiteral("SELECT count(*) FROM temp.Card_Figures WHERE "
                                                "Tradeable > MAX(Copies, 0) OR Keep < 0 OR "
                                                "Wanted < 0"))
                         .toInt(),
                     0);
        }
    }
};

// Builds main() around a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(FiguresAgreeTest)
#include "tst_figures_agree.moc"
