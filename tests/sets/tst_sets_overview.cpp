// The sets overview: distinct cards owned per set across all three slots (a slot's set matched
// without regard to case, as the collection compares names), copies, the copies' worth, sets
// without a size, and the totals.
#include "data/Database.h"
#include "sets/SetsOverview.h"
#include "support/TestCollection.h"

#include <QTest>

namespace {
struct Slot {
    QString set;
    QVariant copies;
    double value;
};

void addCard(Database& db, const QString& name, const QList<Slot>& slots) {
    QVariantList values{name};
    for (int i = 0; i < 3; ++i) {
        const Slot slot = i < slots.size() ? slots.at(i) : Slot{QStringLiteral("N/A"), 0, 0};
        values << slot.set << slot.copies << slot.value;
    }
    db.exec(QStringLiteral("INSERT INTO Card_Info (Card_Name, Owned_CardSet_1, Owned_1, "
                           "Owned_Value_1, Owned_CardSet_2, Owned_2, Owned_Value_2, "
                           "Owned_CardSet_3, Owned_3, Owned_Value_3) VALUES "
                           "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            values);
}

QString row(const SetProgress& set) {
    return QStringLiteral("%1|%2|%3|%4|%5|%6")
        .arg(set.name, set.releaseDate)
        .arg(set.cardsInSet)
        .arg(set.cardsOwned)
        .arg(set.copies)
        .arg(set.valueCents);
}
} // namespace

class SetsOverviewTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestCollection> m_collection;
    Database& db() { return m_collection->db(); }

private Q_SLOTS:
    void init() {
        m_collection = std::make_unique<TestCollection>();
        db().transaction([this] {
            db().exec(QStringLiteral("DELETE FROM Card_Set"));
            db().exec(QStringLiteral("DELETE FROM Card_Info"));
            db().exec(QStringLiteral("INSERT INTO Card_Set (Card_Set_Name, Release_Date, "
                                     "Number_Of_Cards) VALUES ('Alpha', '01/02/2020', 10), "
                                     "('Beta', NULL, 0), ('Gamma', '', NULL)"));
            // Alpha: two cards own copies in it (one in two slots, one under another case),
            // one holds none; Beta: one card; "N/A" and an unstored set count for no set.
            addCard(db(), QStringLiteral("One"),
                    {{QStringLiteral("Alpha"), 2, 1.5}, {QStringLiteral("Alpha"), 1, 3.0}});
            addCard(db(), QStringLiteral("Two"),
                    {{QStringLiteral("Alpha"), 0, 9.0}, {QStringLiteral("Beta"), 4, 0.25}});
            addCard(db(), QStringLiteral("Three"), {{QStringLiteral("alpha"), 1, 2.0}});
            addCard(db(), QStringLiteral("Four"),
                    {{QStringLiteral("N/A"), 5, 1.0}, {QStringLiteral("Unstored"), 3, 1.0}});
        });
    }
    void cleanup() { m_collection.reset(); }

    void eachSetCountsItsOwnSlotsOnly() {
        const QList<SetProgress> sets = SetsOverview::load(db());
        QStringList rows;
        for (const SetProgress& set : sets)
            rows << row(set);
        QCOMPARE(rows,
                 QStringList({"Alpha|01/02/2020|10|2|4|800", "Beta||0|1|4|100", "Gamma||0|0|0|0"}));
        QCOMPARE(SetsOverview::completionText(sets.at(0).completion()), QStringLiteral("20.0%"));
        QCOMPARE(SetsOverview::completionText(sets.at(1).completion()), QStringLiteral("\u2014"));
        QCOMPARE(SetsOverview::completionText(sets.at(2).completion()), QStringLiteral("\u2014"));
    }

    // The total's completion leaves out the sets of unknown size, its counts do not.
    void theTotalsSumEveryRow() {
        const QList<SetProgress> sets = SetsOverview::load(db());
        QCOMPARE(row(SetsOverview::totals(sets)), QStringLiteral("Total||10|3|8|900"));
        QCOMPARE(SetsOverview::completionText(SetsOverview::completionOfAll(sets)),
                 QStringLiteral("20.0%"));
        QCOMPARE(SetsOverview::completionOfAll({}), std::nullopt);
    }

    // Counts and values typed as text by other programs count as the engine reads them; a
    // value that is no number counts as nothing.
    void textAmountsCountAsTheyRead() {
        db().exec(QStringLiteral("DELETE FROM Card_Info"));
        addCard(db(), QStringLiteral("Typed"),
                {{QStringLiteral("Gamma"), QStringLiteral("3"), 2.0},
                 {QStringLiteral("Gamma"), QStringLiteral("x"), 5.0}});
        const QList<SetProgress> sets = SetsOverview::load(db());
        QCOMPARE(row(sets.at(2)), QStringLiteral("Gamma||0|1|3|600"));
    }
};

QTEST_GUILESS_MAIN(SetsOverviewTest)
#include "tst_sets_overview.moc"
