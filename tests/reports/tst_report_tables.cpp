// The report tables: which cards each report lists, and what ReportTemp holds for them.
#include "ReportCard.h"
#include "data/AppError.h"
#include "data/CardWorth.h"
#include "data/PageCache.h"
#include "reports/LegacyNumber.h"
#include "reports/ReportService.h"
#include "reports/ReportTemp.h"
#include "reports/SkillMatchQuery.h"
#include "support/ReportTestMain.h"
#include "support/TestCollection.h"

#include <QTest>
#include <memory>

namespace {
// Returns the card names in ReportTemp in rowid order, which is the order the fill wrote them, so
// a test can check the order as well as which cards are listed.
QStringList names(Database& db) {
    QStringList result;
    for (const QVariantList& row :
         db.rows(QStringLiteral("SELECT Card_Name FROM ReportTemp ORDER BY rowid")))
        result << row.value(0).toString();
    return result;
}

// Sets only the kind; every other field of the request keeps its default, and callers set the rest
// themselves.
ReportRequest request(ReportRequest::Kind kind) {
    ReportRequest r;
    r.kind = kind;
    return r;
}
} // namespace

class ReportTablesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each test function, and each of its data rows, starts on a fresh collection, so no cards or
    // tables carry over from one to the next.
    void init() { m_collection = std::make_unique<TestCollection>(); }
    void cleanup() { m_collection.reset(); }

    void singleSetListsCardsWithTheSetInAnySlot_data() {
        QTest::addColumn<QString>("set");
        QTest::newRow("plain name") << QStringLiteral("First Light");
        // A set name with an apostrophe and double quotes must still match exactly, so the fill
        // cannot paste the name into its SQL unquoted.
        QTest::newRow("apostrophe") << QStringLiteral("O'Dell's \"Cache\"");
    }
    void singleSetListsCardsWithTheSetInAnySlot() {
        QFETCH(QString, set);
        ReportCard zulu{QStringLiteral("Zulu"), QStringLiteral("Ship"), QStringLiteral("Alpha")};
        zulu.slots[2] = slot(set, 1);
        ReportCard bravo{QStringLiteral("Bravo"), QStringLiteral("Ship"), QStringLiteral("Alpha")};
        bravo.slots[0] = slot(set, 2);
        ReportCard mission{QStringLiteral("Mission Card"), QStringLiteral("Mission")};
        // An upper-case copy of the set name still counts as the same set.
        mission.slots[1] = slot(set.toUpper(), 1); // names compare without regard to case
        ReportCard other{QStringLiteral("Other"), QStringLiteral("Event")};
        // This card is in another set only, so it must not be listed.
        other.slots[0] = slot(QStringLiteral("Iron Tide"), 4);
        insertAll(m_collection->db(), {zulu, bravo, mission, other});

        // ReportTemp is dropped, created and filled in that order; each fill writes into the table
        // the create call just made.
        ReportTemp::drop(m_collection->db());
        ReportTemp::createInventoryRows(m_collection->db());
        ReportTemp::fillSingleSet(m_collection->db(), set);
        // The expected order is not the insertion order (Zulu, Bravo, Mission Card), so the fill
        // orders its rows itself. The slot a card holds the set in makes no difference: slots 0, 1
        // and 2 are all found.
        QCOMPARE(names(m_collection->db()), QStringList({"Mission Card", "Bravo", "Zulu"}));
        // Filling ReportTemp leaves the card table in place.
        QVERIFY(m_collection->db().tableExists(QStringLiteral("Card_Info")));
    }

    void cardsNeededComparesCountsAsNumbers_data() {
        QTest::addColumn<int>("needed");
        QTest::addColumn<QStringList>("listed");
        // A card is listed when any of its slots holds no more copies than needed. At 0, only
        // Empty Slot is listed, because its Iron Tide slot holds 0.
        QTest::newRow("0") << 0 << QStringList{"Empty Slot"};
        QTest::newRow("3") << 3 << QStringList{"Empty Slot", "Three"};
        // At 10, every card is listed, since each has a slot at or below 10. The lists are in name
        // order, and the comparison is not sorted, so the fill writes them in that order.
        QTest::newRow("10") << 10 << QStringList{"Empty Slot", "Four", "Ten", "Three"};
    }
    void cardsNeededComparesCountsAsNumbers() {
        QFETCH(int, needed);
        QFETCH(QStringList, listed);
        // Builds a card whose three slots hold the given counts in three different sets.
        const auto card = [](const QString& name, int a, int b, int c) {
            ReportCard f{name};
            f.slots = {slot(QStringLiteral("First Light"), a), slot(QStringLiteral("Iron Tide"), b),
                       slot(QStringLiteral("Outer Reaches"), c)};
            return f;
        };
        // "10" <= "3" as text: a text comparison would list Ten at 3.
        insertAll(m_collection->db(),
                  {card(QStringLiteral("Ten"), 10, 10, 10), card(QStringLiteral("Three"), 5, 3, 5),
                   card(QStringLiteral("Four"), 4, 4, 4),
                   card(QStringLiteral("Empty Slot"), 12, 0, 12)});

        ReportTemp::drop(m_collection->db());
        ReportTemp::createInventoryRows(m_collection->db());
        ReportTemp::fillCardsNeeded(m_collection->db(), needed);
        QCOMPARE(names(m_collection->db()), listed);
    }

    void cardsNeededCountsOnlySlotsWithASet_data() {
        QTest::addColumn<int>("needed");
        QTest::addColumn<QStringList>("listed");
        // Owned Three has 3 copies in slot 1 and two unused slots ("N/A", 0): owned, not needed
        // at 0 or 1. Never Owned has no used slot at all: owned 0 times, always listed.
        QTest::newRow("0") << 0 << QStringList{"Never Owned", "Zero In A Set"};
        // One Of Two Sets holds 6 and 1, so from 1 up its Iron Tide slot makes it needed.
        QTest::newRow("1") << 1 << QStringList{"Never Owned", "One Of Two Sets", "Zero In A Set"};
        QTest::newRow("3") << 3
                           << QStringList{"Never Owned", "One Of Two Sets", "Owned Three",
                                          "Zero In A Set"};
    }
    void cardsNeededCountsOnlySlotsWithASet() {
        QFETCH(int, needed);
        QFETCH(QStringList, listed);
        Database& db = m_collection->db();
        ReportCard three{QStringLiteral("Owned Three")};
        three.slots = {slot(QStringLiteral("First Light"), 3), OwnedSlot{}, OwnedSlot{}};
        ReportCard lowerCase{QStringLiteral("Owned Five")};
        // Owned Five is never listed. Its only slot with a set holds 5, and its "n/a" and empty
        // set names count as no set, just as the upper-case N/A does.
        lowerCase.slots = {OwnedSlot{QStringLiteral("n/a")}, slot(QStringLiteral("Iron Tide"), 5),
                           OwnedSlot{QStringLiteral("")}};
        ReportCard never{QStringLiteral("Never Owned")};
        ReportCard zero{QStringLiteral("Zero In A Set")};
        zero.slots = {OwnedSlot{}, slot(QStringLiteral("Outer Reaches"), 0), OwnedSlot{}};
        // Needed in one of its sets: still listed, as before.
        ReportCard split{QStringLiteral("One Of Two Sets")};
        split.slots = {slot(QStringLiteral("First Light"), 6), OwnedSlot{},
                       slot(QStringLiteral("Iron Tide"), 1)};
        insertAll(db, {three, lowerCase, never, zero, split});

        ReportTemp::drop(db);
        ReportTemp::createInventoryRows(db);
        ReportTemp::fillCardsNeeded(db, needed);
        QStringList got = names(db);
        // These expected lists are sorted here, so only which cards are listed is compared, not
        // their order.
        got.sort();
        QCOMPARE(got, listed);
    }

    void priceRowsHoldTotalCopiesAndValue_data() {
        QTest::addColumn<bool>("bySet");
        QTest::newRow("all cards") << false;
        QTest::newRow("by set") << true;
    }
    void priceRowsHoldTotalCopiesAndValue() {
        QFETCH(bool, bySet);
        ReportCard card{QStringLiteral("Priced")};
        // Priced totals 3 copies over two sets, worth 2 × 1.50 + 1 × 4.00 = 7.00.
        card.slots[0] = slot(QStringLiteral("First Light"), 2, 1.50);
        card.slots[1] = slot(QStringLiteral("Iron Tide"), 1, 4.00);
        ReportCard none{QStringLiteral("Owns Nothing")};
        // A price with no copies adds nothing to the value: 0 × 9.99 = 0.
        none.slots[0] = slot(QStringLiteral("First Light"), 0, 9.99);
        ReportCard elsewhere{QStringLiteral("Elsewhere")};
        // This card is only in Outer Reaches, so it drops out when the rows are limited to First
        // Light, which leaves 2 rows instead of 3.
        elsewhere.slots[0] = slot(QStringLiteral("Outer Reaches"), 1, 1.0);
        insertAll(m_collection->db(), {card, none, elsewhere});

        ReportTemp::drop(m_collection->db());
        ReportTemp::createPriceRows(m_collection->db());
        ReportTemp::fillPrice(m_collection->db(), bySet, QStringLiteral("First Light"));
        const auto rows = m_collection->db().rows(
            QStringLiteral("SELECT Card_Name, Owned, typeof(Owned), CValue FROM ReportTemp"));
        QCOMPARE(rows.size(), bySet ? 2 : 3);
        // With every card listed, row 0 is Elsewhere, row 1 is Owns Nothing and the last row is
        // Priced. With the rows limited to one set, Elsewhere is gone and Owns Nothing moves to
        // row 0.
        const QVariantList owns = rows.at(bySet ? 0 : 1);
        QCOMPARE(owns.at(0).toString(), QStringLiteral("Owns Nothing"));
        QCOMPARE(owns.at(1).toString(), QStringLiteral(" 0"));
        QCOMPARE(owns.at(3).toDouble(), 0.0);
        const QVariantList priced = rows.last();
        QCOMPARE(priced.at(0).toString(), QStringLiteral("Priced"));
        // Even when limited to First Light, Priced's totals cover every slot (2 + 1 copies, 7.00),
        // not just the chosen set.
        QCOMPARE(priced.at(1).toString(), QStringLiteral(" 3"));
        // The count is stored as text, with a blank in front of the number.
        QCOMPARE(priced.at(2).toString(), QStringLiteral("text"));
        QCOMPARE(priced.at(3).toDouble(), 7.0);
    }

    // A stored text is read as the engine reads it as a number, from its start after any white
    // space; here a value of one copy, in cents.
    void countsAndValuesReadAsNumbers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("cents");
        QTest::newRow("plain") << "12" << qint64(1200);
        QTest::newRow("leading blanks, trailing letters") << "  12abc" << qint64(1200);
        QTest::newRow("vertical tab and line feed") << "\v\n7" << qint64(700);
        QTest::newRow("no number") << "abc" << qint64(0);
        QTest::newRow("empty") << "" << qint64(0);
        // The number ends at the second point, so 1.5 is read, which is 150 cents.
        QTest::newRow("second point stops") << "1.5.3" << qint64(150);
        QTest::newRow("negative") << "-2" << qint64(-200);
        // The exponent is read: 3e2 is 300, which is 30000 cents, and the trailing x is ignored.
        QTest::newRow("exponent") << "3e2x" << qint64(30000);
        // An e with no digits after it ends the number, so this is 4, or 400 cents.
        QTest::newRow("exponent without digits") << "4e" << qint64(400);
        QTest::newRow("money sign is no number") << "$5.00" << qint64(0);
    }
    void countsAndValuesReadAsNumbers() {
        QFETCH(QString, text);
        QFETCH(qint64, cents);
        // The text is bound as a parameter, so it reaches card_cents as text and not as an SQL
        // number.
        QCOMPARE(m_collection->db()
                     .scalar(QStringLiteral("SELECT card_cents(1, ?, 0, 0, 0, 0)"), {text})
                     .toLongLong(),
                 cents);
    }

    void totalsRoundHalvesToEvenAndKeepTheirLeadingBlank() {
        // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4, while 2.6 rounds to 3.
        QCOMPARE(CardWorth::roundedCopies(2.5), 2);
        QCOMPARE(CardWorth::roundedCopies(3.5), 4);
        QCOMPARE(CardWorth::roundedCopies(2.6), 3);
        // A count that is not negative gets a leading blank where a negative one has its minus
        // sign, so " 5" and "-3" are the same width.
        QCOMPARE(LegacyNumber::countText(5), QStringLiteral(" 5"));
        QCOMPARE(LegacyNumber::countText(0), QStringLiteral(" 0"));
        QCOMPARE(LegacyNumber::countText(-3), QStringLiteral("-3"));
        // Counts held as text in the card table are read from their start.
        ReportCard card{QStringLiteral("Text Counts")};
        card.slots[0] = slot(QStringLiteral("First Light"), QStringLiteral("2 copies"), 1.25);
        // The counts are read as 2 and 0.5, so there are 2.5 copies in all. The value uses these
        // unrounded counts: 2 × 1.25 + 0.5 × 2.0 = 3.5.
        card.slots[1] = slot(QStringLiteral("Iron Tide"), QStringLiteral("0.5"), 2.0);
        card.insert(m_collection->db());
        ReportTemp::drop(m_collection->db());
        ReportTemp::createPriceRows(m_collection->db());
        // With no set chosen, the set name is not used, so an empty one is passed.
        ReportTemp::fillPrice(m_collection->db(), false, QString());
        const auto row =
            m_collection->db().rows(QStringLiteral("SELECT Owned, CValue FROM ReportTemp")).first();
        QCOMPARE(row.at(0).toString(), QStringLiteral(" 2")); // 2.5 rounds to 2
        QCOMPARE(row.at(1).toDouble(), 3.5);
    }

    void skillQueryComparesEverySlotWithEachSkillInOrder() {
        // N/A is skipped, leaving two skills. Each is checked against ten skill slots, which gives
        // 20 comparisons, each with its own parameter, joined by 19 ORs.
        const SkillMatchQuery query = SkillMatchQuery::build(
            {QStringLiteral("Archaeology"), QStringLiteral("N/A"), QStringLiteral("Honor")});
        QCOMPARE(query.params.size(), 20);
        QCOMPARE(query.sql.count(QStringLiteral(" = ?")), 20);
        QCOMPARE(query.sql.count(QStringLiteral(") OR (")), 19);
        qsizetype at = query.sql.indexOf(QStringLiteral(" WHERE "));
        QVERIFY(at > 0);
        for (int i = 0; i < 20; ++i) {
            // For i = 0 and 1 this is Skill_1, and for i = 18 and 19 it is Skill_10. Each slot
            // must appear twice, once for each skill, after the one before it.
            const QString slotName = QStringLiteral("Skill_%1 = ?)").arg(i / 2 + 1);
            const qsizetype next = query.sql.indexOf(slotName, at);
            QVERIFY2(next > at, qPrintable(slotName));
            // The next search starts just past the last match, so the second comparison of a slot
            // must be a later occurrence. "Skill_1 = ?)" cannot match inside "Skill_10 = ?)",
            // because a 0 follows the 1 there.
            at = next + 1;
            // The parameters go Archaeology, Honor for each slot in turn, in the order the skills
            // were given.
            QCOMPARE(query.params.at(i).toString(),
                     i % 2 ? QStringLiteral("Honor") : QStringLiteral("Archaeology"));
        }
        QVERIFY(query.sql.endsWith(
            QStringLiteral("ORDER BY Card_Info.Related_Affiliation ASC, Card_Info.Card_Name ASC")));

        // When every skill is N/A, there is no WHERE clause and no parameter, so every card is
        // selected.
        const SkillMatchQuery all =
            SkillMatchQuery::build({QStringLiteral("N/A"), QStringLiteral("N/A"), "N/A"});
        QVERIFY(!all.sql.contains(QStringLiteral("WHERE")));
        QVERIFY(all.params.isEmpty());
    }

    void skillRowsJoinAffiliations_data() {
        QTest::addColumn<QStringList>("skills");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("two skills")
            << QStringList{"Archaeology", "N/A", "Honor"}
            << QStringList{"Ilsa Varn|Corvani |Rare| 3", "Pell O'Dell|Aurelian Free Traders "
                                                         "Veth|Common| 0"};
        // Broken Accord has no personnel row, so its affiliation is empty, yet it is still listed
        // when no skill is asked for.
        QTest::newRow("no skill lists every card")
            << QStringList{"N/A", "N/A", "N/A"}
            << QStringList{"Varo Thorne|Aurelian |Common| 0", "Ilsa Varn|Corvani |Rare| 3",
                           "Broken Accord||Common| 1",
                           "Pell O'Dell|Aurelian Free Traders Veth|Common| 0"};
    }
    void skillRowsJoinAffiliations() {
        QFETCH(QStringList, skills);
        QFETCH(QStringList, rows);
        Database& db = m_collection->db();
        // All the cards and their personnel rows are inserted in one transaction.
        db.transaction([&] {
            ReportCard ilsa{QStringLiteral("Ilsa Varn"), QStringLiteral("Personnel"),
                            QStringLiteral("Corvani"), QStringLiteral("Rare")};
            // Ilsa's total is 2 + 1 = 3 copies, which shows as " 3".
            ilsa.slots[0] = slot(QStringLiteral("First Light"), 2);
            ilsa.slots[2] = slot(QStringLiteral("Iron Tide"), 1);
            ilsa.insert(m_collection->db());
            insertPersonnel(m_collection->db(), ilsa.name, {QStringLiteral("Corvani")},
                            {QStringLiteral("Honor")});
            ReportCard pell{QStringLiteral("Pell O'Dell"), QStringLiteral("Personnel"),
                            QStringLiteral("Veth")};
            pell.insert(m_collection->db());
            // Nine N/A slots put Archaeology in the tenth skill slot, so the match must search all
            // ten.
            QStringList pellSkills(9, QStringLiteral("N/A"));
            pellSkills << QStringLiteral("Archaeology"); // the tenth slot
            insertPersonnel(m_collection->db(), pell.name,
                            {QStringLiteral("Aurelian"), QStringLiteral("Free Traders"),
                             QStringLiteral("Veth")},
                            pellSkills);
            ReportCard varo{QStringLiteral("Varo Thorne"), QStringLiteral("Personnel"),
                            QStringLiteral("Aurelian")};
            varo.insert(m_collection->db());
            // The N/A affiliations are left out of the joined text, which leaves "Aurelian " for
            // Varo. His only skill is Medicine, so he is missing when two skills are asked for.
            insertPersonnel(
                m_collection->db(), varo.name,
                {QStringLiteral("N/A"), QStringLiteral("Aurelian"), QStringLiteral("N/A")},
                {QStringLiteral("Medicine")});
            ReportCard event{QStringLiteral("Broken Accord")};
            event.slots[0] = slot(QStringLiteral("First Light"), 1);
            event.insert(m_collection->db());
        });

        ReportTemp::drop(m_collection->db());
        ReportTemp::createSkillRows(m_collection->db());
        ReportTemp::fillSkills(m_collection->db(), skills);
        QStringList actual;
        for (const QVariantList& row : m_collection->db().rows(QStringLiteral(
                 "SELECT Card_Name, Affiliation, Rarity, Owned FROM ReportTemp ORDER BY rowid"))) {
            QStringList fields;
            for (const QVariant& value : row)
                fields << value.toString();
            actual << fields.join('|');
        }
        QCOMPARE(actual, rows);
    }

    void reportTempIsGoneAfterEveryReportButTheCompleteInventory_data() {
        QTest::addColumn<int>("kind");
        // Every report kind but the complete inventory is listed here. The inventory is checked at
        // the end of the test function.
        QTest::newRow("single set") << int(ReportRequest::Kind::SingleSet);
        QTest::newRow("cards needed") << int(ReportRequest::Kind::CardsNeeded);
        QTest::newRow("price detail") << int(ReportRequest::Kind::PriceDetail);
        QTest::newRow("skill match") << int(ReportRequest::Kind::SkillMatch);
        QTest::newRow("checklist") << int(ReportRequest::Kind::Checklist);
    }
    void reportTempIsGoneAfterEveryReportButTheCompleteInventory() {
        QFETCH(int, kind);
        // One card gives the report something to list.
        ReportCard{QStringLiteral("Some Card")}.insert(m_collection->db());
        // A table left in the connection by an interrupted run, in another shape, is replaced;
        // one left in the collection by an older program (start-up removes it) is never read.
        m_collection->db().exec(QStringLiteral("CREATE TEMP TABLE ReportTemp (Leftover TEXT)"));
        m_collection->db().exec(QStringLiteral("CREATE TABLE main.ReportTemp (Leftover TEXT)"));
        ReportRequest r = request(ReportRequest::Kind(kind));
        // An N/A set name is given, so the set-based kinds still run.
        r.setName = QStringLiteral("N/A");
        // The report reads with the engine's small cache; the connection's own is back after.
        Database& db = m_collection->db();
        // This sets the connection's cache to the collection's size. A negative cache_size in
        // SQLite is a size in kibibytes.
        PageCache::sizeForCollection(db);
        const auto cache = [&] { return db.scalar(QStringLiteral("PRAGMA cache_size")).toInt(); };
        int holdOns = 0;
        {
            // The callback runs while the report is being prepared. Each run checks that the
            // smaller default cache is in force at that point, and the count proves it ran at
            // least once.
            const PreparedReport report = ReportService::prepare(db, r, [&] {
                ++holdOns;
                QCOMPARE(cache(), -PageCache::defaultKibibytes);
            });
            QVERIFY(report.document.pageCount() >= 1);
            // ReportTemp exists for as long as the prepared report does. It is gone once the
            // report leaves this scope.
            QVERIFY(ReportTemp::exists(m_collection->db()));
        }
        // Once the report is destroyed, the collection's cache size is back.
        QCOMPARE(cache(), -PageCache::collectionKibibytes);
        QVERIFY(holdOns > 0);
        QVERIFY(!ReportTemp::exists(m_collection->db()));

        // The complete inventory leaves no ReportTemp behind, even while its prepared report is
        // still held.
        const PreparedReport inventory =
            ReportService::prepare(m_collection->db(), request(ReportRequest::Kind::Inventory));
        QVERIFY(!ReportTemp::exists(m_collection->db()));
    }

    void aFailedRunLeavesNoReportTemp() {
        // Without the personnel table, the skill match fails partway through. It must throw
        // AppError and still remove ReportTemp.
        m_collection->db().exec(QStringLiteral("DROP TABLE Card_Info_Personnel"));
        ReportRequest r = request(ReportRequest::Kind::SkillMatch);
        r.skills = QStringList{QStringLiteral("Honor")};
        QVERIFY_THROWS_EXCEPTION(AppError, ReportService::prepare(m_collection->db(), r));
        QVERIFY(!ReportTemp::exists(m_collection->db()));
    }

    // An amount no entry accepts (beyond the bounds of the card editor, quick entry and import,
    // or not a number at all) counts nothing, in the report as in every other figure; it never
    // comes out as a total with the wrong sign.
    void amountsNoEntryAcceptsCountNothing_data() {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("amount"); // an SQL literal
        QTest::addColumn<QString>("owned");
        QTest::newRow("huge value") << "Owned_Value_1"
                                    << "1e308"
                                    << " 1";
        QTest::newRow("infinite value") << "Owned_Value_1"
                                        << "9e999"
                                        << " 1";
        QTest::newRow("64-bit count") << "Owned_1"
                                      << "9223372036854775807"
                                      << " 0";
        QTest::newRow("infinite count") << "Owned_1"
                                        << "-9e999"
                                        << " 0";
    }
    void amountsNoEntryAcceptsCountNothing() {
        QFETCH(QString, column);
        QFETCH(QString, amount);
        QFETCH(QString, owned);
        ReportCard card{QStringLiteral("Hoard")};
        // Without the edit, this card totals " 1" copies worth 1.0. Set B holds 0 copies, so its
        // 2.0 price adds nothing.
        card.slots[0] = slot(QStringLiteral("Set A"), 1, 1.0);
        card.slots[1] = slot(QStringLiteral("Set B"), 0, 2.0);
        card.insert(m_collection->db());
        // The amount goes into the SQL as a literal rather than a parameter, so it is stored as an
        // SQL number. The column name is set the same way, because SQL cannot bind a column name
        // as a parameter.
        m_collection->db().exec(QStringLiteral("UPDATE Card_Info SET %1 = %2").arg(column, amount));
        ReportTemp::drop(m_collection->db());
        ReportTemp::createPriceRows(m_collection->db());
        ReportTemp::fillPrice(m_collection->db(), false, QString());
        const QVariantList row =
            m_collection->db().rows(QStringLiteral("SELECT Owned, CValue FROM ReportTemp")).first();
        QCOMPARE(row.at(0).toString(), owned);
        QCOMPARE(row.at(1).toDouble(), 0.0);
        ReportTemp::drop(m_collection->db());
    }

private:
    // Created in init and reset in cleanup, so it holds one collection per test function.
    std::unique_ptr<TestCollection> m_collection;
};

RUVIZIZ_REPORT_TEST_MAIN(ReportTablesTest)
#include "tst_report_tables.moc"
