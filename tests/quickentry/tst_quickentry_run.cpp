// The quick entry run without its window: amounts as typed and as stored, the cards of a set in
// both orders, what Next stores, and the query's use of the slot indexes.
#include "data/AmountBounds.h"
#include "data/AppError.h"
#include "data/Database.h"
#include "quickentry/QuickAmount.h"
#include "quickentry/QuickEntryRun.h"
#include "support/CardFixture.h"
#include "support/TestCollection.h"

#include <QTest>

namespace {
struct Slot {
    const char* set;
    QVariant count;
    QVariant value;
};

// Inserts one Card_Info row with rarity 'Common' and the borders Black, White and Silver for slots
// 1 to 3. Every name and amount is a bound parameter, so names with apostrophes go in as plain
// values. The tests treat an invalid QVariant in a slot as a slot with no amount.
void addCard(Database& db, const QString& name, const QString& type, const QString& affiliation,
             const std::array<Slot, 3>& slots) {
    db.exec(QStringLiteral("INSERT INTO Card_Info (Card_Name, Card_Type, Rarity, "
                           "Related_Affiliation, Owned_CardSet_1, Owned_BorderType_1, Owned_1, "
                           "Owned_Value_1, Owned_CardSet_2, Owned_BorderType_2, Owned_2, "
                           "Owned_Value_2, Owned_CardSet_3, Owned_BorderType_3, Owned_3, "
                           "Owned_Value_3) VALUES (?, ?, 'Common', ?, ?, 'Black', ?, ?, ?, "
                           "'White', ?, ?, ?, 'Silver', ?, ?)"),
            {name, type, affiliation, QString::fromUtf8(slots[0].set), slots[0].count,
             slots[0].value, QString::fromUtf8(slots[1].set), slots[1].count, slots[1].value,
             QString::fromUtf8(slots[2].set), slots[2].count, slots[2].value});
}

// Takes a copy of the run, so stepping it with forward() leaves the caller's run on its current
// card. The emptiness check keeps current() from being read on a run with no cards. do/while is
// used because a started run already stands on its first card, and forward() returns false once it
// is on the last.
QStringList names(QuickEntryRun run) {
    QStringList result;
    if (run.isEmpty())
        return result;
    do
        result << run.current().name;
    while (run.forward());
    return result;
}

// A slot in a set named "N/A" with zero count and value; no run in these tests is started on that
// set, so such a slot is never shown.
const Slot none{"N/A", 0, 0.0};
} // namespace

// Each test gets a fresh collection holding only the five cards of init(), so writes, and the
// refusing trigger of one test, never reach another.
class QuickEntryRunTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestCollection> m_collection;
    Database& db() { return m_collection->db(); }
    // Returns the listed columns of the named card's first row, or an empty list when no card has
    // that name (QList::value(0) on an empty list). Only the name is bound; the column list is
    // spliced into the SQL text.
    QVariantList stored(const QString& name, const QString& columns) {
        return db()
            .rows(QStringLiteral("SELECT %1 FROM Card_Info WHERE Card_Name = ?").arg(columns),
                  {name})
            .value(0);
    }

