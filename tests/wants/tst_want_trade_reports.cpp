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

    // Without a keep count of its own a card keeps the default (1, then 2 once it is set).
    void theTradeListHasTheCardsOwnedMoreTimesThanKept() {
        QCOMPARE(body(ReportRequest::Kind::TradeList, db(), QStringLiteral("Dilemma")),
                 QStringList({"Dilemma",
                              "Salt Road",
                              "Common",
                              "3",
                              "0",
                              "3",
                              "$1.50",
                              "Total Value:",
                              "3",
                              "$1.50",
                              "Event",
                              "Quiet Harbour",
                              "Common",
                              "4",
                              "2",
                              "2",
                              "$2.50",
                              "Total Value:",
                              "2",
                              "$2.50",
                              "All cards that can go:",
                              "5",
                              "$4.00"}));
        CardWants(db()).setDefaultKeep(0);
        QVERIFY(body(ReportRequest::Kind::TradeList, db(), QStringLiteral("Dilemma"))
                    .contains(QStringLiteral("Amber Lantern")));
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
