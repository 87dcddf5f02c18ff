// The cards' wanted and keep counts: stored under the card's own name, bounded, dropped when
// nothing is left to say, kept in step when the card is renamed or deleted, and the default
// keep count of the collection.
#include "cardeditor/CardLoader.h"
#include "cardeditor/CardStore.h"
#include "cardlist/CardDeletion.h"
#include "data/Database.h"
#include "support/CardFixture.h"
#include "support/TestCollection.h"
#include "wants/CardWants.h"

#include <QTest>

class CardWantsTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestCollection> m_collection;
    Database& db() { return m_collection->db(); }
    int rows() { return db().scalar(QStringLiteral("SELECT count(*) FROM Card_Wants")).toInt(); }

private Q_SLOTS:
    void init() {
        m_collection = std::make_unique<TestCollection>();
        CardFixture::clearCards(db());
        CardFixture::addAll(db(), {{"Amber Lantern"}, {"Quiet Harbour"}, {"Salt Road"}});
    }
    void cleanup() { m_collection.reset(); }

    void manyCardsAtOnceUnderTheirOwnNames() {
        CardWants wants(db());
        wants.set({QStringLiteral("amber lantern"), QStringLiteral("Quiet Harbour"),
                   QStringLiteral("No Such Card")},
                  {4, 1});
        QCOMPARE(rows(), 2);
        QCOMPARE(db().texts(QStringLiteral("SELECT Card_Name FROM Card_Wants ORDER BY 1")),
                 QStringList({"Amber Lantern", "Quiet Harbour"}));
        QCOMPARE(wants.of(QStringLiteral("Amber Lantern")), (CardWant{4, 1}));
        QCOMPARE(wants.of(QStringLiteral("Salt Road")), CardWant{});
        // A second change replaces both counts; wanting nothing with the default keep drops
        // the row.
        wants.set({QStringLiteral("Amber Lantern")}, {2, std::nullopt});
        QCOMPARE(wants.of(QStringLiteral("Amber Lantern")), (CardWant{2, std::nullopt}));
        wants.set({QStringLiteral("Amber Lantern"), QStringLiteral("Quiet Harbour")}, {});
        QCOMPARE(rows(), 0);
    }

    void countsStayWithinBounds() {
        CardWants wants(db());
        wants.set({QStringLiteral("Salt Road")}, {1000000, -3});
        QCOMPARE(wants.of(QStringLiteral("Salt Road")), (CardWant{CardWants::largestCount, 0}));
    }

    void theCountsFollowARenameAndGoWithADeletion() {
        CardWants wants(db());
        wants.set({QStringLiteral("Amber Lantern"), QStringLiteral("Salt Road")}, {3, 0});
        const auto stored = CardLoader::load(db(), QStringLiteral("Amber Lantern"));
        QVERIFY(stored);
        CardRecord renamed = stored->card;
        renamed.name = QStringLiteral("Amber Lantern (Reprint)");
        CardStore::update(db(), *stored, renamed);
        QCOMPARE(wants.of(QStringLiteral("Amber Lantern (Reprint)")), (CardWant{3, 0}));
        QCOMPARE(wants.of(QStringLiteral("Amber Lantern")), CardWant{});
        CardDeletion::deleteCard(db(), QStringLiteral("Salt Road"));
        QCOMPARE(rows(), 1);
    }

    void aChangeOfManyCardsSetsOnlyWhatItNames() {
        CardWants wants(db());
        wants.set({QStringLiteral("Amber Lantern")}, {3, 2});
        const QStringList all{QStringLiteral("Amber Lantern"), QStringLiteral("Quiet Harbour"),
                              QStringLiteral("Salt Road")};
        CardWantChange wanted;
        wanted.wanted = 4;
        QCOMPARE(wants.change(all, wanted), 3);
        QCOMPARE(wants.of(QStringLiteral("Amber Lantern")), (CardWant{4, 2})); // keeps its keep
        QCOMPARE(wants.of(QStringLiteral("Salt Road")), (CardWant{4, std::nullopt}));
        // Back to the default keep: only the card with a keep of its own changes.
        CardWantChange keep;
        keep.changesKeep = true;
        QCOMPARE(wants.change(all, keep), 1);
        QCOMPARE(wants.of(QStringLiteral("Amber Lantern")), (CardWant{4, std::nullopt}));
        // Nothing set changes nothing; wanting none again drops every row.
        QCOMPARE(wants.change(all, {}), 0);
        CardWantChange none;
        none.wanted = 0;
        QCOMPARE(wants.change(all, none), 3);
        QCOMPARE(rows(), 0);
    }

    void theDefaultKeepCount() {
        CardWants wants(db());
        QCOMPARE(wants.defaultKeep(), CardWants::standardKeep);
        wants.setDefaultKeep(3);
        QCOMPARE(wants.defaultKeep(), 3);
        wants.setDefaultKeep(0);
        QCOMPARE(wants.defaultKeep(), 0);
        // A setting another program left unreadable counts as the standard.
        db().exec(QStringLiteral("UPDATE Prog_Options SET Setting = 'many' WHERE Option = "
                                 "'DefaultKeep'"));
        QCOMPARE(wants.defaultKeep(), CardWants::standardKeep);
        // A stored count beyond the bounds reads as its nearest bound, here as in every report.
        db().exec(QStringLiteral("UPDATE Prog_Options SET Setting = '-2' WHERE Option = "
                                 "'DefaultKeep'"));
        QCOMPARE(wants.defaultKeep(), 0);
        wants.set({QStringLiteral("Salt Road")}, {2, 1});
        db().exec(QStringLiteral("UPDATE Card_Wants SET Wanted = -5, Keep = 123456"));
        QCOMPARE(wants.of(QStringLiteral("Salt Road")), (CardWant{0, CardWants::largestCount}));
    }

    // What the editor says beside the counts: what is still wanted is kept, never traded.
    void whatTheCountsMean_data() {
        QTest::addColumn<int>("copies");
        QTest::addColumn<int>("wanted");
        QTest::addColumn<int>("keep");
        QTest::addColumn<QString>("meaning");
        QTest::newRow("still wanted") << 5 << 8 << 2 << "keeps 8: you still want 3";
        QTest::newRow("wanted, all there") << 8 << 8 << 2 << "keeps 8, the copies you want";
        QTest::newRow("wanted, more there")
            << 10 << 8 << 2 << "keeps 8, the copies you want: 2 can go";
        QTest::newRow("spares") << 5 << 0 << 2 << "3 can go";
        QTest::newRow("all kept") << 2 << 1 << 2 << "";
        QTest::newRow("none owned") << 0 << 0 << 0 << "";
        QTest::newRow("negative copies") << -3 << 0 << 0 << "";
    }
    void whatTheCountsMean() {
        QFETCH(int, copies);
        QFETCH(int, wanted);
        QFETCH(int, keep);
        QFETCH(QString, meaning);
        QCOMPARE(WantCounts::meaning(copies, wanted, keep), meaning);
    }
};

QTEST_GUILESS_MAIN(CardWantsTest)
#include "tst_card_wants.moc"
