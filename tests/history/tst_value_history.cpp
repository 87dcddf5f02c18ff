// The value history: a snapshot of the whole collection and of each set, the day's last
// snapshot kept, the series in date order, and the collection's figures as the card list
// counts them.
#include "data/Database.h"
#include "history/ValueHistory.h"
#include "support/CardFixture.h"
#include "support/TestCollection.h"

#include <QTest>

class ValueHistoryTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestCollection> m_collection;
    Database& db() { return m_collection->db(); }
    void setCopies(const char* card, int copies, double value) {
        db().exec(QStringLiteral("UPDATE Card_Info SET Owned_1 = ?, Owned_Value_1 = ? WHERE "
                                 "Card_Name = ?"),
                  {copies, value, QString::fromLatin1(card)});
    }

private Q_SLOTS:
    void init() {
        m_collection = std::make_unique<TestCollection>();
        db().transaction([this] {
            CardFixture::clearCards(db());
            db().exec(QStringLiteral("DELETE FROM Card_Set"));
            db().exec(QStringLiteral("INSERT INTO Card_Set (Card_Set_Name, Number_Of_Cards) "
                                     "VALUES ('Set A', 10), ('Set B', 5)"));
            for (const CardFixture::Card& card : {CardFixture::Card("One", "Event", "Set A"),
                                                  CardFixture::Card("Two", "Event", "Set A"),
                                                  CardFixture::Card("Three", "Event", "Set B")})
                CardFixture::add(db(), card);
            setCopies("One", 2, 1.255);
            setCopies("Two", 1, 4);
            setCopies("Three", 0, 9);
        });
    }
    void cleanup() { m_collection.reset(); }

    void aSnapshotHoldsTheCollectionAndEachSet() {
        ValueHistory history(db());
        const QDate day(2026, 3, 1);
        QVERIFY(!history.hasSnapshot(day));
        history.record(day);
        QVERIFY(history.hasSnapshot(day));
        // Every card counts for the collection, each card's worth rounded to the cent (2.51).
        QCOMPARE(history.series(), (QList<ValuePoint>{{day, 3, 3, 651}}));
        QCOMPARE(history.series(QStringLiteral("Set A")), (QList<ValuePoint>{{day, 2, 3, 651}}));
        QCOMPARE(history.series(QStringLiteral("Set B")), (QList<ValuePoint>{{day, 0, 0, 0}}));
        QCOMPARE(history.sets(), QStringList({"Set A", "Set B"}));
    }

    void theLastSnapshotOfADayWinsAndTheSeriesRunsByDate() {
        ValueHistory history(db());
        const QDate first(2025, 12, 31), second(2026, 1, 2);
        history.record(second);
        history.record(first);
        setCopies("Three", 4, 1);
        history.record(second);
        const QList<ValuePoint> all = history.series();
        QCOMPARE(all.size(), 2);
        QCOMPARE(all.at(0).date, first);
        QCOMPARE(all.at(1), (ValuePoint{second, 3, 7, 1051}));
        QCOMPARE(history.series(QStringLiteral("Set B")).last().cards, 1);
    }

    // A row written by another program with a date of its own is passed over, not misplaced.
    void aForeignDateIsPassedOver() {
        db().exec(QStringLiteral("INSERT INTO Value_History VALUES ('03/01/2026', '', 1, 1, 1)"));
        ValueHistory history(db());
        history.record(QDate(2026, 3, 2));
        QCOMPARE(history.series().size(), 1);
    }
};

QTEST_GUILESS_MAIN(ValueHistoryTest)
#include "tst_value_history.moc"
