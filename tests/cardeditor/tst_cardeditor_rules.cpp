// The editor's plain rules: entry filters and display formats, the sliding panel's movement,
// and the table of drop-down lists with what fills them.
#include "cardeditor/ComboEntries.h"
#include "cardeditor/EntryFilter.h"
#include "cardeditor/PanelSlide.h"
#include "data/ComboCatalogue.h"
#include "data/LookupCatalogue.h"
#include "support/TestCollection.h"

#include <QTest>

using Kind = EntryFilter::Kind;
// Lets Kind serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(EntryFilter::Kind)

class CardEditorRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void filter_data();
    void filter();
    void editFiltersOnlyWhatWasInserted_data();
    void editFiltersOnlyWhatWasInserted();
    void display_data();
    void display();
    void moneyInTheCollectionsCurrency_data();
    void moneyInTheCollectionsCurrency();
    void panelRisesInTenStepsAndLowersWhenStill();
    void panelHeldByMovementAndByKeyboard();
    void everyListHasItsTable();
    void codesForTable_data();
    void codesForTable();
    void entriesStartWithNotApplicable();
};

// Count keeps digits only, up to maxLength: in "1a-,.2" the letter, the minus, the comma and the
// period all go, leaving "12". Money keeps digits and the first period and drops symbols, commas,
// spaces, letters and any later period, so "1.2.3" gives "1.23". Its cut at 7 turns "12345678"
// into "1234567". Text drops only double quotes, and with maxLength 0 it is not cut.
void CardEditorRulesTest::filter_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("expected");
    QTest::newRow("count digits") << "123" << Kind::Count << 3 << "123";
    QTest::newRow("count fourth digit") << "1234" << Kind::Count << 3 << "123";
    QTest::newRow("count letters minus comma period") << "1a-,.2" << Kind::Count << 3 << "12";
    QTest::newRow("span two digits") << "987" << Kind::Count << 2 << "98";
    QTest::newRow("money period") << "12.50" << Kind::Money << 7 << "12.50";
    QTest::newRow("money second period") << "1.2.3" << Kind::Money << 7 << "1.23";
    QTest::newRow("money pasted format") << "$1,234.50" << Kind::Money << 7 << "1234.50";
    QTest::newRow("money pasted, symbol after")
        << "1,234.50 \u20ac" << Kind::Money << 7 << "1234.50";
    QTest::newRow("money pasted, letters before")
        << "CHF 1,234.50" << Kind::Money << 7 << "1234.50";
    QTest::newRow("money eighth character") << "12345678" << Kind::Money << 7 << "1234567";
    QTest::newRow("text quote") << "The \"Great\" One's" << Kind::Text << 0 << "The Great One's";
    QTest::newRow("text keeps the rest") << "Élan; 100%" << Kind::Text << 0 << "Élan; 100%";
}

void CardEditorRulesTest::filter() {
    QFETCH(QString, input);
    QFETCH(Kind, kind);
    QFETCH(int, maxLength);
    QFETCH(QString, expected);
    QCOMPARE(EntryFilter::filter(input, kind, maxLength), expected);
}

// Counts get thousands separators. Money gets a dollar sign and two decimals, and negative money
// goes in parentheses. A negative count keeps its plain form. Any value the format would change
// comes back as stored. For example, 123456789012345678 lies beyond 2^53 ≈ 9.0e15, where a double
// can no longer hold every integer, so formatting it would alter its digits.
void CardEditorRulesTest::display_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("expected");
    QTest::newRow("count") << "1234" << Kind::Count << "1,234";
    QTest::newRow("small count") << "7" << Kind::Count << "7";
    QTest::newRow("money") << "1234.5" << Kind::Money << "$1,234.50";
    QTest::newRow("money zero") << "0" << Kind::Money << "$0.00";
    QTest::newRow("money period only") << "." << Kind::Money << ".";
    QTest::newRow("negative money") << "-3.1" << Kind::Money << "($3.10)";
    QTest::newRow("empty stays empty") << "" << Kind::Money << "";
    QTest::newRow("negative count") << "-3" << Kind::Count << "-3";
    // Values the format would change show as they are stored.
    QTest::newRow("count with a fraction") << "1.5" << Kind::Count << "1.5";
    QTest::newRow("money of three decimals") << "0.125" << Kind::Money << "0.125";
    QTest::newRow("count beyond exact doubles")
        << "123456789012345678" << Kind::Count << "123456789012345678";
    QTest::newRow("text in a count") << "abc" << Kind::Count << "abc";
}

