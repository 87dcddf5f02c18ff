// Cards from CSV files: what is detected in a file, how values are checked and stored, and
// that an import stores all of its rows or none.
#include "collection/CollectionBackup.h"
#include "data/AmountBounds.h"
#include "data/AppError.h"
#include "data/Database.h"
#include "exchange/CardField.h"
#include "exchange/CardImport.h"
#include "exchange/CsvRecordParser.h"
#include "exchange/CsvSource.h"
#include "exchange/ImportMapping.h"
#include "exchange/ImportMappingStore.h"
#include "exchange/ImportRowChecker.h"
#include "support/CardFixture.h"
#include "support/TestCollection.h"

#include "ExchangeFixture.h"
#include "ImportRun.h"

#include "cardeditor/CardLoader.h"
#include "cardeditor/NewCardDefaults.h"
#include <QDir>

#include <QJsonArray>
#include <QTest>

using namespace ExchangeFixture;

namespace {
// Reads the single value of a query as a 64-bit integer, for counts.
qint64 count(Database& db, const QString& sql, const QVariantList& params = {}) {
    return db.scalar(sql, params).toLongLong();
}

// Reads the single value of a query as text. The tests join several columns with || and quote() in
// SQL, so one comparison checks them all.
QString text(Database& db, const QString& sql, const QVariantList& params = {}) {
    return db.scalar(sql, params).toString();
}

// Adapter with the (const char*, size) signature that CsvRecordParser takes for decoding; it reads
// each piece as UTF-8.
QString fromUtf8(const char* data, qsizetype size) {
    return QString::fromUtf8(data, size);
}

} // namespace

