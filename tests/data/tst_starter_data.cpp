// What "init" puts in a new collection: an empty one holds no cards and no sets; the sample
// adds its invented sets, factions and cards, and its invented pictures.
#include "data/CollectionInitializer.h"
#include "data/Database.h"
#include "data/SampleCollection.h"
#include "data/SamplePictures.h"
#include "reports/PreparedReport.h"
#include "reports/ReportService.h"
#include "reports/frmReportChoose.h"
#include "support/GuiTestEnvironment.h"
#include "support/TestCollection.h"

#include <QComboBox>
#include <QDir>
#include <QImageReader>
#include <QSet>
#include <QTemporaryDir>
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

        // Every card but each ninth names a picture of its own in the pictures folder, by its
        // relative path, and the file is there.
        const QStringList locations =
            values(db, QStringLiteral("SELECT Picture_Location FROM Card_Picture ORDER BY "
                                      "Picture_Location"));
        QCOMPARE(locations.size(), SampleCollection::defaultCards);
        QCOMPARE(locations.count(QStringLiteral("N/A")),
                 SampleCollection::defaultCards / SamplePictures::withoutPictureEvery);
        const QDir folder(collection.dir().path());
        for (const QString& location : locations) {
            if (location == QLatin1String("N/A"))
                continue;
            QVERIFY2(location.startsWith(QLatin1String("pictures/sample-")), qPrintable(location));
            QCOMPARE(QImageReader(folder.filePath(location)).size(), SamplePictures::size());
        }
        QCOMPARE(QSet<QString>(locations.begin(), locations.end()).size(),
                 SampleCollection::defaultCards - locations.count(QStringLiteral("N/A")) + 1);
    }

    // A pictures folder already beside the new collection is the user's: nothing is written
    // into it, and the sample's cards have no pictures.
    void theSampleLeavesAnExistingPicturesFolderAlone() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("pictures")));
        CollectionInitializer::Options options;
        options.sampleCards = 10;
        options.hashIterations = TestProgramDir::testHashIterations;
        CollectionInitializer::create(dir.path(), options);
        QVERIFY(QDir(dir.filePath(QStringLiteral("pictures"))).isEmpty());
        Database db(dir.filePath(QStringLiteral("KR_VELOR.mdb")), Database::Mode::ReadWrite);
        QCOMPARE(values(db, QStringLiteral("SELECT DISTINCT Picture_Location FROM Card_Picture")),
                 QStringList{QStringLiteral("N/A")});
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