// Only the inserted characters are filtered, so a stored quote or minus sign survives further
// typing. A stored value longer than maxLength may shrink but not grow: "1234" to "12345" is
// refused, leaving the cursor at 4. In the paste row, "1299" and "1$3,49" share the prefix "1" and
// the suffix "9". The inserted "$3,4" filters to "34", which gives "1349" with the cursor at 1 + 2
// = 3.
void CardEditorRulesTest::editFiltersOnlyWhatWasInserted_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursor"); // at the end of what was inserted, as after a key or paste
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("cursorAfter");
    QTest::newRow("typed digit") << "12"
                                 << "123" << 3 << Kind::Count << 3 << "123" << 3;
    QTest::newRow("typed letter") << "12"
                                  << "12a" << 3 << Kind::Count << 3 << "12" << 2;
    QTest::newRow("fourth digit") << "123"
                                  << "1234" << 4 << Kind::Count << 3 << "123" << 3;
    QTest::newRow("stored quote kept")
        << "The \"Bold\""
        << "The \"Bold\"!" << 11 << Kind::Text << 0 << "The \"Bold\"!" << 11;
    QTest::newRow("typed quote refused") << "Name"
                                         << "Na\"me" << 3 << Kind::Text << 0 << "Name" << 2;
    QTest::newRow("stored sign kept") << "-3"
                                      << "-35" << 3 << Kind::Count << 3 << "-35" << 3;
    QTest::newRow("long stored value, delete") << "1234"
                                               << "124" << 2 << Kind::Count << 3 << "124" << 2;
    QTest::newRow("long stored value, no room") << "1234"
                                                << "12345" << 5 << Kind::Count << 3 << "1234" << 4;
    QTest::newRow("second period") << "1.5"
                                   << "1.5." << 4 << Kind::Money << 7 << "1.5" << 3;
    QTest::newRow("paste into selection") << "1299"
                                          << "1$3,49" << 5 << Kind::Money << 7 << "1349" << 3;
    QTest::newRow("typed over a selection") << "12.50"
                                            << "9" << 1 << Kind::Money << 7 << "9" << 1;
}

// The cursor goes in by pointer and comes back moved to the end of what was kept of the insertion.
void CardEditorRulesTest::editFiltersOnlyWhatWasInserted() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(int, cursor);
    QFETCH(Kind, kind);
    QFETCH(int, maxLength);
    QFETCH(QString, expected);
    QFETCH(int, cursorAfter);
    QCOMPARE(EntryFilter::filterEdit(before, after, kind, maxLength, &cursor), expected);
    QCOMPARE(cursor, cursorAfter);
}

// Uses the overload without a currency, which shows dollars, as the expected texts show.
void CardEditorRulesTest::display() {
    QFETCH(QString, value);
    QFETCH(Kind, kind);
    QFETCH(QString, expected);
    QCOMPARE(EntryFilter::display(value, kind), expected);
}

// A money field shows its value in the collection's currency while it has no focus, and that
// text, copied and pasted into a money field, gives the value back.
void CardEditorRulesTest::moneyInTheCollectionsCurrency_data() {
    // Each row sets the symbol, whether it follows the number, and whether a space separates them.
    // For example, kr placed after with no space shows 1000000 as "1,000,000.00kr". A negative
    // value keeps the symbol inside the parentheses, and three decimals stay as stored, with no
    // symbol.
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<bool>("after");
    QTest::addColumn<bool>("spaced");
    QTest::addColumn<QString>("shown");
    QTest::newRow("default") << "1234.5"
                             << "$" << false << false << "$1,234.50";
    QTest::newRow("after, spaced") << "1234.5"
                                   << "\u20ac" << true << true << "1,234.50 \u20ac";
    QTest::newRow("letters before, spaced") << "0.5"
                                            << "CHF" << false << true << "CHF 0.50";
    QTest::newRow("after, close") << "1000000"
                                  << "kr" << true << false << "1,000,000.00kr";
    QTest::newRow("negative in parentheses") << "-3.1"
                                             << "\u20ac" << true << true << "(3.10 \u20ac)";
    QTest::newRow("three decimals stay as stored") << "0.125"
                                                   << "\u20ac" << true << true << "0.125";
}

