// The want list and the trade list: which cards each lists and with what counts, the want
// list's sets (a card without one under "(no set)"), the default keep count, and the totals.
#include "data/Database.h"
#include "reports/ReportDocument.h"
#include "reports/ReportService.h"
#include "support/CardFixture.h"
#include "support/ReportTestMain.h"
#include "support/ReportTexts.h"
#include "support/TestCollection.h"
#include "support/ToolProcess.h"
#include "wants/CardWants.h"

#include <QFile>
#include <QTest>

namespace {
// The texts of the report from the first card's name on, up to the page footer.
QStringList body(ReportRequest::Kind kind, Database& db, const QString& first) {
    ReportRequest request;
    request.kind = kind;
    const QStringList texts = allTexts(ReportService::prepare(db, request).document);
    const qsizetype start = texts.indexOf(first);
    const qsizetype end = texts.indexOf(QStringLiteral("RUVIZIZ - Tessaly Entertainment"), start);
    return start < 0 ? texts : texts.mid(start, end - start);
}
} // namespace

class WantTradeReportTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestCollection> m_collection;
    Database& db() { return m_collection->db(); }

private Q_SLOTS:
    void init() {
        m_collection = std::make_unique<TestCollection>();
        db().transaction([this] {
            CardFixture::clearCards(db());
            for (const CardFixture::Card& card :
                 {CardFixture::Card("Amber Lantern", "Event", "Set A", "N/A", {}, 2.0),
                  CardFixture::Card("Quiet Harbour", "Event", "N/A", "N/A", {}, 1.25),
                  CardFixture::Card("Salt Road", "Dilemma", "Set A", "N/A", {}, 0.5)})
                CardFixture::add(db(), card);
            // Owned: Amber 1, Quiet 4, Salt 3 (the fixture stores one copy in slot 1).
            db().exec(QStringLiteral("UPDATE Card_Info SET Owned_1 = 4 WHERE Card_Name = "
                                     "'Quiet Harbour'"));
            db().exec(QStringLiteral("UPDATE Card_Info SET Owned_1 = 3 WHERE Card_Name = "
                                     "'Salt Road'"));
            CardWants wants(db());
            wants.setWithin({QStringLiteral("Amber Lantern")}, {3, std::nullopt});
            wants.setWithin({QStringLiteral("Quiet Harbour")}, {6, 2});
            wants.setWithin({QStringLiteral("Salt Road")}, {2, 0});
        });
    }
    void cleanup() { m_collection.reset(); }

    void theWantListHasTheCardsOwnedFewerTimesThanWanted() {
        QCOMPARE(body(ReportRequest::Kind::WantList, db(), QStringLiteral("(no set)")),
                 QStringList({"(no set)",
                              "Quiet Harbour",
                              "Event",
                              "Common",
                              "4",
                              "6",
                              "2",
                              "Missing in this set:",
                              "2",
                              "Set A",
                              "Amber Lantern",
                              "Event",
                              "Common",
                              "1",
                              "3",
                              "2",
                              "Missing in this set:",
                              "2",
                              "Cards missing in all sets:",
                              "4"}));
    }

    // A card can go above both its keep count and its wanted count: Salt Road keeps 0 but is
    // wanted twice, so one of its three copies can go; Quiet Harbour, still missing two, is on
    // the want list and never on the trade list.
    void theTradeListHasTheCardsOwnedMoreTimesThanKeptAndWanted() {
        QCOMPARE(
            body(ReportRequest::Kind::TradeList, db(), QStringLiteral("Dilemma")),
            QStringList({"Dilemma", "Salt Road", "Common", "3", "2", "1", "$0.50",
                         "Total Value:", "1", "$0.50", "All cards that can go:", "1", "$0.50"}));
    }

    // Without a keep count of its own a card keeps the default; a stored default that is no
    // count the editor allows reads as its nearest bound, never as copies the card lacks.
    void theDefaultKeepIsBoundedWhereverItIsRead_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("canGo");
        QTest::newRow("one") << "1" << QStringList{"Salt Road"};
        QTest::newRow("none") << "0" << QStringList{"Salt Road", "Tin Bell"};
        QTest::newRow("negative") << "-2" << QStringList{"Salt Road", "Tin Bell"};
        QTest::newRow("huge") << "99999999999" << QStringList{"Salt Road"};
        QTest::newRow("not a number") << "many" << QStringList{"Salt Road"};
    }
    void theDefaultKeepIsBoundedWhereverItIsRead() {
        QFETCH(QString, stored);
        QFETCH(QStringList, canGo);
        db().transaction([this, &stored] {
            CardFixture::add(db(), CardFixture::Card("Tin Bell", "Dilemma", "Set A"));
            CardFixture::add(db(), CardFixture::Card("Empty Hand", "Dilemma", "Set A"));
            db().exec(QStringLiteral("UPDATE Card_Info SET Owned_1 = 0 WHERE Card_Name = 'Empty "
                                     "Hand'"));
            db().exec(QStringLiteral("INSERT INTO Prog_Options (Option, Setting) VALUES "
                                     "('DefaultKeep', ?) ON CONFLICT (Option) DO UPDATE SET "
                                     "Setting = excluded.Setting"),
                      {stored});
        });
        const QStringList texts = body(ReportRequest::Kind::TradeList, db(), QString());
        for (const char* card : {"Salt Road", "Tin Bell", "Empty Hand", "Quiet Harbour"})
            QCOMPARE(texts.contains(QLatin1String(card)), canGo.contains(QLatin1String(card)));
        const qsizetype tin = texts.indexOf(QStringLiteral("Tin Bell"));
        if (tin >= 0)
            QCOMPARE(texts.mid(tin + 2, 3), QStringList({"1", "0", "1"}));
    }

    // The lists as a file to take along: the rows the preview's Save as CSV writes.
    void theToolWritesEitherListAsCsv() {
        const QString dir = m_collection->dir().path();
        const QString csv = m_collection->dir().file(QStringLiteral("wants.csv"));
        const ToolRun run = runTool({"report", "wants", "--csv", csv, dir});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output()));
        QVERIFY2(run.out.contains(QStringLiteral("Wrote 2 row(s)")), qPrintable(run.out));
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QVERIFY2(lines.size() == 4 && lines.at(1).startsWith("(no set),Quiet Harbour,") &&
                     lines.at(2).startsWith("Set A,Amber Lantern,"),
                 file.readAll().constData());
        // One output at a time.
        const ToolRun both =
            runTool({"report", "trades", "--csv", csv, "--pdf", csv + QStringLiteral(".pdf"), dir});
        QCOMPARE(both.exitCode, 2);
        QVERIFY(both.err.contains(QStringLiteral("not both")));
    }
};

RUVIZIZ_REPORT_TEST_MAIN(WantTradeReportTest)
#include "tst_want_trade_reports.moc"
