// What "init" puts in a new collection: an empty one holds no cards and no sets; the sample
// adds its invented sets, factions and cards.
#include "data/Database.h"
#include "data/SampleCollection.h"
#include "reports/PreparedReport.h"
#include "reports/ReportService.h"
#include "reports/frmReportChoose.h"
#include "support/GuiTestEnvironment.h"
#include "support/TestCollection.h"

#include <QComboBox>
#include <QTest>

namespace {
int count(Database& db, const QString& table) {
    return db.scalar(QStringLiteral("SELECT count(*) FROM ") + table).toInt();
}

QStringList values(Database& db, const QString& sql) {
    QStringList result;
    for (const QVariantList& row : db.rows(sql))
        result << row.value(0).toString();
    return result;
}
} // namespace

class StarterDataTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void anEmptyCollectionHoldsNoCardsAndNoSets() {
        TestProgramDir::Options empty;
        empty.sampleSets = false;
        TestCollection collection(empty);
        Database& db = collection.db();
        QCOMPARE(count(db, QStringLiteral("Card_Set")), 0);
        QCOMPARE(count(db, QStringLiteral("Set_Picture")), 0);
        QCOMPARE(count(db, QStringLiteral("Card_Info")), 0);
        // The lookup lists keep short neutral entries, the types with details among them.
        const QStringList types = values(db, QStringLiteral("SELECT Card_Type FROM CI_Type"));
        for (const char* type : {"Mission", "Personnel", "Ship"})
            QVERIFY2(types.contains(QLatin1String(type)), type);
        QCOMPARE(values(db, QStringLiteral("SELECT Affiliation_Name FROM CI_Affiliations")),
                 QStringList{QStringLiteral("Non-Aligned")});
    }

    void theSampleAddsItsSetsFactionsAndCardsOnce() {
        TestProgramDir::Options sample;
        sample.sampleCards = SampleCollection::defaultCards;
        TestCollection collection(sample);
        Database& db = collection.db();
        QCOMPARE(count(db, QStringLiteral("Card_Set")), 4);
        QCOMPARE(count(db, QStringLiteral("Set_Picture")), 4);
        QCOMPARE(count(db, QStringLiteral("Card_Info")), SampleCollection::defaultCards);
        QCOMPARE(count(db, QStringLiteral("CI_Affiliations")), 6);
        // Adding the sets again adds nothing twice.
        SampleCollection::addSets(db);
        QCOMPARE(count(db, QStringLiteral("Card_Set")), 4);
        QCOMPARE(count(db, QStringLiteral("CI_Affiliations")), 6);
    }

    void theReportWindowCopesWithNoSets() {
        GuiTestEnvironment gui;
        TestProgramDir::Options empty;
        empty.sampleSets = false;
        TestCollection collection(empty);
        frmReportChoose form(collection.db());
        auto* sets = form.findChild<QComboBox*>(QStringLiteral("cmbCardSetName"));
        QCOMPARE(sets->count(), 0);
        QCOMPARE(form.findChild<QComboBox*>(QStringLiteral("cmbCardSetName1"))->count(), 0);
        ReportRequest request;
        request.kind = ReportRequest::Kind::SingleSet;
        request.setName = sets->currentText();
        const PreparedReport report = ReportService::prepare(collection.db(), request);
        QVERIFY(report.document.pageCount() >= 1);
    }
};

QTEST_MAIN(StarterDataTest)
#include "tst_starter_data.moc"