// The symbol must first pass Currency::problem with no complaint. The shown text is then fed back
// through the money filter: "CHF 0.50" loses the letters and the space and gives 0.50, which
// equals the value 0.5.
void CardEditorRulesTest::moneyInTheCollectionsCurrency() {
    QFETCH(QString, value);
    QFETCH(QString, symbol);
    QFETCH(bool, after);
    QFETCH(bool, spaced);
    QFETCH(QString, shown);
    QVERIFY(Currency::problem(symbol).isEmpty());
    const Currency currency(symbol, after, spaced);
    QCOMPARE(EntryFilter::display(value, Kind::Money, currency), shown);
    if (value.toDouble() >= 0) // the filter takes no sign: a negative value is never typed
        QCOMPARE(EntryFilter::filter(shown, Kind::Money).toDouble(), value.toDouble());
}

// The panel starts at 8630 and a movement starts the rise timer. While up, the check runs every
// 1000 and the panel stays while the mouse moved since the last check. A still check starts the
// descent by 40 and shortens the interval to 20. It then takes (8630 − 8270) / 40 = 9 more ticks
// down, after which no timer runs.
void CardEditorRulesTest::panelRisesInTenStepsAndLowersWhenStill() {
    PanelSlide slide;
    QCOMPARE(slide.top(), 8630);
    slide.mouseMoved(100);
    QCOMPARE(slide.running(), PanelSlide::Timer::Rise);
    int ticks = 0;
    while (slide.running() == PanelSlide::Timer::Rise) {
        slide.riseTick();
        ++ticks;
    }
    QCOMPARE(slide.top(), 8230);
    QCOMPARE(ticks, 11); // ten steps of 40, then the tick that finds it up
    QVERIFY(slide.raised());
    QCOMPARE(slide.checkInterval(), 1000);
    slide.checkTick(); // the mouse moved since the last check: stays up
    QCOMPARE(slide.top(), 8230);
    slide.checkTick(); // still for a second: starts down
    QCOMPARE(slide.top(), 8270);
    QCOMPARE(slide.checkInterval(), 20);
    while (slide.running() == PanelSlide::Timer::Check)
        slide.checkTick();
    QCOMPARE(slide.top(), 8630);
    QVERIFY(!slide.raised());
    QCOMPARE(slide.running(), PanelSlide::Timer::None);
}

// raiseNow reaches 8230 at once, without rise ticks. During the descent a movement keeps the check
// timer: the next tick holds 8270 and the one after resumes to 8310. putDown returns to 8630
// directly.
void CardEditorRulesTest::panelHeldByMovementAndByKeyboard() {
    PanelSlide slide;
    slide.raiseNow();
    QCOMPARE(slide.top(), 8230);
    slide.checkTick(true);
    slide.checkTick(true);
    QCOMPARE(slide.top(), 8230); // focus on OK or Cancel keeps it up
    slide.checkTick();
    QCOMPARE(slide.top(), 8270);
    // A movement while it slides down only holds it: it does not rise again.
    slide.mouseMoved(55);
    QCOMPARE(slide.running(), PanelSlide::Timer::Check);
    slide.checkTick();
    QCOMPARE(slide.top(), 8270);
    slide.checkTick();
    QCOMPARE(slide.top(), 8310);
    slide.putDown();
    QCOMPARE(slide.top(), 8630);
}

