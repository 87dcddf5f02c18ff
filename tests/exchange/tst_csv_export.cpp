// Cards and tables to CSV and .xlsx files: RFC 4180 quoting, the order asked for, the checks
// every file written for the user goes through, and an export that imports back exactly.
#include "data/AppError.h"
#include "data/CollectionFiles.h"
#include "data/Currency.h"
#include "data/Database.h"
#include "exchange/CardExport.h"
#include "exchange/CardImport.h"
#include "exchange/CsvSource.h"
#include "exchange/ImportMapping.h"
#include "support/TestCollection.h"

#include "ExchangeFixture.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace ExchangeFixture;

namespace {
// Wraps literal headers and rows as an ExportTable. The row callback captures its own copy of the
// rows, so the table stays usable after the caller's braced list is gone. The count is the list
// size narrowed to int. Tests that need a failing or typed table take this result and then replace
// its row, rowCount or kinds.
ExportTable tableOf(const QStringList& headers, const QList<QStringList>& rows) {
    return {headers, int(rows.size()), [rows](int row) { return rows.at(row); }};
}
} // namespace

// Each test writes into the folder of a fresh TestCollection and passes CollectionFiles for that
// same folder, so the export's check against the collection's own files always has real files to
// refuse.
class CsvExportTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Quoting depends on the delimiter in use. A cell is wrapped in quotes when it holds that
    // delimiter, a quote, a line break or a trailing blank, and inner quotes are doubled, so say
    // "hi" goes out as "say ""hi""". A comma in a semicolon file needs no quotes, and neither does
    // an accented letter, which is written as its UTF-8 bytes.
    void fieldsAreQuotedOnlyWhenTheyMustBe_data() {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<char>("delimiter");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("plain") << "Alpha" << ',' << QByteArray("Alpha");
        QTest::newRow("empty") << "" << ',' << QByteArray("");
        QTest::newRow("comma") << "a,b" << ',' << QByteArray("\"a,b\"");
        QTest::newRow("comma in semicolon file") << "a,b" << ';' << QByteArray("a,b");
        QTest::newRow("semicolon") << "a;b" << ';' << QByteArray("\"a;b\"");
        QTest::newRow("quote") << "say \"hi\"" << ',' << QByteArray("\"say \"\"hi\"\"\"");
        QTest::newRow("line break") << "a\r\nb" << ',' << QByteArray("\"a\r\nb\"");
        QTest::newRow("blank at the end") << "a " << ',' << QByteArray("\"a \"");
        QTest::newRow("accent") << "L'Île" << ',' << QByteArray("L'\xC3\x8Ele");
    }
    // The header has one name but each row has two cells, and both cells are written: the row line
    // is the cell as expected, the delimiter, then x. writeCsv returns the number of data rows, 1
    // here, and every line ends in CRLF.
    void fieldsAreQuotedOnlyWhenTheyMustBe() {
        QFETCH(QString, cell);
        QFETCH(char, delimiter);
        QFETCH(QByteArray, written);
        TestCollection collection;
        const QString target = collection.dir().file(QStringLiteral("out.csv"));
        CsvOptions options;
        options.delimiter = delimiter;
        QCOMPARE(CardExport::writeCsv(tableOf({QStringLiteral("H")}, {{cell, QStringLiteral("x")}}),
                                      target, options, CollectionFiles(collection.dir().path())),
                 1);
        // For the "comma" row this is H and CRLF, then "a,b" in quotes, a comma, x and CRLF.
        const QByteArray expected = "H\r\n" + written + delimiter + "x\r\n";
        QCOMPARE(readAll(target), expected);
    }

    // A cell a spreadsheet would run as a formula goes out marked with an apostrophe, which the
    // import takes off again: the text comes back exactly. Numbers are written as they are.
    void formulasAreMarkedAndComeBackExactly_data() {
        // A leading =, +, -, @, tab or carriage return gets an apostrophe. A cell that already
        // starts with apostrophes gains one only when a formula character follows them: '=x and
        // '-5 each grow by one, while 'plain and '' go out unchanged. The import must then take
        // off exactly one apostrophe before such a character to give the text back.
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("equals") << "=SUM(A1)" << QByteArray("'=SUM(A1)");
        QTest::newRow("plus") << "+1" << QByteArray("'+1");
        QTest::newRow("minus and text") << "-x" << QByteArray("'-x");
        QTest::newRow("minus alone") << "-" << QByteArray("'-");
        QTest::newRow("number and text") << "-1.5x" << QByteArray("'-1.5x");
        QTest::newRow("at") << "@home" << QByteArray("'@home");
        QTest::newRow("tab") << "\tTab" << QByteArray("'\tTab");
        // The carriage return is a line break, so the marked cell is also quoted, with the
        // apostrophe inside the quotes. The comma in the next row has the same effect.
        QTest::newRow("carriage return") << "\rLine" << QByteArray("\"'\rLine\"");
        QTest::newRow("formula with a comma") << "=1,2" << QByteArray("\"'=1,2\"");
        QTest::newRow("marked already") << "'=x" << QByteArray("''=x");
        QTest::newRow("apostrophe before a number") << "'-5" << QByteArray("''-5");
        QTest::newRow("apostrophe before text") << "'plain" << QByteArray("'plain");
        QTest::newRow("apostrophes only") << "''" << QByteArray("''");
        QTest::newRow("equals inside") << "a=b" << QByteArray("a=b");
        // A cell that is wholly a number, negative or with an exponent, is not marked. This
        // differs from "-1.5x" and "-" above, which are text that starts with a minus.
        QTest::newRow("negative number") << "-1.5" << QByteArray("-1.5");
        QTest::newRow("negative whole number") << "-12" << QByteArray("-12");
        QTest::newRow("negative exponent") << "-1e-05" << QByteArray("-1e-05");
    }
    // Default options write with a comma. The file is then read back with a guessed mapping into
    // the same collection. One card added, with Notes equal to the original cell, shows that the
    // import takes off exactly the apostrophe the export put on.
    void formulasAreMarkedAndComeBackExactly() {
        QFETCH(QString, cell);
        QFETCH(QByteArray, written);
        TestCollection collection;
        const QString target = collection.dir().file(QStringLiteral("out.csv"));
        CardExport::writeCsv(tableOf({QStringLiteral("Card_Name"), QStringLiteral("Notes")},
                                     {{QStringLiteral("Card"), cell}}),
                             target, {}, CollectionFiles(collection.dir().path()));
        QCOMPARE(readAll(target), "Card_Name,Notes\r\nCard," + written + "\r\n");

        const CsvSource csv = CsvSource::open(target);
        CardImport import(collection.db(), csv, ImportMapping::guessed(csv.headers()));
        QCOMPARE(import.run().added, 1);
        QCOMPARE(collection.db().scalar(QStringLiteral("SELECT Notes FROM Card_Info")).toString(),
                 cell);
    }

    // An empty table still writes its header line. The three UTF-8 byte order mark bytes come
    // before it, and nothing else is added.
    void theByteOrderMarkComesFirstWhenAskedFor() {
        TestCollection collection;
        const QString target = collection.dir().file(QStringLiteral("out.csv"));
        CsvOptions options;
        options.byteOrderMark = true;
        CardExport::writeCsv(tableOf({QStringLiteral("H")}, {}), target, options,
                             CollectionFiles(collection.dir().path()));
        QCOMPARE(readAll(target), QByteArray("\xEF\xBB\xBFH\r\n"));
    }

    // The collection's own files are never a target, and a failed export leaves an older file
    // of the same name as it was.
    void theCollectionAndAnOlderFileAreSafe() {
        // Both the CSV writer and the .xlsx writer must throw when the target is the collection's
        // database. The database bytes read here must match afterwards, so neither writer touched
        // the file.
        TestCollection collection;
        const CollectionFiles files(collection.dir().path());
        const QByteArray before = readAll(collection.dir().databasePath());
        QVERIFY_THROWS_EXCEPTION(AppError,
                                 CardExport::writeCsv(tableOf({QStringLiteral("H")}, {}),
                                                      collection.dir().databasePath(), {}, files));
        QVERIFY_THROWS_EXCEPTION(AppError, CardExport::writeXlsx(tableOf({QStringLiteral("H")}, {}),
                                                                 collection.dir().databasePath(),
                                                                 Currency(), files));
        QCOMPARE(readAll(collection.dir().databasePath()), before);

        const QString older = collection.dir().file(QStringLiteral("older.csv"));
        writeFile(older, "older export\r\n");
        // The table claims two rows, but its callback throws on the second, so the export fails
        // after writing has begun.
        ExportTable failing = tableOf({QStringLiteral("H")}, {{QStringLiteral("x")}});
        failing.rowCount = 2;
        failing.row = [](int row) -> QStringList {
            if (row == 1)
                throw AppError::program(AppError::FileAccess, QStringLiteral("read failed"));
            return {QStringLiteral("x")};
        };
        // The failure must leave the older file's bytes as they were. The *.csv* pattern also
        // matches any side file whose name extends older.csv, and it must find only older.csv, so
        // no partial file stays behind.
        QVERIFY_THROWS_EXCEPTION(AppError, CardExport::writeCsv(failing, older, {}, files));
        QCOMPARE(readAll(older), QByteArray("older export\r\n"));
        QCOMPARE(QDir(collection.dir().path()).entryList({QStringLiteral("*.csv*")}, QDir::Files),
                 QStringList{QStringLiteral("older.csv")});
    }

    // The cards named, in that order; a name no longer stored keeps its place.
    void allFieldsFollowsTheNamesGiven() {
        // storeTrickyCards stores cards with awkward names and values. "Gone meanwhile" is not
        // among them, yet it still gets a row, in its given place, whose first cell is its name.
        TestCollection collection;
        storeTrickyCards(collection.db());
        const QStringList names{QStringLiteral("=SUM(A1)"), QStringLiteral("Gone meanwhile"),
                                QStringLiteral("L'Île \"Quoted\", Sr.")};
        const ExportTable table = CardExport::allFields(collection.db(), names);
        QCOMPARE(table.rowCount, 3);
        QCOMPARE(table.headers.size(), CardExport::allFieldHeaders().size());
        for (int row = 0; row < table.rowCount; ++row)
            QCOMPARE(table.row(row).first(), names.at(row));
        const int notes = int(table.headers.indexOf(QStringLiteral("Notes")));
        // The table holds the notes raw, with their line breaks, quotes, semicolon and trailing
        // blank; quoting happens only when a file is written.
        QCOMPARE(table.row(2).at(notes),
                 QStringLiteral("First line, with a comma\nsecond \"line\"\r\nthird; end "));
        const int value = int(table.headers.indexOf(QStringLiteral("Owned_Value_1")));
        // The stored amount comes out as the short text 0.1.
        QCOMPARE(table.row(2).at(value), QStringLiteral("0.1"));
    }

    // Export every field, import into a collection without those cards, sets or entries: every
    // card, slot and detail row comes back exactly, value types included. Both ways of
    // exporting write the same bytes.
    void allFieldsImportBackExactly_data() {
        QTest::addColumn<char>("delimiter");
        QTest::addColumn<bool>("byteOrderMark");
        QTest::newRow("comma") << ',' << false;
        QTest::newRow("semicolon with BOM") << ';' << true;
    }
    // writeAllFieldsCsv with an empty name list exports every card, 4 here, and must write the
    // same bytes as writeCsv on the allFields table. The streamed file is then imported, and
    // CsvSource must detect the chosen delimiter back.
    void allFieldsImportBackExactly() {
        QFETCH(char, delimiter);
        QFETCH(bool, byteOrderMark);
        TestCollection source;
        storeTrickyCards(source.db());
        const CollectionFiles files(source.dir().path());
        // The options are given in field order: the delimiter, then whether to write the byte
        // order mark.
        const CsvOptions options{delimiter, byteOrderMark};
        const QString streamed = source.dir().file(QStringLiteral("streamed.csv"));
        const QString tabled = source.dir().file(QStringLiteral("tabled.csv"));
        QCOMPARE(CardExport::writeAllFieldsCsv(source.db(), {}, streamed, options, files), 4);
        QCOMPARE(CardExport::writeCsv(CardExport::allFields(source.db()), tabled, options, files),
                 4);
        QCOMPARE(readAll(streamed), readAll(tabled));

        // The target collection has no sample sets, so its sets, list entries and cards can come
        // only from the file. AddEntries lets the import create those entries. Equal dumps of
        // every card table then show that no value or value type changed on the way.
        TestProgramDir::Options bare;
        bare.sampleSets = false;
        TestCollection target(bare);
        const CsvSource csv = CsvSource::open(streamed);
        QCOMPARE(csv.delimiter(), delimiter);
        ImportMapping mapping = ImportMapping::guessed(csv.headers());
        // The export headers are the field keys themselves, so the guess must map each column to
        // its own field.
        QCOMPARE(mapping.fieldForColumn, CardExport::allFieldHeaders());
        mapping.missing = ImportMapping::Missing::AddEntries;
        CardImport import(target.db(), csv, mapping);
        const ImportSummary summary = import.run();
        QCOMPARE(summary.text(), QStringLiteral("4 added, 0 updated, 0 skipped"));
        for (const QString& table : cardTables())
            QCOMPARE(dump(target.db(), table), dump(source.db(), table));
    }

    // An .xlsx file is a zip archive, whose bytes start with PK. That check comes before the skip,
    // so it runs even without unzip. With unzip, -p prints the worksheet member to standard output
    // for the text checks.
    void aSpreadsheetHasItsHeaderAndCells() {
        const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
        TestCollection collection;
        const QString target = collection.dir().file(QStringLiteral("cards.xlsx"));
        // The return value is the number of data rows written, 2.
        QCOMPARE(CardExport::writeXlsx(tableOf({QStringLiteral("Name"), QStringLiteral("Owned")},
                                               {{QStringLiteral("L'Île"), QStringLiteral("3")},
                                                {QStringLiteral("007"), QStringLiteral("")}}),
                                       target, Currency(),
                                       CollectionFiles(collection.dir().path())),
                 2);
        QVERIFY(readAll(target).startsWith("PK"));
        if (unzip.isEmpty())
            QSKIP("unzip is not installed; the sheet's content is not looked at");
        QProcess process;
        process.start(unzip,
                      {QStringLiteral("-p"), target, QStringLiteral("xl/worksheets/sheet1.xml")});
        QVERIFY(process.waitForFinished());
        const QString sheet = QString::fromUtf8(process.readAllStandardOutput());
        // An apostrophe in cell text may be written plain or as an XML entity, so either form
        // passes.
        QVERIFY2(sheet.contains(QStringLiteral("L'Île")) ||
                     sheet.contains(QStringLiteral("L&apos;Île")),
                 qPrintable(sheet));
        QVERIFY(sheet.contains(QStringLiteral("<v>3</v>"))); // a number stays a number
        QVERIFY(sheet.contains(QStringLiteral(">007<")));    // a code keeps its zeros
        QVERIFY(sheet.contains(QStringLiteral("<col ")));    // widths are set
    }

    // Counts and amounts go in as numeric cells, amounts in the collection's currency format;
    // a cell that is no number stays its text, and a text column keeps "007" as it is.
    void aSpreadsheetHoldsAmountsAsNumbers() {
        // The skip comes first here because every check below reads parts of the archive.
        const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
        if (unzip.isEmpty())
            QSKIP("unzip is not installed; the sheet's content is not looked at");
        TestCollection collection;
        const QString target = collection.dir().file(QStringLiteral("amounts.xlsx"));
        ExportTable table =
            tableOf({QStringLiteral("Name"), QStringLiteral("Owned 1"), QStringLiteral("Value 1")},
                    {{QStringLiteral("007"), QStringLiteral("12"), QStringLiteral("3705.09")},
                     {QStringLiteral("Bolt"), QStringLiteral("many"), QStringLiteral("$1.50")},
                     {QStringLiteral("Arc"), QStringLiteral("1.5"), QStringLiteral("-0.25")}});
        // Column kinds: Name is text, Owned 1 a count, Value 1 an amount. The non-numbers in row
        // 3, "many" and "$1.50", must not appear among the numeric cells found below.
        table.kinds = {ExportTable::Kind::Text, ExportTable::Kind::Number,
                       ExportTable::Kind::Money};
        CardExport::writeXlsx(table, target, Currency(QStringLiteral("€"), true, true),
                              CollectionFiles(collection.dir().path()));
        // Returns the text of the named archive member, as unzip prints it.
        const auto part = [&](const char* name) {
            QProcess process;
            process.start(unzip, {QStringLiteral("-p"), target, QString::fromLatin1(name)});
            process.waitForFinished();
            return QString::fromUtf8(process.readAllStandardOutput());
        };
        const QString sheet = part("xl/worksheets/sheet1.xml");
        const QString styles = part("xl/styles.xml");
        // The money format, and the style index that carries it on every amount.
        QVERIFY2(styles.contains(QStringLiteral("formatCode=\"#,##0.00&quot; €&quot;\"")),
                 qPrintable(styles));
        // Matches a cell from A2 to C4 that holds a <v> value and may carry a style index. Group 1
        // is the cell reference, group 3 the style and group 4 the value.
        const QRegularExpression number(QStringLiteral("<c r=\"([A-C][2-4])\"( s=\"(\\d+)\")?"
                                                       "><v>([^<]*)</v></c>"));
        QStringList numbers;
        QSet<QString> moneyStyles;
        for (auto it = number.globalMatch(sheet); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            numbers << match.captured(1) + QLatin1Char('=') + match.captured(4);
            if (match.captured(1).startsWith(QLatin1Char('C')))
                moneyStyles << match.captured(3);
        }
        // Exactly these four cells are numeric: 007 in the text column and both cells of row 3 are
        // not. The amounts keep their plain digits, 3705.09 and -0.25.
        QCOMPARE(numbers, (QStringList{"B2=12", "C2=3705.09", "B4=1.5", "C4=-0.25"}));
        // Both amounts in column C carry the same style index, the one that holds the money
        // format.
        QCOMPARE(moneyStyles.size(), 1);
        QVERIFY(!moneyStyles.contains(QString())); // every amount has the format
    }
};

// QTEST_GUILESS_MAIN runs the tests with a core application and no widgets.
QTEST_GUILESS_MAIN(CsvExportTest)
#include "tst_csv_export.moc"
