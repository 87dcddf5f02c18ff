// What an import tells and leaves behind: the preview's count of the rows that add, change or
// leave cards (and only those rows, when asked), the summary naming the columns left out, a
// cancelled import and a dry run storing nothing, and the automatic backup written only before
// a row is actually stored.
#include "collection/CollectionBackup.h"
#include "data/AppError.h"
#include "data/Database.h"
#include "exchange/CardImport.h"
#include "exchange/CsvSource.h"
#include "exchange/ImportMapping.h"
#include "support/CardFixture.h"
#include "support/TestCollection.h"

#include "ExchangeFixture.h"
#include "ImportRun.h"

#include <QDir>
#include <QTest>

using namespace ExchangeFixture;

class CsvImportSummaryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The preview looks at every row of the file: it counts the rows that add, change or leave
    // cards, and can keep only those that add or change one (or have an error), so that a
    // change deep in a long file shows among the rows shown.
    void thePreviewCountsEveryRowAndCanShowOnlyChanges_data() {
        QTest::addColumn<bool>("update");
        QTest::addColumn<QList<int>>("counts"); // adds, changes, leaves, errors
        QTest::addColumn<QList<int>>("changingLines");
        QTest::addColumn<QString>("storedRowNote");
        QTest::newRow("update") << true << QList<int>{1, 1, 29, 1} << QList<int>{26, 31, 33}
                                << "already in the collection: nothing changes";
        QTest::newRow("skip") << false << QList<int>{1, 0, 30, 1} << QList<int>{26, 33}
                              << "already in the collection: skipped";
    }
    void thePreviewCountsEveryRowAndCanShowOnlyChanges() {
        QFETCH(bool, update);
        QFETCH(QList<int>, counts);
        QFETCH(QList<int>, changingLines);
        QFETCH(QString, storedRowNote);
        TestCollection collection;
        QList<CardFixture::Card> stored;
        QByteArray csv("Name,Qty\n");
        for (int i = 0; i < 30; ++i) {
            const QByteArray name = "Card " + QByteArray::number(i).rightJustified(2, '0');
            stored.append(CardFixture::Card(name.constData()));
            if (i == 24)
                csv += "A New Card,1\n";               // line 26
            csv += name + (i == 28 ? ",5\n" : ",1\n"); // Card 28 on line 31 changes
        }
        csv += "Card 30,many\n"; // line 33
        CardFixture::addAll(collection.db(), stored);
        const QString path = collection.dir().file(QStringLiteral("in.csv"));
        writeFile(path, csv);
        const CsvSource source = CsvSource::open(path);
        ImportMapping mapping = ImportMapping::guessed(source.headers());
        mapping.existing = update ? ImportMapping::Existing::Update : ImportMapping::Existing::Skip;
        CardImport import(collection.db(), source, mapping);

        const ImportPreview first = import.preview(20);
        QCOMPARE((QList<int>{first.adds, first.changes, first.leaves, first.errors}), counts);
        QCOMPARE(first.total(), 32);
        QCOMPARE(first.rows.size(), 20);
        QCOMPARE(first.rows.first().outcome, ImportPreviewRow::Outcome::Leaves);
        QCOMPARE(first.rows.first().problems.first().text, storedRowNote);

        const ImportPreview changing = import.preview(20, true);
        QCOMPARE(changing.total(), 32);
        QList<int> lines;
        for (const ImportPreviewRow& row : changing.rows)
            lines << row.line;
        QCOMPARE(lines, changingLines);
        QCOMPARE(changing.rows.first().outcome, ImportPreviewRow::Outcome::Adds);
        QCOMPARE(changing.rows.last().outcome, ImportPreviewRow::Outcome::Error);
        if (update)
            QCOMPARE(changing.rows.at(1).problems.first().text,
                     QStringLiteral("already in the collection: Owned_1 1 → 5"));
        // Only as many as asked for, however many change.
        QCOMPARE(import.preview(1, true).rows.size(), 1);
        QCOMPARE(cards(collection), 30); // a preview stores nothing
    }

    // The summary names the columns no field was chosen for: none is left out silently.
    void theSummaryNamesTheColumnsLeftOut() {
        TestCollection collection;
        const ImportRun run =
            importText(collection, "Name,Condition,,Qty,Grade\nAlpha,mint,x,2,A\n");
        QVERIFY2(run.error.isEmpty(), qPrintable(run.error));
        QCOMPARE(run.summary.text(),
                 QStringLiteral("1 added, 0 updated, 0 skipped\nNot imported (no card field "
                                "chosen): 'Condition', column 3, 'Grade'"));
    }

    // Cancelled part-way, or only tried: nothing is stored. A real import backs up first.
    void cancelAndDryRunStoreNothing() {
        TestCollection collection;
        QByteArray csv("Name,Qty\n");
        for (int i = 0; i < 600; ++i)
            csv += "Card " + QByteArray::number(i) + ",1\n";
        const QString path = collection.dir().file(QStringLiteral("in.csv"));
        writeFile(path, csv);
        const CsvSource source = CsvSource::open(path);
        QCOMPARE(source.rowCountEstimate(), 600);
        CardImport import(collection.db(), source, ImportMapping::guessed(source.headers()));
        QList<int> seen;
        const ImportSummary cancelled = import.run([&seen](int done, int total) {
            seen << done;
            return total == 600 && done < 500;
        });
        QVERIFY(cancelled.cancelled);
        QCOMPARE(seen, (QList<int>{250, 500}));
        QCOMPARE(cancelled.text(), QStringLiteral("Import cancelled: nothing was imported."));
        QCOMPARE(cards(collection), 0);

        const QDir backups(CollectionBackup::automaticFolder(collection.db()));
        const qsizetype backupsBefore = backups.entryList(QDir::Files).size();
        const ImportSummary dry = import.run({}, true);
        QCOMPARE(dry.added, 600);
        QCOMPARE(cards(collection), 0);
        QCOMPARE(backups.entryList(QDir::Files).size(), backupsBefore);

        QCOMPARE(import.run().added, 600);
        QCOMPARE(cards(collection), 600);
        QCOMPARE(backups.entryList(QDir::Files).size(), backupsBefore + 1);
    }

    // The automatic backup comes only before a row is actually stored: an import that adds and
    // changes nothing leaves the backups as they were, however many rows it read.
    void onlyAnImportThatStoresWritesABackup_data() {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<bool>("update");
        QTest::addColumn<bool>("skipInvalid");
        QTest::addColumn<int>("backups");
        const QByteArray existing = "name,qty\nAncient Accord,1\nancient accord,1\n";
        QTest::newRow("every row already there") << existing << false << false << 0;
        QTest::newRow("updates that change nothing") << existing << true << false << 0;
        QTest::newRow("invalid rows skipped")
            << QByteArray("name,qty\nNew Card,x\nOther Card,-3\n") << false << true << 0;
        QTest::newRow("an invalid row stops it")
            << QByteArray("name,qty\nAncient Accord,1\nNew Card,x\nOther Card,1\n") << false
            << false << 0;
        QTest::newRow("a new card after existing ones") << existing + "New Card,1\n"
                                                        << false << false << 1;
        QTest::newRow("an update that changes") << QByteArray("name,qty\nAncient Accord,1\n"
                                                              "Ancient Accord,4\n")
                                                << true << false << 1;
    }
    void onlyAnImportThatStoresWritesABackup() {
        QFETCH(QByteArray, csv);
        QFETCH(bool, update);
        QFETCH(bool, skipInvalid);
        QFETCH(int, backups);
        TestCollection collection;
        CardFixture::add(collection.db(), {"Ancient Accord", "Event"});
        const ImportRun run = importText(collection, csv, [&](ImportMapping& mapping) {
            if (update)
                mapping.existing = ImportMapping::Existing::Update;
            mapping.skipInvalidRows = skipInvalid;
        });
        const QDir folder(CollectionBackup::automaticFolder(collection.db()));
        QCOMPARE(folder.entryList(QDir::Files).size(), backups);
        QCOMPARE(run.summary.added + run.summary.updated > 0, backups == 1);
    }
};

QTEST_GUILESS_MAIN(CsvImportSummaryTest)
#include "tst_csv_import_summary.moc"