// The 17 lists use the codes 1 to 17 with no gaps, and codes 0 and 18 find nothing. Each list
// reads Card_Set or the same table and column as some lookup list. The ship loader fills codes 13
// to 17.
void CardEditorRulesTest::everyListHasItsTable() {
    QCOMPARE(ComboCatalogue::all().size(), 17);
    for (int code = 1; code <= 17; ++code) {
        const ComboList* list = ComboCatalogue::byCode(code);
        QVERIFY(list);
        QCOMPARE(list->code, code);
        const bool lookupTable =
            list->table == QLatin1String("Card_Set") ||
            std::any_of(LookupCatalogue::all().begin(), LookupCatalogue::all().end(),
                        [&](const LookupList& l) {
                            return l.table == list->table && l.column == list->column;
                        });
        QVERIFY2(lookupTable, qPrintable(list->name));
    }
    QVERIFY(!ComboCatalogue::byCode(0));
    QVERIFY(!ComboCatalogue::byCode(18));
    QCOMPARE(ComboCatalogue::codesForLoader(QStringLiteral("LoadShipCombo")),
             (QList<int>{13, 14, 15, 16, 17}));
}

// A table shared by several lists gives all their codes in ascending order, and a table no list
// reads gives none. The "ci_type" row expects code 3, so the table name matches regardless of
// case.
void CardEditorRulesTest::codesForTable_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QList<int>>("codes");
    QTest::newRow("sets") << "Card_Set" << QList<int>{1};
    QTest::newRow("affiliations") << "CI_Affiliations" << QList<int>{7, 10, 15};
    QTest::newRow("border types") << "Card_Border_Type" << QList<int>{2};
    QTest::newRow("card types") << "ci_type" << QList<int>{3};
    QTest::newRow("command") << "CI_Command_Ability_Icon" << QList<int>{11, 16};
    QTest::newRow("mission icons") << "CI_Mission_Icon" << QList<int>{6};
    QTest::newRow("classification") << "CI_Pers_Classification" << QList<int>{8};
    QTest::newRow("rarity") << "CI_Rarity" << QList<int>{4};
    QTest::newRow("ship class") << "CI_Ship_Classification" << QList<int>{13};
    QTest::newRow("equipment") << "CI_Ship_Equipment" << QList<int>{17};
    QTest::newRow("skills") << "CI_Skills" << QList<int>{12};
    QTest::newRow("icons") << "CI_Special_Icons" << QList<int>{5};
    QTest::newRow("uniqueness") << "CI_Uniqueness" << QList<int>{9, 14};
    QTest::newRow("unknown") << "Prog_Options" << QList<int>{};
}

void CardEditorRulesTest::codesForTable() {
    QFETCH(QString, table);
    QFETCH(QList<int>, codes);
    QCOMPARE(ComboCatalogue::codesForTable(table), codes);
}

// Entries come back with N/A first and the rest sorted without regard to case: astronomy, Beta,
// Zoology, whereas plain character order would put astronomy last. An emptied type table gives no
// entries at all, while an emptied affiliation table still gives N/A, so whether N/A is added
// depends on the list.
void CardEditorRulesTest::entriesStartWithNotApplicable() {
    TestCollection collection;
    Database& db = collection.db();
    db.exec(QStringLiteral("DELETE FROM CI_Skills"));
    db.exec(QStringLiteral("INSERT INTO CI_Skills VALUES ('Zoology'), ('astronomy'), ('Beta')"));
    QCOMPARE(ComboEntries::read(db, *ComboCatalogue::byCode(12)),
             (QStringList{QStringLiteral("N/A"), QStringLiteral("astronomy"),
                          QStringLiteral("Beta"), QStringLiteral("Zoology")}));
    db.exec(QStringLiteral("DELETE FROM CI_Type"));
    QCOMPARE(ComboEntries::read(db, *ComboCatalogue::byCode(3)), QStringList());
    db.exec(QStringLiteral("DELETE FROM CI_Affiliations"));
    QCOMPARE(ComboEntries::read(db, *ComboCatalogue::byCode(7)),
             QStringList{QStringLiteral("N/A")});
}

// Needs no widgets, so only a core application is created.
QTEST_GUILESS_MAIN(CardEditorRulesTest)
#include "tst_cardeditor_rules.moc"