private Q_SLOTS:
    // Set A ends up with four cards: Zeta in slot 1, O'Dell's Gambit in slot 2, alpha in slots 1
    // and 3 (the latter spelt "set a"), and Beta in slot 3. Elsewhere is only in Set B and must
    // never appear in a Set A run.
    void init() {
        m_collection = std::make_unique<TestCollection>();
        CardFixture::clearCards(db());
        // Types, affiliations and names chosen so that the two orders differ.
        db().transaction([&] {
            addCard(db(), QStringLiteral("Zeta"), QStringLiteral("Event"), QStringLiteral("N/A"),
                    {{{"Set A", 1, 1.5}, none, none}});
            addCard(db(), QStringLiteral("O'Dell's Gambit"), QStringLiteral("Personnel"),
                    QStringLiteral("Blue"), {{none, {"Set A", 2, 2.0}, none}});
            // alpha's slot 2 is in another set and has no value, and slot 3 has no count; these
            // gaps drive the stored-back and shown-slot checks below.
            addCard(db(), QStringLiteral("alpha"), QStringLiteral("Ship"), QStringLiteral("Amber"),
                    {{{"Set A", 3, 0.25}, {"Set B", 4, QVariant()}, {"set a", QVariant(), 9.99}}});
            // Beta holds 0 and 0.0 in its only Set A slot, so a zero amount must not drop a card
            // from the run.
            addCard(db(), QStringLiteral("Beta"), QStringLiteral("Personnel"),
                    QStringLiteral("Amber"), {{none, none, {"Set A", 0, 0.0}}});
            addCard(db(), QStringLiteral("Elsewhere"), QStringLiteral("Event"),
                    QStringLiteral("N/A"), {{{"Set B", 1, 1.0}, none, none}});
        });
    }
    void cleanup() { m_collection.reset(); }

    // Counts come back as qlonglong and values as double. An empty box stores zero instead of
    // being refused, and a count never accepts a point.
    void typedAmounts_data() {
        QTest::addColumn<bool>("price");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("stored"); // invalid: refused
        QTest::newRow("count") << false << "3" << QVariant(qlonglong(3));
        QTest::newRow("count, leading zeros") << false << "007" << QVariant(qlonglong(7));
        QTest::newRow("count, empty is 0") << false << "" << QVariant(qlonglong(0));
        QTest::newRow("count with a point") << false << "1.5" << QVariant();
        QTest::newRow("count, letters") << false << "3a" << QVariant();
        QTest::newRow("value") << true << "1.50" << QVariant(1.5);
        QTest::newRow("value, whole") << true << "12" << QVariant(12.0);
        QTest::newRow("value, point first") << true << ".5" << QVariant(0.5);
        QTest::newRow("value, point last") << true << "5." << QVariant(5.0);
        QTest::newRow("value, empty is 0") << true << "" << QVariant(0.0);
        QTest::newRow("value, two points") << true << "1.2.3" << QVariant();
        QTest::newRow("value, a point alone") << true << "." << QVariant();
        QTest::newRow("value, comma") << true << "1,50" << QVariant();
    }
    // When parsing fails, the refusal text must quote what was typed, so the user can see which
    // box was wrong.
    void typedAmounts() {
        QFETCH(bool, price);
        QFETCH(QString, text);
        QFETCH(QVariant, stored);
        const QuickEntryMode& mode = price ? QuickEntryMode::price() : QuickEntryMode::inventory();
        const auto parsed = QuickAmount::parse(mode, text);
        QCOMPARE(parsed.has_value(), stored.isValid());
        if (parsed) {
            // The type is checked apart from the value, so a count must come back as an integer
            // and a value as a real. Comparing the variants alone need not show this, for example
            // for 12 against 12.0.
            QCOMPARE(parsed->typeId(), stored.typeId());
            QCOMPARE(*parsed, stored);
        } else {
            QVERIFY(QuickAmount::refusal(mode, text).contains(text));
        }
    }

    // Quick entry stores only what every report can count and add: a number outside
    // AmountBounds is refused, saying the range.
    void amountsOutsideTheBoundsAreRefused_data() {
        QTest::addColumn<bool>("price");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        // Each bound is tried at its edge and just past it. The long texts must be refused by the
        // range check and not by a parse failure, because the refusal has to name the range.
        QTest::newRow("count at the bound") << false << "100000" << true;
        QTest::newRow("count above it") << false << "100001" << false;
        QTest::newRow("count of 18 digits") << false << "999999999999999999" << false;
        QTest::newRow("count past 64 bits") << false << "99999999999999999999" << false;
        QTest::newRow("value at the bound") << true << "10000000" << true;
        QTest::newRow("value above it") << true << "10000000.01" << false;
        QTest::newRow("value of 309 digits") << true << "1" + QString(308, '0') << false;
        // Zero is accepted while 0.00001 is refused, so the smallest-value bound applies only to
        // non-zero values.
        QTest::newRow("smallest value") << true << "0.0001" << true;
        QTest::newRow("value below the smallest") << true << "0.00001" << false;
        QTest::newRow("value zero") << true << "0.000" << true;
    }
    // A refused amount must say "is out of range" and contain the range text that AmountBounds
    // gives for the mode: valueRange for prices, countRange for counts.
    void amountsOutsideTheBoundsAreRefused() {
        QFETCH(bool, price);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        const QuickEntryMode& mode = price ? QuickEntryMode::price() : QuickEntryMode::inventory();
        QCOMPARE(QuickAmount::parse(mode, text).has_value(), accepted);
        if (!accepted) {
            const QString refusal = QuickAmount::refusal(mode, text);
            QVERIFY2(refusal.contains(QStringLiteral("is out of range")) &&
                         refusal.contains(price ? AmountBounds::valueRange()
                                                : AmountBounds::countRange()),
                     qPrintable(refusal));
        }
    }

    // A count stored as a real is shown without a point. A value is shown with two decimals
    // ("1.50"), or with more when it is finer (0.125). A whole value stored as an integer is shown
    // as "12" with no decimals added. Text left in a number column is shown as it stands.
    void shownAmounts_data() {
        QTest::addColumn<bool>("price");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("count") << false << QVariant(qlonglong(3)) << "3";
        QTest::newRow("count stored as a real") << false << QVariant(2.0) << "2";
        QTest::newRow("no count") << false << QVariant() << "";
        QTest::newRow("value in cents") << true << QVariant(1.5) << "1.50";
        QTest::newRow("value finer than cents") << true << QVariant(0.125) << "0.125";
        QTest::newRow("value stored whole") << true << QVariant(qlonglong(12)) << "12";
        QTest::newRow("no value") << true << QVariant() << "";
        QTest::newRow("text left in a number column") << true << QVariant("abc") << "abc";
    }
    // For the round trip below, the numbers are compared as doubles because a count stored as 2.0
    // parses back as the integer 2. Text is left out because parse would refuse "abc".
    void shownAmounts() {
        QFETCH(bool, price);
        QFETCH(QVariant, stored);
        QFETCH(QString, shown);
        const QuickEntryMode& mode = price ? QuickEntryMode::price() : QuickEntryMode::inventory();
        QCOMPARE(QuickAmount::display(mode, stored), shown);
        // What is shown is stored back unchanged.
        if (stored.isValid() && stored.typeId() != QMetaType::QString)
            QCOMPARE(QuickAmount::parse(mode, shown)->toDouble(), stored.toDouble());
    }

    // By name, "alpha" sorts before "Beta", so the name order ignores case. By type, Event (Zeta)
    // comes before Personnel and then Ship (alpha). Among the Personnel cards, affiliation Amber
    // (Beta) comes before Blue (O'Dell's Gambit).
    void bothOrdersOfOneSet_data() {
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("by name") << int(QuickEntryRun::Order::ByName)
                                 << QStringList{"alpha", "Beta", "O'Dell's Gambit", "Zeta"};
        QTest::newRow("by type, affiliation, name")
            << int(QuickEntryRun::Order::ByType)
            << QStringList{"Zeta", "Beta", "O'Dell's Gambit", "alpha"};
    }
    void bothOrdersOfOneSet() {
        QFETCH(int, order);
        QFETCH(QStringList, expected);
        const QuickEntryRun run =
            QuickEntryRun::start(db(), QuickEntryMode::inventory(), QStringLiteral("Set A"),
                                 QuickEntryRun::Order(order));
        // Four cards, not five: alpha has two Set A slots and is still one card, and Elsewhere is
        // left out. position() counts from 1.
        QCOMPARE(run.total(), 4);
        QCOMPARE(run.position(), 1);
        QCOMPARE(names(run), expected);
    }

    // back() on the first card returns false and stays at 1. forward() stops at the last card (4
    // of 4), and one back() from there lands on 3.
    void stepsStayWithinTheRun() {
        QuickEntryRun run =
            QuickEntryRun::start(db(), QuickEntryMode::inventory(), QStringLiteral("Set A"),
                                 QuickEntryRun::Order::ByName);
        QVERIFY(!run.back());
        QCOMPARE(run.position(), 1);
        while (run.forward()) {
        }
        QCOMPARE(run.position(), 4);
        QVERIFY(run.isLast());
        QVERIFY(run.back());
        QCOMPARE(run.position(), 3);
    }

    void slotsShownAreThoseOfTheSet() {
        QuickEntryRun run = QuickEntryRun::start(
            db(), QuickEntryMode::price(), QStringLiteral("Set A"), QuickEntryRun::Order::ByName);
        // alpha: slot 1 "Set A", slot 2 another set, slot 3 "set a" (the same set to the
        // collection, whose names compare without case).
        QCOMPARE(run.current().name, QStringLiteral("alpha"));
        // showsSlot takes 0-based indexes. Slot 2 of alpha is in Set B, so it is hidden, while
        // slot 3 ("set a") is shown.
        QVERIFY(run.showsSlot(0));
        QVERIFY(!run.showsSlot(1));
        QVERIFY(run.showsSlot(2));
        // Beta's only Set A slot is its third, so firstShownSlot gives 2 there, not 0 as for
        // alpha.
        QCOMPARE(run.firstShownSlot(), 0);
        QCOMPARE(run.current().borders[2], QStringLiteral("Silver"));
        // alpha's affiliation "Amber" is a real affiliation and is to be shown.
        QCOMPARE(run.current().affiliation, QStringLiteral("Amber"));
        QVERIFY(run.current().showsAffiliation());
        run.forward(); // Beta: slot 3 only
        QCOMPARE(run.firstShownSlot(), 2);
    }

    // Counts: slot 1 takes the typed 5, slot 2 keeps its 4 despite the "77" in its box, and the
    // empty box of slot 3 stores 0 over its missing count. Values: 1.5 typed, slot 2 stays without
    // a value, and 9.99 becomes 0.0.
    void storeWritesShownSlotsAndKeepsTheOthers_data() {
        QTest::addColumn<bool>("price");
        QTest::addColumn<QVariantList>("expected");
        QTest::newRow("counts") << false << QVariantList{qlonglong(5), qlonglong(4), qlonglong(0)};
        QTest::newRow("values") << true << QVariantList{1.5, QVariant(), 0.0};
    }
    void storeWritesShownSlotsAndKeepsTheOthers() {
        QFETCH(bool, price);
        QFETCH(QVariantList, expected);
        const QuickEntryMode& mode = price ? QuickEntryMode::price() : QuickEntryMode::inventory();
        QuickEntryRun run =
            QuickEntryRun::start(db(), mode, QStringLiteral("Set A"), QuickEntryRun::Order::ByName);
        // Slot 2 belongs to another set: whatever its box holds, its stored amount stays.
        const QuickEntryRun::Texts texts{price ? QStringLiteral("1.50") : QStringLiteral("5"),
                                         QStringLiteral("77"), QString()};
        // -1 means the card was stored. On a refused text the result is the 0-based index of that
        // slot, as in aTextThatIsNoAmountStoresNothing.
        QCOMPARE(run.storeCurrent(db(), texts), -1);
        // mode.columns holds the mode's three amount columns in slot order, joined here to read
        // them in one query.
        const QString columns = mode.columns.join(QStringLiteral(", "));
        QCOMPARE(stored(QStringLiteral("alpha"), columns), expected);
        // Numbers, never text, in the number columns.
        const QVariantList types = stored(
            QStringLiteral("alpha"),
            QStringLiteral("typeof(%1), typeof(%2)").arg(mode.columns.at(0), mode.columns.at(2)));
        // SQLite's typeof of slots 1 and 3 must be real for prices and integer for counts, never
        // text.
        const QString type = price ? QStringLiteral("real") : QStringLiteral("integer");
        QCOMPARE(types, (QVariantList{type, type}));
        // The run keeps what was stored, for stepping back to it.
        QCOMPARE(QuickAmount::display(mode, run.current().amounts[0]), texts[0]);
        // Zeta, another Set A card that was never stepped to, still holds what init inserted.
        QCOMPARE(stored(QStringLiteral("Zeta"), columns).value(0),
                 price ? QVariant(1.5) : QVariant(qlonglong(1)));
    }

    // Slot 3's "1.2.3" is refused (result 2), so the valid "2" of slot 1 is not written either.
    // The card's row is unchanged and the run keeps alpha's old 0.25.
    void aTextThatIsNoAmountStoresNothing() {
        QuickEntryRun run = QuickEntryRun::start(
            db(), QuickEntryMode::price(), QStringLiteral("Set A"), QuickEntryRun::Order::ByName);
        // Reads every column, so any write to the row at all would make the later comparison fail.
        const QVariantList before = stored(QStringLiteral("alpha"), QStringLiteral("*"));
        QCOMPARE(run.storeCurrent(db(), {QStringLiteral("2"), {}, QStringLiteral("1.2.3")}), 2);
        QCOMPARE(stored(QStringLiteral("alpha"), QStringLiteral("*")), before);
        QCOMPARE(run.current().amounts[0], QVariant(0.25));
    }

    // The trigger aborts every UPDATE on Card_Info. storeCurrent must then throw AppError and
    // leave the run's amount (3), its position and the stored row exactly as before, so the run
    // updates its own copy only after the database write succeeds.
    void aFailedStoreLeavesCardAndRunAsTheyWere() {
        db().exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON Card_Info BEGIN SELECT "
                                 "RAISE(ABORT, 'disk full'); END"));
        QuickEntryRun run =
            QuickEntryRun::start(db(), QuickEntryMode::inventory(), QStringLiteral("Set A"),
                                 QuickEntryRun::Order::ByName);
        QVERIFY_THROWS_EXCEPTION(AppError, run.storeCurrent(db(), {QStringLiteral("9"), {}, {}}));
        QCOMPARE(run.current().amounts[0], QVariant(qlonglong(3)));
        QCOMPARE(run.position(), 1);
        QCOMPARE(stored(QStringLiteral("alpha"), QStringLiteral("Owned_1")).value(0),
                 QVariant(qlonglong(3)));
    }

    // The set name carries both an apostrophe and double quotes. It is added to Card_Set so that
    // setNames can list it, then used to start the run, store an amount and read it back.
    void namesWithApostrophesAreValues() {
        db().exec(QStringLiteral("INSERT INTO Card_Set (Card_Set_Name) VALUES (?)"),
                  {QStringLiteral("Kestrel's \"Run\"")});
        addCard(db(), QStringLiteral("Harrow's Reach"), QStringLiteral("Event"),
                QStringLiteral("N/A"), {{{"Kestrel's \"Run\"", 1, 1.0}, none, none}});
        QVERIFY(QuickEntryRun::setNames(db()).contains(QStringLiteral("Kestrel's \"Run\"")));
        QuickEntryRun run =
            QuickEntryRun::start(db(), QuickEntryMode::inventory(),
                                 QStringLiteral("Kestrel's \"Run\""), QuickEntryRun::Order::ByType);
        QCOMPARE(names(run), QStringList{"Harrow's Reach"});
        QCOMPARE(run.storeCurrent(db(), {QStringLiteral("8"), {}, {}}), -1);
        QCOMPARE(stored(QStringLiteral("Harrow's Reach"), QStringLiteral("Owned_1")).value(0),
                 QVariant(qlonglong(8)));
    }

    // No card is in "Set C". The empty run reports 0 of 0, cannot step, shows no slot (-1), and
    // storing with no texts returns -1 without a card to write.
    void aSetWithoutCardsIsAnEmptyRun() {
        QuickEntryRun run =
            QuickEntryRun::start(db(), QuickEntryMode::inventory(), QStringLiteral("Set C"),
                                 QuickEntryRun::Order::ByName);
        QVERIFY(run.isEmpty());
        QCOMPARE(run.total(), 0);
        QCOMPARE(run.position(), 0);
        QVERIFY(!run.forward());
        QCOMPARE(run.firstShownSlot(), -1);
        QCOMPARE(run.storeCurrent(db(), {}), -1);
    }

    // setNames must already be in case-insensitive name order, checked against a copy sorted that
    // way.
    void setNamesInNameOrder() {
        const QStringList sets = QuickEntryRun::setNames(db());
        QVERIFY(!sets.isEmpty());
        QStringList sorted = sets;
        std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
        QCOMPARE(sets, sorted);
    }

    void theRunReadsThroughTheSlotIndexes_data() {
        QTest::addColumn<int>("order");
        QTest::newRow("by name") << int(QuickEntryRun::Order::ByName);
        QTest::newRow("by type") << int(QuickEntryRun::Order::ByType);
    }
    // Row column 3 of SQLite's EXPLAIN QUERY PLAN is the detail text. Every one of the three slot
    // indexes must appear in it, and no line may scan Card_Info. That check also catches "SCAN
    // Card_Info USING INDEX", which would walk a whole index instead of searching it.
    void theRunReadsThroughTheSlotIndexes() {
        QFETCH(int, order);
        const QString sql =
            QStringLiteral("EXPLAIN QUERY PLAN ") +
            QuickEntryRun::query(QuickEntryMode::inventory(), QuickEntryRun::Order(order));
        QStringList plan;
        for (const QVariantList& row : db().rows(sql, {QStringLiteral("Set A")}))
            plan << row.value(3).toString();
        const QString text = plan.join(u'\n');
        for (const char* index : {"Card_Info_By_Set", "Card_Info_By_Set_2", "Card_Info_By_Set_3"})
            QVERIFY2(text.contains(QLatin1String(index)), qPrintable(text));
        QVERIFY2(!text.contains(QLatin1String("SCAN Card_Info")), qPrintable(text));
    }
};

QTEST_MAIN(QuickEntryRunTest)
#include "tst_quickentry_run.moc"