// Each test builds its own TestCollection. importText, from ImportRun.h, imports the given bytes
// into it and reports either the error text or the summary of the run.
class CsvImportTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives raw bytes and what CsvSource must find in them: the encoding, delimiter,
    // headers and first row. Every sample has exactly two lines.
    void theFileIsRecognised_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("encoding");
        QTest::addColumn<char>("delimiter");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<QStringList>("firstRow");
        // Encodings go through the data table as int and are compared as int after QFETCH.
        const auto e = [](CsvSource::Encoding encoding) { return int(encoding); };
        QTest::newRow("comma, UTF-8")
            << QByteArray("Name,Set,Qty\nL'\xC3\x8Ele,Iron Tide,2\n")
            << e(CsvSource::Encoding::Utf8) << ',' << QStringList{"Name", "Set", "Qty"}
            << QStringList{"L'Île", "Iron Tide", "2"};
        // The byte order mark marks UTF-8 explicitly. With the semicolon as delimiter, "1,50"
        // stays one cell and the quoted "A;B" keeps its semicolon.
        QTest::newRow("semicolon with BOM")
            << QByteArray("\xEF\xBB\xBF"
                          "Card Name;Value\r\n\"A;B\";1,50\r\n")
            << e(CsvSource::Encoding::Utf8Bom) << ';' << QStringList{"Card Name", "Value"}
            << QStringList{"A;B", "1,50"};
        // Bytes that are not valid UTF-8 make this file read as Windows-1252, which gives the
        // accented letter, curly quotes and euro sign of the expected row.
        QTest::newRow("tab, Windows-1252")
            << QByteArray("Card_Name\tNotes\nL'\xCEle\t\x93quoted\x94 \x80 5\n")
            << e(CsvSource::Encoding::Windows1252) << '\t' << QStringList{"Card_Name", "Notes"}
            << QStringList{"L'Île", "“quoted” € 5"};
        // A first line that looks like data is taken as a row, and the columns are named Column 1,
        // 2 and 3. The test then expects two rows.
        QTest::newRow("no header") << QByteArray("Ancient Accord,Event,3\nBlue Moon,Ship,1\n")
                                   << e(CsvSource::Encoding::Utf8) << ','
                                   << QStringList{"Column 1", "Column 2", "Column 3"}
                                   << QStringList{"Ancient Accord", "Event", "3"};
        // The character U+1F0A1 lies above U+FFFF, so UTF-16 holds it as a surrogate pair, and it
        // must come back whole. The second argument of utf16 selects big-endian, as the row names
        // show.
        QTest::newRow("UTF-16 little-endian")
            << utf16(QStringLiteral("Name,Set,Qty\r\nL'Île \U0001F0A1,Iron Tide,2\r\n"), false)
            << e(CsvSource::Encoding::Utf16Le) << ',' << QStringList{"Name", "Set", "Qty"}
            << QStringList{"L'Île \U0001F0A1", "Iron Tide", "2"};
        QTest::newRow("UTF-16 big-endian")
            << utf16(QStringLiteral("Card_Name;Notes\n\"A;B\";Déjà vu\n"), true)
            << e(CsvSource::Encoding::Utf16Be) << ';' << QStringList{"Card_Name", "Notes"}
            << QStringList{"A;B", "Déjà vu"};
        // The data row holds three commas against one semicolon, yet the semicolon must be taken
        // as the delimiter and the commas stay inside the notes.
        QTest::newRow("commas inside semicolon fields")
            << QByteArray("Name;Notes\nA;one, two, three, four\n") << e(CsvSource::Encoding::Utf8)
            << ';' << QStringList{"Name", "Notes"} << QStringList{"A", "one, two, three, four"};
    }
    // forEachRow passes each row's file line and cells to the callback; returning true asks for
    // the next row.
    void theFileIsRecognised() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, encoding);
        QFETCH(char, delimiter);
        QFETCH(QStringList, headers);
        QFETCH(QStringList, firstRow);
        TestCollection collection;
        const QString path = collection.dir().file(QStringLiteral("in.csv"));
        writeFile(path, bytes);
        const CsvSource source = CsvSource::open(path);
        QCOMPARE(int(source.encoding()), encoding);
        QCOMPARE(source.delimiter(), delimiter);
        QCOMPARE(source.headers(), headers);
        QList<QStringList> rows;
        source.forEachRow([&rows](int, const QStringList& cells) {
            rows << cells;
            return true;
        });
        // hasHeader tells whether the first line was taken as headers, so one row remains with a
        // header and two remain without one.
        QCOMPARE(rows.size(), source.hasHeader() ? 1 : 2); // every file has two lines
        QCOMPARE(rows.first(), firstRow);
    }

    // Lines are those of the file, line breaks inside quoted fields and blank lines counted.
    void rowsCarryTheirLineInTheFile() {
        TestCollection collection;
        const QString path = collection.dir().file(QStringLiteral("in.csv"));
        writeFile(path, "Name,Notes\r\nA,\"two\r\nlines\"\r\n\r\nB,x\r\nC,\"unclosed\r\n");
        const CsvSource source = CsvSource::open(path);
        QList<int> lines;
        try {
            source.forEachRow([&lines](int line, const QStringList&) {
                lines << line;
                return true;
            });
            QFAIL("an unclosed quote was accepted");
        } catch (const AppError& error) {
            QVERIFY2(error.description().startsWith(QStringLiteral("Line 6: ")),
                     qPrintable(error.description()));
        }
        QCOMPARE(lines, (QList<int>{2, 5}));
    }

    // Every kind of line end counts a line ("\r" alone too), also when a piece fed to the parser
    // ends between the "\r" and the "\n" of one line end.
    void everyLineEndCounts_data() {
        // Each of the three line ends is fed whole and byte by byte. Percent-encoding turns the
        // control characters into printable tag text such as %0D%0A.
        QTest::addColumn<QByteArray>("lineEnd");
        QTest::addColumn<bool>("byteByByte");
        for (const char* end : {"\n", "\r\n", "\r"}) {
            const QByteArray name = QByteArray(end).toPercentEncoding();
            QTest::addRow("%s, whole", name.constData()) << QByteArray(end) << false;
            QTest::addRow("%s, byte by byte", name.constData()) << QByteArray(end) << true;
        }
    }
    // The | placeholders become the line end under test. The text then holds the header, A with a
    // quoted line break, a blank line, B and C.
    void everyLineEndCounts() {
        QFETCH(QByteArray, lineEnd);
        QFETCH(bool, byteByByte);
        const QByteArray text =
            QByteArray("Name,Notes|A,\"two|lines\"||B,x|C,y|").replace("|", lineEnd);
        QList<int> lines;
        CsvRecordParser parser(',', fromUtf8, [&lines](int line, const QStringList&) {
            lines << line;
            return true;
        });
        // The step is 1 byte or the whole text, so the loop feeds either one piece or one byte at
        // a time. With CRLF fed byte by byte, a piece ends right after the \r, and the parser must
        // not count the \n that follows as a second line end.
        for (qsizetype i = 0; i < text.size(); i += byteByByte ? 1 : text.size())
            parser.feed(text.constData() + i, byteByByte ? 1 : text.size());
        parser.finish();
        QCOMPARE(lines, (QList<int>{1, 2, 5, 6}));

        TestCollection collection;
        const ImportRun run =
            importText(collection, QByteArray("Name,Qty|A,1|B,x3|").replace("|", lineEnd));
        QCOMPARE(run.error,
                 QStringLiteral("Line 3: count 'x3' is not a number. Nothing was imported."));
        const QString path = collection.dir().file(QStringLiteral("cards.csv"));
        // The estimate for cards.csv counts its two data rows, A and B, with this line end too.
        QCOMPARE(CsvSource::open(path).rowCountEstimate(), 2);
    }

    // The encoding is told from the whole file: Windows-1252 only when no UTF-8 character appears
    // anywhere. A file that mixes them, or is broken or unreadable in its own encoding, is refused
    // with the line of the first wrong byte, or the encoding named.
    void aFileInNoOneEncodingIsRefused_data() {
        // Each row gives bytes that no single encoding reads, and the text that the refusal must
        // contain.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("says");
        const QString mixed = QStringLiteral("it is UTF-8 text, but line %1 holds a byte that is "
                                             "not UTF-8");
        QTest::newRow("one Windows-1252 byte in UTF-8")
            << QByteArray("Name,Notes\nCaf\xC3\xA9 Noir,x\nBistro,\xE9t\xE9\n") << mixed.arg(3);
        QTest::newRow("the stray byte comes first")
            << QByteArray("Name\nB\xE9\nCaf\xC3\xA9\n") << mixed.arg(2);
        // The last line lacks its newline and ends inside a two-byte character.
        QTest::newRow("a character cut off at the end")
            << QByteArray("Name\nCaf\xC3\xA9\nX\xC3") << mixed.arg(3);
        QTest::newRow("an overlong form")
            << QByteArray("Name\r\nCaf\xC3\xA9\r\nA\xC0\xAF\r\n") << mixed.arg(3);
        QTest::newRow("an encoded surrogate")
            << QByteArray("Name\rCaf\xC3\xA9\r\rA\xED\xA0\x80\r") << mixed.arg(4);
        // A UTF-8 byte order mark does not excuse a stray byte on a later line.
        QTest::newRow("a byte order mark and one stray byte")
            << QByteArray("\xEF\xBB\xBFName\nB\xE9\n") << mixed.arg(2);
        QByteArray unpaired = utf16(QStringLiteral("Name\nA"), false);
        unpaired.append("\x00\xD8\x41\x00", 4); // a high surrogate followed by "A"
        QTest::newRow("UTF-16 with an unpaired surrogate")
            << unpaired << "it is UTF-16 (little-endian), but line 2 holds a broken character";
        // One extra byte gives the big-endian text an odd byte count, which cuts its last
        // character.
        QTest::newRow("UTF-16 cut off in a character")
            << utf16(QStringLiteral("Name\nA"), true).append('\x00')
            << "it is UTF-16 (big-endian), but line 2 holds a broken character";
        // The four leading bytes are the UTF-32 little-endian byte order mark. The file is named
        // as UTF-32 and refused, not read as UTF-16.
        QTest::newRow("UTF-32") << QByteArray("\xFF\xFE\x00\x00N\x00\x00\x00", 8)
                                << "it is UTF-32, which the import does not read";
        QTest::newRow("UTF-16 without a byte order mark")
            << QByteArray("N\x00\x61\x00\x6D\x00\x65\x00", 8) << "line 1 holds a NUL byte";
    }
    // The refusal must come from CsvSource::open itself, before any row is read.
    void aFileInNoOneEncodingIsRefused() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, says);
        TestCollection collection;
        const QString path = collection.dir().file(QStringLiteral("in.csv"));
        writeFile(path, bytes);
        try {
            CsvSource::open(path);
            QFAIL("a file in no one encoding was read");
        } catch (const AppError& error) {
            QVERIFY2(error.description().contains(says), qPrintable(error.description()));
        }
    }

    // CardFields::guess maps a header to a field key. This data accepts exact keys, names with
    // blanks, underscores and letter case ignored, field labels, common collector words, and the
    // card list's own headings with slot numbers. An unknown header, or a slot number with no
    // field, gives an empty key.
    void headersMapByName_data() {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("key");
        QTest::newRow("key") << "Owned_CardSet_2"
                             << "Owned_CardSet_2";
        QTest::newRow("blanks and case") << "card name"
                                         << "Card_Name";
        QTest::newRow("no underscores") << "CARDTYPE"
                                        << "Card_Type";
        QTest::newRow("label") << "Border type"
                               << "Owned_BorderType_1";
        QTest::newRow("collector's word") << "Qty"
                                          << "Owned_1";
        QTest::newRow("price") << "Price"
                               << "Owned_Value_1";
        // Command_Ability_1 and Command_Ability1 are two keys of their own, and each must map to
        // itself, not to the other.
        QTest::newRow("personnel command") << "Command_Ability_1"
                                           << "Command_Ability_1";
        QTest::newRow("ship command") << "Command_Ability1"
                                      << "Command_Ability1";
        // The card list's own headings, which its exports write.
        QTest::newRow("list name") << "CardName"
                                   << "Card_Name";
        QTest::newRow("list value") << "Value 1"
                                    << "Owned_Value_1";
        // Outer blanks and letter case are ignored in the list headings too.
        QTest::newRow("list value, other case") << " value 3 "
                                                << "Owned_Value_3";
        QTest::newRow("list count") << "Owned 2"
                                    << "Owned_2";
        QTest::newRow("list border") << "Border 2"
                                     << "Owned_BorderType_2";
        QTest::newRow("list icon") << "Icon 6"
                                   << "Special_Icon_6";
        QTest::newRow("list picture") << "Picture"
                                      << "Picture_Location";
        // Set without a number goes to the first slot.
        QTest::newRow("default list's set") << "Set"
                                            << "Owned_CardSet_1";
        QTest::newRow("unknown") << "Condition"
                                 << "";
        // Value 4 names no slot, so it maps to the empty key.
        QTest::newRow("no such slot") << "Value 4"
                                      << "";
    }
    void headersMapByName() {
        QFETCH(QString, header);
        QFETCH(QString, key);
        QCOMPARE(CardFields::guess(header), key);
    }

    // parseAmount reads an amount with the file's delimiter in mind. Currency signs and their
    // blanks are dropped. In a comma file 1,500 reads as 1500 while 2,5 reads as 2.5, and with
    // both marks present the last one is the decimal mark. Words and amounts below zero are
    // refused.
    void amountsAreRead_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<char>("delimiter");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("amount");
        QTest::newRow("plain") << "1.5" << ',' << true << 1.5;
        QTest::newRow("dollar") << "$1.50" << ',' << true << 1.5;
        QTest::newRow("euro, decimal comma") << "1,50 €" << ';' << true << 1.5;
        QTest::newRow("thousands in a comma file") << "1,500" << ',' << true << 1500.0;
        QTest::newRow("decimal comma in a comma file") << "2,5" << ',' << true << 2.5;
        QTest::newRow("both marks") << "1.234,50" << ';' << true << 1234.5;
        QTest::newRow("both marks, English") << "1,234.50" << ',' << true << 1234.5;
        QTest::newRow("words") << "cheap" << ',' << false << 0.0;
        QTest::newRow("below zero") << "-1" << ',' << false << 0.0;
    }
    // read starts at -1 and is compared only when parseAmount returns true, so a refused text may
    // leave it untouched.
    void amountsAreRead() {
        QFETCH(QString, text);
        QFETCH(char, delimiter);
        QFETCH(bool, valid);
        QFETCH(double, amount);
        double read = -1;
        QCOMPARE(ImportRowChecker::parseAmount(text, delimiter, read), valid);
        if (valid)
            QCOMPARE(read, amount);
    }

    // Every number must lie within what the reports can count and add (AmountBounds): one that
    // does not is the row's error, named with its line, as any other invalid cell.
    void numbersOutsideTheBoundsAreRefused_data() {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QString>("error"); // "" when stored
        const QString count = QStringLiteral("it must be ") + AmountBounds::countRange();
        const QString value = QStringLiteral("it must be ") + AmountBounds::valueRange();
        // 1e308 is a valid double, but it lies far above 10000000, the largest value a later row
        // accepts.
        QTest::newRow("a value of 1e308") << QByteArray("Card_Name,Owned_Value_1\nA,1e308\n")
                                          << "Line 2: value '1e308' is out of range: " + value;
        // 1e-320 is below the smallest normal double, and 0.00001 is below a hundredth of a cent.
        // Both are non-zero yet too small.
        QTest::newRow("a subnormal value") << QByteArray("Card_Name,Owned_Value_1\nA,1e-320\n")
                                           << "Line 2: value '1e-320' is out of range: " + value;
        QTest::newRow("a value below a cent's hundredth")
            << QByteArray("Card_Name,Owned_Value_2\nA,0.00001\n")
            << "Line 2: value '0.00001' is out of range: " + value;
        QTest::newRow("the largest value")
            << QByteArray("Card_Name,Owned_Value_1\nA,10000000\n") << "";
        // Eighteen nines fit in 64 bits but exceed the count bound. Twenty nines do not fit in 64
        // bits at all, and they still get the range message rather than "not a number".
        QTest::newRow("a count of 18 digits")
            << QByteArray("Card_Name,Owned_1\nA,999999999999999999\n")
            << "Line 2: count '999999999999999999' is out of range: " + count;
        QTest::newRow("a count past 64 bits")
            << QByteArray("Card_Name,Owned_3\nA,99999999999999999999\n")
            << "Line 2: count '99999999999999999999' is out of range: " + count;
        // 100000 is the largest count accepted. Points below -100000 and a ship's range above
        // 100000 are reported with the same count range text.
        QTest::newRow("the largest count") << QByteArray("Card_Name,Owned_1\nA,100000\n") << "";
        QTest::newRow("points below the bound")
            << QByteArray("Card_Name,Related_Points\nA,-100001\n")
            << "Line 2: points '-100001' is out of range: " + count;
        // Range is given together with the type Ship.
        QTest::newRow("a ship's range") << QByteArray("Card_Name,Card_Type,Range\nA,Ship,100001\n")
                                        << "Line 2: range '100001' is out of range: " + count;
    }
    // A stored row means one card and no error. A refused row means the standard suffix and no
    // card at all.
    void numbersOutsideTheBoundsAreRefused() {
        QFETCH(QByteArray, csv);
        QFETCH(QString, error);
        TestCollection collection;
        const ImportRun run = importText(collection, csv);
        QCOMPARE(run.error, error.isEmpty() ? QString() : error + ". Nothing was imported.");
        QCOMPARE(cards(collection), error.isEmpty() ? 1 : 0);
    }

    // A name, set or list entry holds at most 255 characters, a free text at most what the
    // editor shows: a longer one is the row's error, or with invalid rows skipped its reason.
    void overlongTextsAreRefused_data() {
        // header and cells build a file whose long text sits where X is. Names, sets and list
        // entries allow 255 characters, free texts 65,536, and lengths in the messages carry
        // thousands separators.
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QByteArray>("cells"); // after the name; X stands for the long text
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("problem"); // "" when stored
        QTest::newRow("a name of 255") << QByteArray("Card_Name") << QByteArray() << 255 << "";
        QTest::newRow("a name of 256")
            << QByteArray("Card_Name") << QByteArray() << 256
            << "the card name: 256 characters, more than the 255 allowed";
        QTest::newRow("a set of 256") << QByteArray("Card_Name,Owned_CardSet_1") << QByteArray(",X")
                                      << 256 << "Set: 256 characters, more than the 255 allowed";
        QTest::newRow("a rarity of 300")
            << QByteArray("Card_Name,Rarity") << QByteArray(",X") << 300
            << "Rarity: 300 characters, more than the 255 allowed";
        QTest::newRow("notes of 65,536")
            << QByteArray("Card_Name,Notes") << QByteArray(",X") << 65536 << "";
        QTest::newRow("notes of 65,537")
            << QByteArray("Card_Name,Notes") << QByteArray(",X") << 65537
            << "Notes: 65,537 characters, more than the 65,536 allowed";
        // Ten mebibytes, 10,485,760 characters, is far past the limit and must be reported with
        // its exact length. Card_Type is given as Personnel for the Lore_Words cell.
        QTest::newRow("lore of ten megabytes")
            << QByteArray("Card_Name,Card_Type,Lore_Words") << QByteArray(",Personnel,X")
            << 10 * 1024 * 1024
            << "Lore Words: 10,485,760 characters, more than the 65,536 allowed";
        QTest::newRow("a commander of 65,537")
            << QByteArray("Card_Name,Card_Type,Commander") << QByteArray(",Ship,X") << 65537
            << "Commander: 65,537 characters, more than the 65,536 allowed";
    }
    void overlongTextsAreRefused() {
        QFETCH(QByteArray, header);
        QFETCH(QByteArray, cells);
        QFETCH(int, length);
        QFETCH(QString, problem);
        // The long text is x repeated length times.
        const QByteArray text(length, 'x');
        // The long text is the name itself when no other cell takes it.
        const QByteArray row =
            cells.isEmpty() ? text : "Card" + QByteArray(cells).replace("X", text);
        const QByteArray csv = header + "\nFirst,,\n" + row + "\n";
        // Each mode gets a fresh collection, so the second run sees none of the first run's cards.
        for (const bool skipInvalid : {false, true}) {
            TestCollection collection;
            const ImportRun run =
                importText(collection, csv, [skipInvalid](ImportMapping& mapping) {
                    mapping.skipInvalidRows = skipInvalid;
                });
            // Within the limit both cards are stored. Past it, without skipping, nothing is
            // stored; with skipping, First is added and the long row is skipped with its reason.
            if (problem.isEmpty()) {
                QVERIFY2(run.error.isEmpty(), qPrintable(run.error));
                QCOMPARE(cards(collection), 2);
            } else if (!skipInvalid) {
                QCOMPARE(run.error, "Line 3: " + problem + ". Nothing was imported.");
                QCOMPARE(cards(collection), 0);
            } else {
                QCOMPARE(run.summary.text(), "1 added, 0 updated, 1 skipped: line 3 — " + problem);
                QCOMPARE(cards(collection), 1);
            }
        }
    }

    // A bad count on line 3 of 5 stops the import: nothing of lines 2..5 is stored, not even the
    // set line 2 would have added, and the error names the line.
    void aBadRowStoresNothing() {
        // The sample sets are counted first, so the check below can see whether Brand New Set was
        // added.
        TestCollection collection;
        const qint64 sets = count(collection.db(), QStringLiteral("SELECT count(*) FROM Card_Set"));
        const ImportRun run = importText(
            collection,
            "Name,Type,Set,Qty\n"
            "Alpha Card,Event,Brand New Set,1\n"
            "Beta Card,Event,Iron Tide,x3\n"
            "Gamma Card,Event,Iron Tide,2\n"
            "Delta Card,Event,Iron Tide,2\n",
            [](ImportMapping& mapping) { mapping.missing = ImportMapping::Missing::AddEntries; });
        QCOMPARE(run.error,
                 QStringLiteral("Line 3: count 'x3' is not a number. Nothing was imported."));
        QCOMPARE(cards(collection), 0);
        QCOMPARE(count(collection.db(), QStringLiteral("SELECT count(*) FROM Card_Set")), sets);
    }

    // With invalid rows skipped, the others are stored and the summary names the lines.
    void invalidRowsCanBeSkipped() {
        // The lines are: 2 Alpha, valid; 3 no name; 4 a negative count; 5 a price that is no
        // amount; 6 Delta, with an empty count and price.
        TestCollection collection;
        const ImportRun run =
            importText(collection,
                       "Name,Qty,Price\n"
                       "Alpha Card,1,$2.00\n"
                       ",2,1\n"
                       "Beta Card,-1,1\n"
                       "Gamma Card,1,lots\n"
                       "Delta Card,,\n",
                       [](ImportMapping& mapping) { mapping.skipInvalidRows = true; });
        QVERIFY2(run.error.isEmpty(), qPrintable(run.error));
        // Skipped lines are listed in file order with their reasons, separated by semicolons.
        QCOMPARE(run.summary.text(),
                 QStringLiteral("2 added, 0 updated, 3 skipped: line 3 — the card name is missing; "
                                "line 4 — count '-1' is below 0; line 5 — value 'lots' is not an "
                                "amount"));
        // $2.00 is stored as the real 2.0, and the count as 1.
        QCOMPARE(text(collection.db(),
                      QStringLiteral("SELECT Owned_Value_1 || '/' || Owned_1 FROM Card_Info WHERE "
                                     "Card_Name = 'Alpha Card'")),
                 QStringLiteral("2.0/1"));
        // Empty numbers are stored as the editor stores them.
        QCOMPARE(text(collection.db(),
                      QStringLiteral("SELECT typeof(Owned_1) || '/' || Owned_1 || '/' || Notes "
                                     "FROM Card_Info WHERE Card_Name = 'Delta Card'")),
                 QStringLiteral("integer/0/N/A"));
    }

    // A name already stored (in any letter case) is skipped, or only its mapped fields change.
    void existingNamesAreSkippedOrUpdated_data() {
        // The stored text is Card_Type|Owned_1|Notes|Owned_CardSet_1|Related_Affiliation. When the
        // row is skipped, the card keeps Set A and a count of 1. When it is updated, the count
        // becomes 7 and "iron tide" is stored in the list's spelling, Iron Tide, while the
        // unmapped notes stay.
        QTest::addColumn<bool>("update");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("stored");
        QTest::newRow("skip") << false
                              << "1 added, 0 updated, 1 skipped: line 2 — already in the collection"
                              << "Event|1|Keep these notes|Set A|N/A";
        QTest::newRow("update") << true << "1 added, 1 updated, 0 skipped"
                                << "Event|7|Keep these notes|Iron Tide|N/A";
    }
    // The lowercase headers are still mapped, and ANCIENT ACCORD matches the stored Ancient Accord
    // despite its case. New Card is added either way, so two cards remain.
    void existingNamesAreSkippedOrUpdated() {
        QFETCH(bool, update);
        QFETCH(QString, summary);
        QFETCH(QString, stored);
        TestCollection collection;
        CardFixture::Card card("Ancient Accord", "Event", "Set A", "N/A",
                               QStringLiteral("Keep these notes"));
        CardFixture::add(collection.db(), card);
        const ImportRun run = importText(collection,
                                         "name,qty,set\n"
                                         "ANCIENT ACCORD,7,iron tide\n"
                                         "New Card,1,Iron Tide\n",
                                         [update](ImportMapping& mapping) {
                                             if (update)
                                                 mapping.existing = ImportMapping::Existing::Update;
                                         });
        QVERIFY2(run.error.isEmpty(), qPrintable(run.error));
        QCOMPARE(run.summary.text(), summary);
        QCOMPARE(text(collection.db(),
                      QStringLiteral("SELECT Card_Type || '|' || Owned_1 || '|' || Notes || '|' || "
                                     "Owned_CardSet_1 || '|' || Related_Affiliation FROM "
                                     "Card_Info WHERE Card_Name = 'Ancient Accord'")),
                 stored);
        QCOMPARE(cards(collection), 2);
    }

    // A new type moves the card's detail row, as the editor does.
    void anUpdatedTypeMovesTheDetailRow() {
        // Swift Arrow starts as a ship with its details and picture.
        TestCollection collection;
        CardFixture::add(collection.db(), {"Swift Arrow", "Ship"});
        CardFixture::addDetailsAndPicture(collection.db(), QStringLiteral("Swift Arrow"),
                                          QStringLiteral("Ship"));
        // The row turns the ship into a personnel card, with the type in capitals, and also gives
        // Range, a ship detail.
        const ImportRun run = importText(
            collection,
            "Card_Name,Card_Type,Personnel_Affiliation1,Range\n"
            "Swift Arrow,PERSONNEL,free traders,5\n",
            [](ImportMapping& mapping) { mapping.existing = ImportMapping::Existing::Update; });
        QVERIFY2(run.error.isEmpty(), qPrintable(run.error));
        const QString name = QStringLiteral("Swift Arrow");
        // The ship row is gone.
        QCOMPARE(CardFixture::rowsFor(collection.db(), QStringLiteral("Card_Info_Ship"), name), 0);
        // The new personnel row takes the affiliation in its list's spelling and Integrity 0, and
        // Card_Info's Related_Affiliation matches it.
        QCOMPARE(text(collection.db(),
                      QStringLiteral("SELECT Affiliation1 || '|' || Integrity FROM "
                                     "Card_Info_Personnel WHERE Card_Name = ?"),
                      {name}),
                 QStringLiteral("Free Traders|0"));
        QCOMPARE(
            text(collection.db(),
                 QStringLiteral("SELECT Card_Type || '|' || Related_Affiliation FROM Card_Info "
                                "WHERE Card_Name = ?"),
                 {name}),
            QStringLiteral("Personnel|Free Traders"));
        // The change counts as one update, not as an added card.
        QVERIFY(run.summary.text().startsWith(QStringLiteral("0 added, 1 updated")));
    }

    // An update changes what a row gives and nothing else: an empty cell keeps the stored value,
    // a column is cleared only by an explicit value, and a row that changes nothing is not
    // counted as updated.
    void anUpdateChangesOnlyWhatTheRowGives_data() {
        // The stored columns Owned_1, Owned_Value_1, Owned_CardSet_1, Rarity and Notes are read
        // through quote(), so text appears in single quotes and numbers appear bare.
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("summary");
        const QString before = QStringLiteral("1|1.5|'Iron Tide'|'Common'|'Keep these notes'");
        QTest::newRow("empty cells") << QByteArray("Ancient Accord,,,,,") << before
                                     << "0 added, 0 updated, 1 unchanged, 0 skipped";
        // Cells of blanks, quoted or not, count as empty.
        QTest::newRow("blank cells") << QByteArray("Ancient Accord, ,  ,\" \", ,") << before
                                     << "0 added, 0 updated, 1 unchanged, 0 skipped";
        // Letter case, a currency sign or another spelling of a list entry make no change when the
        // value is the same.
        QTest::newRow("the same values in other spellings")
            << QByteArray("ANCIENT ACCORD,1,$1.50,iron tide,COMMON,Keep these notes") << before
            << "0 added, 0 updated, 1 unchanged, 0 skipped";
        // The summary mentions unchanged cards only when there are some. This row changes one
        // count, so that part is absent.
        QTest::newRow("one value")
            << QByteArray("Ancient Accord,3,,,,") << "3|1.5|'Iron Tide'|'Common'|'Keep these notes'"
            << "0 added, 1 updated, 0 skipped";
        // Explicit 0 and N/A clear the fields. A 0 in the amount column is stored as the real 0.0,
        // and n/a is stored as N/A.
        QTest::newRow("cleared by explicit values")
            << QByteArray("Ancient Accord,0,0,N/A,n/a,N/A") << "0|0.0|'N/A'|'N/A'|'N/A'"
            << "0 added, 1 updated, 0 skipped";
    }
    void anUpdateChangesOnlyWhatTheRowGives() {
        QFETCH(QByteArray, row);
        QFETCH(QString, stored);
        QFETCH(QString, summary);
        TestCollection collection;
        CardFixture::Card card("Ancient Accord", "Event", "Iron Tide", "N/A",
                               QStringLiteral("Keep these notes"));
        CardFixture::add(collection.db(), card);
        const QStringList before = dump(collection.db(), QStringLiteral("Card_Info"));
        const ImportRun run = importText(
            collection,
            "Card_Name,Owned_1,Owned_Value_1,Owned_CardSet_1,Rarity,Notes\n" + row + "\n",
            [](ImportMapping& mapping) { mapping.existing = ImportMapping::Existing::Update; });
        QVERIFY2(run.error.isEmpty(), qPrintable(run.error));
        QCOMPARE(run.summary.text(), summary);
        QCOMPARE(text(collection.db(),
                      QStringLiteral("SELECT quote(Owned_1) || '|' || quote(Owned_Value_1) || '|' "
                                     "|| quote(Owned_CardSet_1) || '|' || quote(Rarity) || '|' || "
                                     "quote(Notes) FROM Card_Info")),
                 stored);
        // An unchanged row must leave the whole table as it was, not merely the five columns read
        // above.
        if (summary.contains(QStringLiteral("unchanged")))
            QCOMPARE(dump(collection.db(), QStringLiteral("Card_Info")), before);
    }

    // A dry run of an update says, row by row, what would change (the first 20 rows); the
    // preview says the same of its rows. Nothing is stored.
    void aDryRunListsWhatEachUpdateChanges() {
        // The cards are Card 00 to Card 25, two digits each. Card 00 gets a new rarity, notes and
        // count; cards 01 to 24 get only a count of 2; card 25 gives Common and 1, which the
        // expected texts show it already holds.
        TestCollection collection;
        QByteArray csv("Card_Name,Rarity,Owned_1,Notes\n");
        QList<CardFixture::Card> cards;
        for (int i = 0; i < 26; ++i) {
            const QByteArray name = "Card " + QByteArray::number(i).rightJustified(2, '0');
            cards.append(CardFixture::Card(name.constData(), "Event"));
            // The last card is given what it already has.
            csv += name + (i == 0   ? ",Rare,2,\"A note \"\"quoted\"\" that is much too long to "
                                      "list whole\"\n"
                           : i < 25 ? ",,2,\n"
                                    : ",Common,1,\n");
        }
        CardFixture::addAll(collection.db(), cards);
        const QStringList before = dump(collection.db(), QStringLiteral("Card_Info"));
        const QString path = collection.dir().file(QStringLiteral("in.csv"));
        writeFile(path, csv);
        const CsvSource source = CsvSource::open(path);
        ImportMapping mapping = ImportMapping::guessed(source.headers());
        mapping.existing = ImportMapping::Existing::Update;
        CardImport import(collection.db(), source, mapping);

        // Changes are listed field by field with old and new values, and the long notes are
        // shortened with an ellipsis.
        const QString first = QStringLiteral(
            "Rarity 'Common' → 'Rare', Notes '' → 'A note \"quoted\" that is much …', "
            "Owned_1 1 → 2");
        // The preview of two rows reports each row's changes as a problem text that starts with
        // "already in the collection: ".
        const QList<ImportPreviewRow> preview = import.preview(2).rows;
        QCOMPARE(preview.at(0).problems.first().text,
                 QStringLiteral("already in the collection: ") + first);
        QCOMPARE(preview.at(1).problems.first().text,
                 QStringLiteral("already in the collection: Owned_1 1 → 2"));

        // The second argument of run makes it a dry run. 25 rows update and card 25 is unchanged.
        // The report holds the summary line, the first 20 updated cards and one line for the other
        // 5, 22 lines in all.
        const QStringList lines = import.run({}, true).text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 22);
        QCOMPARE(lines.at(0),
                 QStringLiteral("0 added, 25 updated, 1 unchanged, 0 skipped (dry run: "
                                "nothing was stored)"));
        QCOMPARE(lines.at(1), QStringLiteral("line 2 'Card 00': ") + first);
        QCOMPARE(lines.at(20), QStringLiteral("line 21 'Card 19': Owned_1 1 → 2"));
        QCOMPARE(lines.at(21), QStringLiteral("and 5 more updated cards"));
        // The dry run stored nothing.
        QCOMPARE(dump(collection.db(), QStringLiteral("Card_Info")), before);
    }

    // A card's detail rows change only through detail cells, and go only when the import
    // changes the card's type (then the summary says so); a type without details keeps
    // whatever row its card has.
    void detailRowsGoOnlyWithAChangeOfType_data() {
        // Each row gives the card's type, the detail rows it starts with and the file. rows is the
        // count of mission, personnel and ship rows afterwards, and ship is its Range|Weapons,
        // empty when there is no ship row.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("detailTables"); // the rows the card has
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QString>("storedType");
        QTest::addColumn<QString>("rows"); // mission|personnel|ship rows afterwards
        QTest::addColumn<QString>("ship"); // Range|Weapons of its ship row
        QTest::addColumn<QString>("summary");
        const QString ship = QStringLiteral("Card_Info_Ship");
        const QString personnel = QStringLiteral("Card_Info_Personnel");
        const QByteArray header = "Card_Name,Card_Type,Owned_1\n";
        // An empty type cell is no change of type. The ship's personnel row stays, and no ship row
        // is made when no ship detail is given.
        QTest::newRow("a ship without its row, no detail cells")
            << "Ship" << QStringList{personnel} << header + "Gossamer,,2\n"
            << "Ship"
            << "0|1|0"
            << ""
            << "0 added, 1 updated, 0 skipped";
        QTest::newRow("an empty type cell")
            << "Ship" << QStringList{ship} << header + "Gossamer,,2\n"
            << "Ship"
            << "0|0|1"
            << "7|NULL"
            << "0 added, 1 updated, 0 skipped";
        // SHIP is the same type, so both rows stay.
        QTest::newRow("the type in other letters")
            << "Ship" << QStringList{ship, personnel} << header + "Gossamer,SHIP,2\n"
            << "Ship"
            << "0|1|1"
            << "7|NULL"
            << "0 added, 1 updated, 0 skipped";
        // An event keeps the ship row it has.
        QTest::newRow("an event keeps a row of another type")
            << "Event" << QStringList{ship} << header + "Gossamer,Event,2\n"
            << "Event"
            << "0|0|1"
            << "7|NULL"
            << "0 added, 1 updated, 0 skipped";
        // Range 9 goes into the ship row, and the empty Weapons cell keeps NULL. Integrity 4 is
        // not written to the personnel row, which keeps 5.
        QTest::newRow("detail cells change the row kept")
            << "Ship" << QStringList{ship, personnel}
            << QByteArray("Card_Name,Range,Weapons,Integrity\nGossamer,9,,4\n") << "Ship"
            << "0|1|1"
            << "9|NULL"
            << "0 added, 1 updated, 0 skipped";
        // A real change of type removes the old type's row, and the summary adds a line naming the
        // card and the details removed.
        QTest::newRow("ship to event")
            << "Ship" << QStringList{ship} << header + "Gossamer,event,2\n"
            << "Event"
            << "0|0|0"
            << ""
            << "0 added, 1 updated, 0 skipped\n1 card changed type: "
               "'Gossamer' Ship → Event (its ship details removed)";
        // The personnel row goes, and a new ship row is made with Range and Weapons of 0.
        QTest::newRow("event to ship, an old row of another type")
            << "Event" << QStringList{personnel} << header + "Gossamer,Ship,1\n"
            << "Ship"
            << "0|0|1"
            << "0|0"
            << "0 added, 1 updated, 0 skipped\n1 card changed type: 'Gossamer' Event → Ship "
               "(its personnel details removed)";
    }
    // Detail rows are inserted directly, in one transaction: Range 7, Integrity 5 or Span 3.
    void detailRowsGoOnlyWithAChangeOfType() {
        QFETCH(QString, type);
        QFETCH(QStringList, detailTables);
        QFETCH(QByteArray, csv);
        QFETCH(QString, storedType);
        QFETCH(QString, rows);
        QFETCH(QString, ship);
        QFETCH(QString, summary);
        TestCollection collection;
        Database& db = collection.db();
        const QString name = QStringLiteral("Gossamer");
        CardFixture::add(db, {name, type});
        // Each value completes the INSERT text, for example INSERT INTO Card_Info_Ship (Card_Name,
        // Range) VALUES (?, 7).
        const QHash<QString, QString> values{{"Card_Info_Ship", "Range) VALUES (?, 7)"},
                                             {"Card_Info_Personnel", "Integrity) VALUES (?, 5)"},
                                             {"Card_Info_Mission", "Span) VALUES (?, 3)"}};
        db.transaction([&] {
            for (const QString& table : detailTables)
                db.exec(
                    QStringLiteral("INSERT INTO %1 (Card_Name, %2").arg(table, values.value(table)),
                    {name});
        });
        const ImportRun run = importText(collection, csv, [](ImportMapping& mapping) {
            mapping.existing = ImportMapping::Existing::Update;
        });
        QVERIFY2(run.error.isEmpty(), qPrintable(run.error));
        QCOMPARE(run.summary.text(), summary);
        QCOMPARE(text(db, QStringLiteral("SELECT Card_Type FROM Card_Info")), storedType);
        QStringList counts;
        // Counted in the order mission, personnel, ship, to match the expected text.
        for (const char* table : {"Card_Info_Mission", "Card_Info_Personnel", "Card_Info_Ship"})
            counts << QString::number(CardFixture::rowsFor(db, QLatin1String(table), name));
        QCOMPARE(counts.join(QLatin1Char('|')), rows);
        // quote() shows a missing Weapons as NULL. With no ship row the query gives no value, and
        // the text is empty.
        QCOMPARE(text(db, QStringLiteral("SELECT quote(Range) || '|' || quote(Weapons) FROM "
                                         "Card_Info_Ship")),
                 ship);
        if (detailTables.contains(QStringLiteral("Card_Info_Personnel")) && rows.startsWith("0|1"))
            QCOMPARE(text(db, QStringLiteral("SELECT Integrity FROM Card_Info_Personnel")),
                     QStringLiteral("5")); // a row of another type is never written
    }

    // A card the file adds holds what the editor's new card holds in every drop-down field the
    // file does not map: "N/A" where the list starts with it, else the list's first entry.
    void unmappedDropDownsTakeTheNewCardsEntries() {
        // Pell Rask's row maps only a name and a type, so every drop-down field must come from the
        // defaults. Arc is an event.
        TestCollection collection;
        Database& db = collection.db();
        const ImportRun run = importText(collection, "Name,Type\nPell Rask,Personnel\nArc,Event\n");
        QVERIFY2(run.error.isEmpty(), qPrintable(run.error));
        // The editor's defaults: the first set slot and the tenth skill hold N/A, and the rarity
        // holds an entry.
        CardRecord expected = NewCardDefaults::read(db);
        QCOMPARE(expected.slots[0].cardSet, QStringLiteral("N/A"));
        QCOMPARE(expected.personnel.skills[9], QStringLiteral("N/A"));
        QVERIFY(!expected.rarity.isEmpty());
        const auto loaded = CardLoader::load(db, QStringLiteral("Pell Rask"));
        QVERIFY(loaded);
        CardRecord card = loaded->card;
        // NewCardDefaults::fields gives pointers to the fields of each code from 1 to 17. The two
        // records are compared field by field through them.
        for (int code = 1; code <= 17; ++code) {
            if (code == 3 || (code >= 6 && code <= 7) || code >= 13)
                continue; // the type, and the details of other types
            QList<QString*> got = NewCardDefaults::fields(card, code);
            QList<QString*> want = NewCardDefaults::fields(expected, code);
            for (qsizetype i = 0; i < got.size(); ++i)
                QCOMPARE(*got[i], *want[i]);
        }
        // A personnel card without an affiliation cell holds N/A.
        QCOMPARE(text(db, QStringLiteral("SELECT Related_Affiliation FROM Card_Info WHERE "
                                         "Card_Name = 'Pell Rask'")),
                 QStringLiteral("N/A"));
        // A type without details holds "N/A" there, as a new card from the editor does.
        QCOMPARE(text(db, QStringLiteral("SELECT Related_Affiliation FROM Card_Info WHERE "
                                         "Card_Name = 'Arc'")),
                 QStringLiteral("N/A"));
        // Set slots the file does not fill hold N/A too.
        QCOMPARE(text(db, QStringLiteral("SELECT Owned_CardSet_3 FROM Card_Info WHERE Card_Name "
                                         "= 'Arc'")),
                 QStringLiteral("N/A"));
    }

    // Values stored as N/A are counted in the summary, per entry: other letters are the same
    // entry, and a row holding one twice counts once.
    void valuesStoredAsNAAreCounted() {
        // Mythic is not a rarity and Lumière is not a set, so StoreNA stores N/A for them. Mythic
        // counts in rows One and Two. Lumière counts in One and in Two, where it appears twice in
        // other letters but counts once, which gives 4 values in all. Row Three's values are not
        // counted.
        TestCollection collection;
        const ImportRun run = importText(
            collection,
            "Name,Rarity,Set,Set 2\n"
            "One,Mythic,Lumière,\n"
            "Two,mythic,Lumière,LUMIÈRE\n"
            "Three,Common,Iron Tide,N/A\n",
            [](ImportMapping& mapping) { mapping.missing = ImportMapping::Missing::StoreNA; });
        QVERIFY2(run.error.isEmpty(), qPrintable(run.error));
        QCOMPARE(run.summary.text(),
                 QStringLiteral("3 added, 0 updated, 0 skipped\nN/A stored for 4 values not in "
                                "their lists: Rarity entry 'Mythic' in 2 rows, set 'Lumière' in 2 "
                                "rows"));
        QCOMPARE(count(collection.db(), QStringLiteral("SELECT count(*) FROM Card_Info WHERE "
                                                       "Owned_CardSet_2 = 'N/A'")),
                 2);
    }

    // An entry in another letter case is stored in the list's spelling; a missing one is added
    // to its list, or stored as N/A with a note in the preview.
    void lookupEntriesAreMatchedOrHandled_data() {
        // With AddEntries the preview notes that the entry will be added; with StoreNA it notes
        // that N/A is stored. Either way the first row's note is not an error.
        QTest::addColumn<bool>("add");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("note");
        QTest::newRow("add the entries") << true << "Mythic|Night Market|Event"
                                         << "Rarity entry 'Mythic' will be added";
        QTest::newRow("store N/A") << false << "N/A|N/A|Event"
                                   << "Rarity entry 'Mythic' does not exist: N/A is stored";
    }
    void lookupEntriesAreMatchedOrHandled() {
        QFETCH(bool, add);
        QFETCH(QString, stored);
        QFETCH(QString, note);
        TestCollection collection;
        const QString path = collection.dir().file(QStringLiteral("in.csv"));
        // Both rows name the same missing rarity and set in different letters, and the type EVENT
        // is written in other letters too.
        writeFile(path, "Name,Rarity,Set,Type\n"
                        "One,Mythic,Night Market,EVENT\n"
                        "Two,mythic,night market,event\n");
        const CsvSource source = CsvSource::open(path);
        ImportMapping mapping = ImportMapping::guessed(source.headers());
        mapping.missing =
            add ? ImportMapping::Missing::AddEntries : ImportMapping::Missing::StoreNA;
        CardImport import(collection.db(), source, mapping);
        const QList<ImportPreviewRow> preview = import.preview().rows;
        QCOMPARE(preview.size(), 2);
        QCOMPARE(preview.first().line, 2);
        // The preview values are those that would be stored: the name, rarity, set and type, each
        // in its list's spelling or as N/A.
        QCOMPARE(preview.first().values.join('|'), QStringLiteral("One|") + stored);
        QCOMPARE(preview.first().problems.first().text, note);
        QVERIFY(!preview.first().problems.first().error);
        // The entry a previous row adds is simply found by the next one.
        QCOMPARE(preview.at(1).problems.isEmpty(), add);
        QCOMPARE(cards(collection), 0); // a preview stores nothing

        // Both cards are stored after the preview, each holding the first row's spelling or N/A.
        QCOMPARE(import.run().added, 2);
        for (const QString& name : {QStringLiteral("One"), QStringLiteral("Two")})
            QCOMPARE(text(collection.db(),
                          QStringLiteral("SELECT Rarity || '|' || Owned_CardSet_1 || '|' || "
                                         "Card_Type FROM Card_Info WHERE Card_Name = ?"),
                          {name}),
                     stored);
        // Each list gets one entry, despite the two spellings.
        QCOMPARE(count(collection.db(),
                       QStringLiteral("SELECT count(*) FROM CI_Rarity WHERE Rarity = 'Mythic'")),
                 add ? 1 : 0);
        QCOMPARE(count(collection.db(), QStringLiteral("SELECT count(*) FROM Card_Set WHERE "
                                                       "Card_Set_Name = 'Night Market'")),
                 add ? 1 : 0);
    }

    // The preview shows the first rows (20 unless asked otherwise), each with its file line.
    void thePreviewShowsTheFirstRows() {
        // The counts are quoted, so the cells must come back without quotes.
        TestCollection collection;
        QByteArray csv("Name,Qty\n");
        for (int i = 0; i < 25; ++i)
            csv += "Card " + QByteArray::number(i) + ",\"" + QByteArray::number(i) + "\"\n";
        const QString path = collection.dir().file(QStringLiteral("in.csv"));
        writeFile(path, csv);
        const CsvSource source = CsvSource::open(path);
        CardImport import(collection.db(), source, ImportMapping::guessed(source.headers()));
        // mappedFields lists the mapped keys in column order.
        QCOMPARE(import.mappedFields(), (QStringList{"Card_Name", "Owned_1"}));
        QCOMPARE(import.preview().rows.size(), 20);
        const QList<ImportPreviewRow> rows = import.preview(3).rows;
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.last().line, 4);
        QCOMPARE(rows.last().values, (QStringList{"Card 2", "2"}));
        QVERIFY(rows.last().problems.isEmpty());
    }

    // A store that fails part-way (here a trigger standing in for a constraint or a full disk)
    // rolls everything back and names the line.
    void aFailedStoreRollsBackAndNamesTheLine() {
        TestCollection collection;
        collection.db().exec(QStringLiteral(
            "CREATE TRIGGER refuse BEFORE INSERT ON Card_Picture WHEN NEW.Card_Name = 'Gamma' "
            "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        const ImportRun run =
            importText(collection, "Name,Set\nAlpha,Iron Tide\nBeta,x\nGamma,x\n");
        QVERIFY2(run.error.startsWith(QStringLiteral("Line 4: ")), qPrintable(run.error));
        QVERIFY2(run.error.endsWith(QStringLiteral("Nothing was imported.")),
                 qPrintable(run.error));
        // Neither the cards nor the picture rows of Alpha and Beta are left.
        QCOMPARE(cards(collection), 0);
        QCOMPARE(count(collection.db(), QStringLiteral("SELECT count(*) FROM Card_Picture")), 0);
    }

    // A mapping's choice for values not in their lists: a stored mapping keeps the one made in
    // the window; a mapping object without one has made none (the command line then asks for
    // one), and an unknown one is refused.
    void theMissingChoiceOfAMapping_data() {
        // missing holds the JSON value put under "missing", and it is left out when it is
        // Undefined. read is the expected choice as int.
        QTest::addColumn<QJsonValue>("missing");
        QTest::addColumn<int>("read"); // -1: refused
        QTest::newRow("add") << QJsonValue(QStringLiteral("add"))
                             << int(ImportMapping::Missing::AddEntries);
        QTest::newRow("n/a") << QJsonValue(QStringLiteral("n/a"))
                             << int(ImportMapping::Missing::StoreNA);
        QTest::newRow("none") << QJsonValue(QJsonValue::Undefined)
                              << int(ImportMapping::Missing::Undecided);
        QTest::newRow("unknown") << QJsonValue(QStringLiteral("guess")) << -1;
    }
    void theMissingChoiceOfAMapping() {
        QFETCH(QJsonValue, missing);
        QFETCH(int, read);
        // A minimal mapping object with one column.
        QJsonObject object{{QStringLiteral("columns"), QJsonArray{QStringLiteral("Card_Name")}}};
        if (!missing.isUndefined())
            object.insert(QStringLiteral("missing"), missing);
        // An unknown choice makes fromJson throw, and the test ends there.
        if (read < 0) {
            QVERIFY_THROWS_EXCEPTION(AppError, ImportMapping::fromJson(object));
            return;
        }
        const ImportMapping mapping = ImportMapping::fromJson(object);
        QCOMPARE(int(mapping.missing), read);
        TestCollection collection;
        ImportMappingStore store(collection.dir().path());
        // Saved under its header list and found again, the mapping must keep its choice.
        store.save({QStringLiteral("Name")}, mapping);
        QCOMPARE(int(store.find({QStringLiteral("Name")})->missing), read);
    }

    // The store keys mappings by the exact header list.
    void aMappingIsOfferedAgainForTheSameHeader() {
        TestCollection collection;
        ImportMappingStore store(collection.dir().path());
        const QStringList headers{QStringLiteral("Name"), QStringLiteral("Condition")};
        QVERIFY(!store.find(headers));
        ImportMapping mapping = ImportMapping::guessed(headers);
        mapping.fieldForColumn[1] = QStringLiteral("Notes");
        mapping.existing = ImportMapping::Existing::Update;
        mapping.missing = ImportMapping::Missing::AddEntries;
        store.save(headers, mapping);
        // A new store on the same folder finds the mapping, so it is not held only by the first
        // store object.
        const std::optional<ImportMapping> found =
            ImportMappingStore(collection.dir().path()).find(headers);
        QVERIFY(found);
        // Comparing the JSON checks the columns and both choices together.
        QCOMPARE(found->toJson(), mapping.toJson());
        // A header list of Name alone is another key and finds nothing.
        QVERIFY(!store.find({QStringLiteral("Name")}));
        // fromJson refuses a column mapped to a field key that does not exist.
        QVERIFY_THROWS_EXCEPTION(AppError, ImportMapping::fromJson(QJsonObject{
                                               {QStringLiteral("columns"),
                                                QJsonArray{QStringLiteral("No_Such_Field")}}}));
    }
};

// Runs the import tests with a core application and no widgets.
QTEST_GUILESS_MAIN(CsvImportTest)
#include "tst_csv_import.moc"
