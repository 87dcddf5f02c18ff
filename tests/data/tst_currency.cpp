// The collector's currency: money shown with the chosen symbol in its place (the digits as
// always), the report format that says the same, which symbols are refused, and the choice as
// stored in Prog_Options (the default when it is missing or unusable).
#include "data/AppError.h"
#include "data/Currency.h"
#include "data/Database.h"
#include "reports/NumberFormat.h"
#include "support/TestCollection.h"

#include <QTest>

class CurrencyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives a symbol, whether it follows the amount, whether a blank separates them, an
    // amount in cents and the exact text expected. For example, 123450 cents is 1,234.50: grouped
    // by commas in threes, with two decimals, whatever the symbol.
    void money_data() {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<bool>("after");
        QTest::addColumn<bool>("spaced");
        QTest::addColumn<qint64>("cents");
        QTest::addColumn<QString>("text");
        QTest::newRow("default") << "$" << false << false << qint64(123450) << "$1,234.50";
        QTest::newRow("after, spaced")
            << "\u20ac" << true << true << qint64(123450) << "1,234.50 \u20ac";
        QTest::newRow("before, spaced")
            << "CHF" << false << true << qint64(123450) << "CHF 1,234.50";
        QTest::newRow("after, close") << "kr" << true << false << qint64(5) << "0.05kr";
        // The pattern uses # as a digit place, so this row checks that the symbol is quoted in the
        // pattern and printed literally rather than read as a digit.
        QTest::newRow("a pattern mark as symbol") << "#" << true << false << qint64(150) << "1.50#";
        // The minus sign leads the whole text: before the symbol when the symbol comes first,
        // before the digits when the symbol follows.
        QTest::newRow("negative before") << "$" << false << false << qint64(-500) << "-$5.00";
        QTest::newRow("negative after")
            << "\u20ac" << true << true << qint64(-500) << "-5.00 \u20ac";
        QTest::newRow("zero") << "\u00a3" << false << false << qint64(0) << "\u00a30.00";
        QTest::newRow("millions") << "\u00a3" << true << true << qint64(123456789012)
                                  << "1,234,567,890.12 \u00a3";
        // 1e15 cents converts exactly to a qint64 and reads 10,000,000,000,000.00, fourteen
        // integer digits grouped in threes.
        QTest::newRow("largest a report adds")
            << "$" << false << false << qint64(1e15) << "$10,000,000,000,000.00";
        // The minimum qint64 has no positive counterpart, so neither formatter can get its digits
        // by simply negating it: -9223372036854775808 cents must read -92,233,720,368,547,758.08.
        QTest::newRow("most negative")
            << "$" << false << false << std::numeric_limits<qint64>::min()
            << "-$92,233,720,368,547,758.08";
    }
    void money() {
        QFETCH(QString, symbol);
        QFETCH(bool, after);
        QFETCH(bool, spaced);
        QFETCH(qint64, cents);
        QFETCH(QString, text);
        const Currency currency(symbol, after, spaced);
        // formatCents places the symbol, and the blank when spaced, on the side chosen in the
        // constructor, around the grouped amount.
        QCOMPARE(currency.formatCents(cents), text);
        // The reports format the same amount through their own pattern: both must agree.
        const NumberFormat format(currency.pattern());
        // pattern() must give a format that NumberFormat accepts, with exactly two decimals, and
        // formatScaled reads the integer as hundredths so both paths print the same text.
        QVERIFY(format.isValid());
        QCOMPARE(format.decimals(), 2);
        QCOMPARE(format.formatScaled(cents), text);
    }

    void theDefaultIsTodaysDollar() {
        // A default-constructed Currency puts the dollar sign before the amount with no blank, and
        // its pattern quotes the symbol ahead of #,##0.00.
        const Currency currency;
        QCOMPARE(currency.formatCents(123450), QStringLiteral("$1,234.50"));
        QCOMPARE(currency.pattern(), QStringLiteral("\"$\"#,##0.00"));
    }

    // problem returns an empty string for a usable symbol and a description otherwise. The rows
    // set the length limit between four characters ("US $") and five ("EUROS"). A character
    // outside the basic plane is accepted although it takes two UTF-16 units. Blanks are allowed
    // only inside the symbol, and control characters, quotes, semicolons, digits, periods, commas,
    // minus signs and parentheses are refused.
    void symbols_data() {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<bool>("usable");
        QTest::newRow("dollar") << "$" << true;
        QTest::newRow("euro") << "\u20ac" << true;
        QTest::newRow("letters") << "CHF" << true;
        QTest::newRow("four, with a blank inside") << "US $" << true;
        QTest::newRow("outside the basic plane") << QString::fromUcs4(U"\U0001F4B0") << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("too long") << "EUROS" << false;
        QTest::newRow("blank before") << " kr" << false;
        QTest::newRow("blank after") << "kr " << false;
        QTest::newRow("tab") << "k\tr" << false;
        QTest::newRow("line break") << "k\nr" << false;
        QTest::newRow("quote breaks the format") << "\"" << false;
        QTest::newRow("semicolon breaks the format") << "a;b" << false;
        QTest::newRow("digit") << "R1" << false;
        QTest::newRow("period") << "kr." << false;
        QTest::newRow("comma") << "," << false;
        QTest::newRow("minus") << "-" << false;
        QTest::newRow("parenthesis") << "(S)" << false;
    }
    void symbols() {
        QFETCH(QString, symbol);
        QFETCH(bool, usable);
        QCOMPARE(Currency::problem(symbol).isEmpty(), usable);
    }

    // A "-" cell inserts no row. Missing pieces fall back separately: no symbol gives $, and no
    // place gives before, unspaced. The place is read ignoring case and surrounding blanks, so "
    // after " means after, unspaced, and an unknown place keeps the symbol at the default place.
    // An unusable symbol discards the whole choice, stored place included, so "" with After still
    // shows $1,234.50.
    void storedChoice_data() {
        QTest::addColumn<QString>("symbol"); // "-": no row
        QTest::addColumn<QString>("place");  // "-": no row
        QTest::addColumn<QString>("shown");
        QTest::newRow("no rows") << "-"
                                 << "-"
                                 << "$1,234.50";
        QTest::newRow("symbol only") << "\u20ac"
                                     << "-"
                                     << "\u20ac1,234.50";
        QTest::newRow("place only") << "-"
                                    << "AfterSpaced"
                                    << "$1,234.50";
        QTest::newRow("after, spaced") << "\u20ac"
                                       << "AfterSpaced"
                                       << "1,234.50 \u20ac";
        QTest::newRow("place in other letters") << "kr"
                                                << " after "
                                                << "1,234.50kr";
        QTest::newRow("unknown place") << "kr"
                                       << "Left"
                                       << "kr1,234.50";
        QTest::newRow("empty symbol") << ""
                                      << "After"
                                      << "$1,234.50";
        QTest::newRow("quote") << "\""
                               << "After"
                               << "$1,234.50";
        QTest::newRow("too long") << "DOLLARS"
                                  << "After"
                                  << "$1,234.50";
        QTest::newRow("control character") << "\u0007"
                                           << "Before"
                                           << "$1,234.50";
    }
    void storedChoice() {
        QFETCH(QString, symbol);
        QFETCH(QString, place);
        QFETCH(QString, shown);
        TestCollection collection;
        Database& db = collection.db();
        // put writes one Prog_Options row per option and skips the "-" cells, leaving that option
        // absent.
        const auto put = [&](const QString& option, const QString& setting) {
            if (setting != QLatin1String("-"))
                db.exec(QStringLiteral("INSERT INTO Prog_Options (Option, Setting) VALUES (?, ?)"),
                        {option, setting});
        };
        put(Currency::symbolOption(), symbol);
        put(Currency::placeOption(), place);
        // stored reads both options from the database and builds the Currency that must format
        // 123450 cents as the row expects.
        QCOMPARE(Currency::stored(db).formatCents(123450), shown);
    }

    void storedChoiceWithoutOptionsTable() {
        // ruviziz-tool may open a collection that the program has not yet given the table.
        TestCollection collection;
        // With Prog_Options gone, stored must still return the default Currency rather than throw.
        collection.db().exec(QStringLiteral("DROP TABLE Prog_Options"));
        QCOMPARE(Currency::stored(collection.db()), Currency());
    }

    void storingRoundTripsEveryPlace() {
        TestCollection collection;
        Database& db = collection.db();
        // All four combinations of after and spaced are stored in turn into the same database, and
        // each must read back equal to what was just stored.
        for (const bool after : {true, false}) {
            for (const bool spaced : {true, false}) {
                const Currency chosen(QStringLiteral("\u20ac"), after, spaced);
                Currency::store(db, chosen);
                QCOMPARE(Currency::stored(db), chosen);
            }
        }
        // Stored again, not added again.
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Prog_Options WHERE Option IN "
                                          "(?, ?)"),
                           {Currency::symbolOption(), Currency::placeOption()})
                     .toInt(),
                 2);
    }

    void anUnusableSymbolIsRefusedAndNothingStored() {
        TestCollection collection;
        Database& db = collection.db();
        const Currency pound(QStringLiteral("\u00a3"), true, true);
        Currency::store(db, pound);
        // Two quotes make an unusable symbol, so store throws AppError before writing anything,
        // and the pound stored just before, after the amount with a blank, is still what stored
        // returns.
        QVERIFY_THROWS_EXCEPTION(
            AppError, Currency::store(db, Currency(QStringLiteral("\"\""), false, false)));
        QCOMPARE(Currency::stored(db), pound);
    }
};

QTEST_MAIN(CurrencyTest)
#include "tst_currency.moc"
