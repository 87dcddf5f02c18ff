// Rules of the card list that need no window: sort orders, stored sort choice, columns and when
// they are rebuilt, the layout and width tables, and deleting a card.
#include "cardlist/CardDeletion.h"
#include "cardlist/CardListLoader.h"
#include "cardlist/CardListModel.h"
#include "cardlist/CardSearchText.h"
#include "cardlist/FieldDefinitions.h"
#include "cardlist/GridFieldCatalogue.h"
#include "cardlist/GridLayoutList.h"
#include "cardlist/GridSetupStore.h"
#include "cardlist/SortOrder.h"
#include "data/AppError.h"
#include "data/Database.h"
#include "support/CardFixture.h"
#include "support/TestCollection.h"

#include <QTest>

namespace {
// Checks the card list's rules without any window, each test on a fresh TestCollection whose cards
// init clears. The areas are sort orders with their queries and plans, the stored sort setting,
// cell text, folding and matching find text, refreshing one stored card, the column catalogue and
// when columns are kept, editing and storing layouts, the width table, and deleting cards. Most
// tests add fixture cards, load them through CardListLoader with chosen columns, and read the
// result either from CardListData directly or through a CardListModel filled with setContent. The
// helpers namesInOrder and keys reduce a load, or a column list, to plain strings for comparison.
QStringList namesInOrder(Database& db, int sortIndex) {
    const CardListData data =
        CardListLoader::load(db, sortIndex, {GridFieldCatalogue::nameColumn()});
    QStringList names;
    // The data's rows count from 0.
    for (int row = 0; row < data.rowCount(); ++row)
        names << data.cardName(row);
    return names;
}

QStringList keys(const QList<GridColumn>& columns) {
    QStringList result;
    for (const GridColumn& column : columns)
        result << column.key;
    return result;
}

// Eleven column widths passed to columnsFor; the layout test shows the name column taking 220 and
// the notes column taking 260.
const GridFieldCatalogue::Widths widths{220, 90, 80, 130, 100, 80, 60, 70, 60, 260, 130};
} // namespace

class CardListRulesTest : public QObject {
    Q_OBJECT
private:
    // Owns the collection for one test; cleanup resets it.
    std::unique_ptr<TestCollection> m_collection;

    Database& db() { return m_collection->db(); }

private Q_SLOTS:
    void init() {
        m_collection = std::make_unique<TestCollection>();
        CardFixture::clearCards(db());
    }
    void cleanup() { m_collection.reset(); }

    void eachOrderListsTheCardsInItsOwnSequence_data() {
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("expected");
        // The reserved row is left out of the name order only.
        QTest::newRow("0 name") << 0 << QStringList{"alpha", "Beta", "Delta", "Gamma", "Zeta"};
        // Type order groups Event, then Personnel, then Ship, by name within each type; the
        // reserved row's leading # sorts before Gamma.
        QTest::newRow("1 type") << 1 << QStringList{"#%&vAdUda", "Gamma", "Beta",
                                                    "Delta",     "Zeta",  "alpha"};
        // Sets->Name: Set A's Delta, Gamma and Zeta by name, then Set B's reserved row, alpha and
        // Beta.
        QTest::newRow("2 sets->name")
            << 2 << QStringList{"Delta", "Gamma", "Zeta", "#%&vAdUda", "alpha", "Beta"};
        // Sets->Type: within Set A, Gamma (Event) comes before Delta and Zeta (Personnel); within
        // Set B, the reserved row (Event) comes before Beta (Personnel) and alpha (Ship).
        QTest::newRow("3 sets->type")
            << 3 << QStringList{"Gamma", "Delta", "Zeta", "#%&vAdUda", "Beta", "alpha"};
        // Type->Sets: Event in Set A (Gamma), then in Set B (the reserved row); then Personnel in
        // Set A (Delta, Zeta) and Set B (Beta); then Ship (alpha).
        QTest::newRow("4 type->sets")
            << 4 << QStringList{"Gamma", "#%&vAdUda", "Delta", "Zeta", "Beta", "alpha"};
        // An index past the last order loads as the name order, leaving the reserved row out as
        // that order does.
        QTest::newRow("out of range is the name order")
            << 9 << QStringList{"alpha", "Beta", "Delta", "Gamma", "Zeta"};
    }
    void eachOrderListsTheCardsInItsOwnSequence() {
        QFETCH(int, order);
        QFETCH(QStringList, expected);
        const QList<CardFixture::Card> cards{
            {"#%&vAdUda", "Event", "Set B", "N/A"}, {"Zeta", "Personnel", "Set A", "Blue"},
            {"alpha", "Ship", "Set B", "Red"},      {"Beta", "Personnel", "Set B", "Amber"},
            {"Gamma", "Event", "Set A", "N/A"},     {"Delta", "Personnel", "Set A", "Amber"}};
        CardFixture::addAll(db(), cards);
        QCOMPARE(namesInOrder(db(), order), expected);
        // The loader's count agrees with its rows, so the reserved row is counted exactly where it
        // is listed.
        QCOMPARE(CardListLoader::count(db(), order), expected.size());
    }

    // The list reads the table in its own sequence and puts each card in its place by its
    // number; cards numbered far apart or below zero are read in the order's sequence instead.
    // Either way the list is the order's query, row for row, the totals counted once.
    void scatteredCardNumbersStillListInOrder_data() {
        // SQL run after the cards are added to move one card's rowid; an empty string runs
        // nothing.
        QTest::addColumn<QString>("renumber");
        QTest::newRow("numbered one by one") << QString();
        QTest::newRow("one far away") << "UPDATE Card_Info SET rowid = 1000000000 WHERE "
                                         "Card_Name = 'Beta'";
        QTest::newRow("one below zero") << "UPDATE Card_Info SET rowid = -5 WHERE Card_Name = "
                                           "'Delta'";
    }
    void scatteredCardNumbersStillListInOrder() {
        QFETCH(QString, renumber);
        QList<CardFixture::Card> cards{{"#%&vAdUda", "Event", "Set B", "N/A"},
                                       {"Beta", "Personnel", "Set B", "Amber", {}, 2.5},
                                       {"Delta", "Personnel", "Set A", "Amber", {}, 1.25}};
        // The names run from Card 39 down to Card 0 in insertion order, so rowid order is the
        // reverse of name order; every third card, starting with the first, is an Event and the
        // rest are Ships.
        for (int i = 0; i < 40; ++i)
            cards.append(
                CardFixture::Card{QStringLiteral("Card %1").arg(39 - i),
                                  i % 3 ? QStringLiteral("Ship") : QStringLiteral("Event")});
        CardFixture::addAll(db(), cards);
        if (!renumber.isEmpty())
            db().exec(renumber);
        for (int order = 0; order < SortOrder::count; ++order) {
            // The expected names come from the order's own SQL with only Card_Name and are
            // compared row for row with what the loader builds.
            const QStringList expected =
                db().texts(SortOrder::query(order, {QStringLiteral("Card_Name")}));
            QCOMPARE(namesInOrder(db(), order), expected);
            const CardListData data =
                CardListLoader::load(db(), order, {GridFieldCatalogue::nameColumn()});
            // For the cents check that follows: 40 × 150 + 250 + 125 = 6375, and 6525 adds the
            // reserved row's 150 in the orders that list it.
            QCOMPARE(data.totals().cards, expected.size());
            // 40 cards at 1.50, Beta and Delta, and the reserved row outside the name order.
            QCOMPARE(data.totals().cents, order == 0 ? 6375 : 6525);
        }
    }

    // Every order is read through an index: a sort of 100,000 rows in a temporary tree is what
    // made large lists slow. Checked on the very query the list runs, with the shown columns.
    void everyOrderIsReadThroughItsIndex_data() {
        QTest::addColumn<int>("order");
        // One data row per order, named after its entry.
        for (int order = 0; order < SortOrder::entries().size(); ++order)
            QTest::newRow(qPrintable(SortOrder::entries().at(order))) << order;
    }
    void everyOrderIsReadThroughItsIndex() {
        QFETCH(int, order);
        QList<CardFixture::Card> cards;
        // 200 cards and ANALYZE give the planner enough rows and statistics to choose the way it
        // would for a large collection.
        for (int i = 0; i < 200; ++i)
            cards.append(
                CardFixture::Card{QStringLiteral("Card %1").arg(i), QStringLiteral("Event")});
        CardFixture::addAll(db(), cards);
        db().exec(QStringLiteral("ANALYZE"));
        // Card_Name, Card_Type, Owned_CardSet_1 and Notes, so the plan is for a query the list
        // could really run.
        const QStringList columns{QStringLiteral("Card_Name"), QStringLiteral("Card_Type"),
                                  QStringLiteral("Owned_CardSet_1"), QStringLiteral("Notes")};
        QString plan;
        // The detail text of each EXPLAIN QUERY PLAN row is its last column; the lines are joined
        // for the checks and for the failure message.
        for (const QVariantList& row :
             db().rows(QStringLiteral("EXPLAIN QUERY PLAN ") + SortOrder::query(order, columns)))
            plan += row.last().toString() + QLatin1Char('\n');
        // A TEMP B-TREE step means SQLite sorts the rows itself instead of reading them in index
        // order.
        QVERIFY2(!plan.contains(QLatin1String("TEMP B-TREE")), qPrintable(plan));
        QVERIFY2(plan.contains(QLatin1String("INDEX")), qPrintable(plan));
        // The entries' names and their order are fixed too, since the data rows above are named
        // after them.
        QCOMPARE(SortOrder::entries(),
                 QStringList({"Name Only", "Type Only", "Sets->Name", "Sets->Type", "Type->Sets"}));
    }

    void storedSortingReadsAsAWholeNumberOrFallsBackToName_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("3") << "3" << 3;
        QTest::newRow("4") << "4" << 4;
        // Blanks around the number are ignored.
        QTest::newRow("blank around") << " 2 " << 2;
        // Five entries make 0 to 4 valid, so 5 falls back to the name order.
        QTest::newRow("too large") << "5" << 0;
        QTest::newRow("negative") << "-1" << 0;
        QTest::newRow("not a number") << "Name" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void storedSortingReadsAsAWholeNumberOrFallsBackToName() {
        QFETCH(QString, stored);
        QFETCH(int, expected);
        // The setting is written straight into Prog_Options, bypassing store, to get values that
        // store would never write.
        db().exec(QStringLiteral("UPDATE Prog_Options SET Setting = ? WHERE Option = 'Sorting'"),
                  {stored});
        QCOMPARE(SortOrder::read(db()), expected);
        // store writes the number as plain text, whatever the setting held before.
        SortOrder::store(db(), 2);
        QCOMPARE(
            db().scalar(QStringLiteral("SELECT Setting FROM Prog_Options WHERE Option = 'Sorting'"))
                .toString(),
            QStringLiteral("2"));
    }

    void cellsShowNumbersPlainly() {
        // The sixth fixture field is the card's value; 3.0 must show as 3, with no decimal part.
        CardFixture::add(db(), {"Whole", "Event", "Set A", "N/A", {}, 3.0});
        CardFixture::add(db(), {"Half", "Event", "Set A", "N/A", {}, 2.5});
        CardFixture::add(db(), {"None"});
        // A NULL value shows as empty text, not as 0.
        db().exec(QStringLiteral("UPDATE Card_Info SET Owned_Value_1 = NULL WHERE Card_Name = "
                                 "'None'"));
        const QList<GridColumn> columns =
            GridFieldCatalogue::columnsFor({"Card Value 1", "Owned 1", "Card Notes"}, widths);
        // Column 0 is the hidden name, then Card Value 1, Owned 1 and Notes; the rows come in name
        // order: Half, None, Whole.
        const CardListData data = CardListLoader::load(db(), 0, columns);
        QCOMPARE(data.rowCount(), 3);
        QCOMPARE(data.text(0, 1), QStringLiteral("2.5")); // Half
        QCOMPARE(data.text(1, 1), QString());             // None
        QCOMPARE(data.text(2, 1), QStringLiteral("3"));   // Whole
        // Whole's Owned 1 reads 1, the count the fixture gave it.
        QCOMPARE(data.text(2, 2), QStringLiteral("1"));
        // findRow matches a whole name whatever its case; a prefix such as Whol finds nothing and
        // gives -1.
        QCOMPARE(data.findRow("wHOLE"), 2);
        QCOMPARE(data.findRow("Whol"), -1);
    }

    // The find box looks in the name, type, rarity, affiliation, every slot's set and the notes,
    // shown or not; every word must be found in one card, case and accents ignored.
    void findTextNarrowsTheRowsInTheirOrder_data() {
        QTest::addColumn<QString>("find");
        QTest::addColumn<QStringList>("expected");
        // All four cards in name order; L'Île Noire falls between Beta and Zeta.
        const QStringList all{"alpha", "Beta", "L'\u00cele Noire", "Zeta"};
        QTest::newRow("nothing typed") << "" << all;
        // Text made only of blanks filters nothing.
        QTest::newRow("only spaces") << "   " << all;
        QTest::newRow("accent and case ignored") << "ile" << QStringList{"L'\u00cele Noire"};
        QTest::newRow("accent typed") << "\u00ceLE NOIRE" << QStringList{"L'\u00cele Noire"};
        // The notes are searched though no column shows them.
        QTest::newRow("notes, not shown") << "river" << QStringList{"Zeta"};
        QTest::newRow("type and affiliation") << "personnel blue" << QStringList{"Zeta"};
        // Delta Cove is alpha's second set slot, set by the update below.
        QTest::newRow("second slot's set") << "Delta Cove" << QStringList{"alpha"};
        QTest::newRow("words anywhere, order kept")
            << "set b" << QStringList{"alpha", "Beta", "Zeta"};
        QTest::newRow("rarity") << "rare" << QStringList{"Beta"};
        // red belongs to alpha and zeta to another card, so no single card holds both words.
        QTest::newRow("words from two cards") << "red zeta" << QStringList{};
        // Fields are not joined, so the name Beta followed by the type Event never forms
        // betaevent.
        QTest::newRow("never across two fields") << "betaevent" << QStringList{};
    }
    void findTextNarrowsTheRowsInTheirOrder() {
        QFETCH(QString, find);
        QFETCH(QStringList, expected);
        CardFixture::add(db(), {"Zeta", "Personnel", "Set B", "Blue", "Found near the river"});
        CardFixture::add(db(), {"alpha", "Ship", "Set B", "Red"});
        CardFixture::Card beta("Beta", "Event", "Set A", "Amber");
        beta.rarity = QStringLiteral("Rare");
        CardFixture::add(db(), beta);
        CardFixture::add(db(), {"L'\u00cele Noire", "Event", "Set A"});
        db().exec(QStringLiteral("UPDATE Card_Info SET Owned_CardSet_2 = 'Delta Cove' WHERE "
                                 "Card_Name = 'alpha'"));
        const QList<GridColumn> columns = GridFieldCatalogue::columnsFor({"Card Name"}, widths);
        CardListModel model;
        // The filter goes on an empty model, before any content.
        model.setFilter(find);
        // The find text was set before the rows came: a reload keeps it.
        model.setContent(columns, CardListLoader::load(db(), 0, columns));
        QStringList shown;
        for (int row = 0; row < model.rowCount(); ++row)
            shown << model.cardName(row);
        QCOMPARE(shown, expected);
        // isFiltered is true only when the text holds something besides blanks.
        QCOMPARE(model.isFiltered(), !find.trimmed().isEmpty());
        // loadedRowCount counts every loaded row, filter or not.
        QCOMPARE(model.loadedRowCount(), 4);
        if (model.isFiltered())
            QVERIFY2(model.summary().startsWith(QStringLiteral("%1 of 4 cards").arg(shown.size())),
                     qPrintable(model.summary()));
        // Row numbers are those of the rows shown.
        if (!shown.isEmpty())
            QCOMPARE(model.rowOf(shown.last()), shown.size() - 1);
    }

    // What people type: typographic apostrophes, quotes and dashes are their plain ones, and
    // punctuation between letters is no part of a word, typed or stored.
    void findFoldsWhatPeopleType_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("found");
        const QString log = QStringLiteral("Captain's Log");
        const QString bird = QStringLiteral("Farfetch\u2019d");
        // The stored apostrophe drops out between letters, so captains is found in Captain's.
        QTest::newRow("apostrophe left out") << log << "captains" << true;
        QTest::newRow("apostrophe typed") << log << "captain's" << true;
        // A typed apostrophe at a word's end still finds Captain's.
        QTest::newRow("apostrophe typed last") << log << "captain'" << true;
        QTest::newRow("typographic typed, plain stored") << log << "CAPTAIN\u2019S LOG" << true;
        QTest::newRow("typographic stored, left out") << bird << "farfetchd" << true;
        QTest::newRow("typographic stored, plain typed") << bird << "farfetch'd" << true;
        QTest::newRow("typographic both") << bird << "Farfetch\u2018d" << true;
        QTest::newRow("prime stored") << "Farfetch\u2032d"
                                      << "farfetch'd" << true;
        // captains matches, but captainslo would run into the next word, Log, so it is not found.
        QTest::newRow("apostrophe stored, none typed, other word") << log << "captainslo" << false;
        // The typed apostrophe drops out too, so captain's finds Captains.
        QTest::newRow("no apostrophe stored, one typed") << "Captains Log"
                                                         << "captain's" << true;
        QTest::newRow("a letter missing") << log << "captans" << false;
        QTest::newRow("accent, case and apostrophe") << "L'\u00cele Noire"
                                                     << "LILE" << true;
        QTest::newRow("en dash stored") << "Delacroix\u2013Sen"
                                        << "delacroix-sen" << true;
        QTest::newRow("hyphen stored, em dash typed") << "Delacroix-Sen"
                                                      << "delacroix\u2014sen" << true;
        QTest::newRow("hyphen left out") << "Delacroix-Sen"
                                         << "delacroixsen" << true;
        QTest::newRow("digits") << "R2-D2"
                                << "r2d2" << true;
        // A dash standing alone between spaces is a word of its own and can be found.
        QTest::newRow("a dash on its own") << "Alpha \u2013 Beta"
                                           << "-" << true;
        // A hyphen between letters is no part of a word, so a lone dash finds nothing in
        // Alpha-Beta.
        QTest::newRow("no dash on its own") << "Alpha-Beta"
                                            << "-" << false;
        QTest::newRow("curly quotes typed plain") << "The \u201cLucky\u201d One"
                                                  << "\"lucky\"" << true;
        QTest::newRow("a quote on its own") << "Say \u201c hi"
                                            << "\"" << true;
        // Punctuation after a word's last letter stays, so nine). is found.
        QTest::newRow("punctuation at a word's end") << "Outpost (Nine)."
                                                     << "nine)." << true;
        QTest::newRow("several marks between letters") << "Rock'n'Roll"
                                                       << "rocknroll" << true;
        // Spaces between words are not dropped, so captainlog is not found.
        QTest::newRow("not across two words") << log << "captainlog" << false;
    }
    void findFoldsWhatPeopleType() {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, found);
        // The stored text is folded once, as the list does for a card's fields, and the typed text
        // is split into words before matching.
        const std::string folded = CardSearchText::fold(stored.toUtf8());
        QCOMPARE(CardSearchText::matches(QByteArrayView(folded.data(), qsizetype(folded.size())),
                                         CardSearchText::words(typed)),
                 found);
    }

    // The list folds its pooled fields (type, rarity, affiliation, sets) as it folds the name
    // and the notes, and a chosen set the same way.
    void theListFindsTypographicTextInEveryField() {
        // The fixture fields are name, type, set, affiliation and notes, so each of these except
        // the type holds a typographic mark.
        CardFixture::add(db(), {"Farfetch\u2019d", "Event", "Kettering\u2019s Drift",
                                "Captain\u2019s Guard", "Bought at the \u201cspring\u201d meet"});
        CardFixture::add(db(), {"Plain", "Event", "Set A", "N/A"});
        const QList<GridColumn> columns = GridFieldCatalogue::columnsFor({"Card Name"}, widths);
        CardListModel model;
        model.setContent(columns, CardListLoader::load(db(), 0, columns));
        for (const char* typed :
             {"farfetch'd", "captains guard", "ketterings", "\"spring\"", "farfetchd event"}) {
            model.setFilter(QString::fromUtf8(typed));
            QCOMPARE(model.rowCount(), 1);
            QCOMPARE(model.cardName(0), QStringLiteral("Farfetch\u2019d"));
        }
        model.setFilter({});
        // The chosen set is typed with a plain apostrophe and still matches the stored curly one.
        model.setSetFilter(QStringLiteral("Kettering's Drift"));
        QCOMPARE(model.rowCount(), 1);
        // A new set filter replaces the old one, so Set A shows only Plain.
        model.setSetFilter(QStringLiteral("Set A"));
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.cardName(0), QStringLiteral("Plain"));
    }

    // The word search looks at sixteen places at a time: a word must be found wherever it stands
    // (at either end, across the sixteen-byte steps, in the last few bytes looked at one by
    // one), and a near miss (first and last letters right, one in between wrong) never counts.
    void aWordIsFoundWhereverItStandsAndANearMissNever() {
        // Word lengths 1, 5, 9, 13, 17 and 21, with letters cycling a to g; text sizes up to 70
        // cover texts shorter than, equal to and several times sixteen bytes.
        for (size_t length = 1; length <= 21; length += 4) {
            std::string word;
            for (size_t i = 0; i < length; ++i)
                word.push_back(char('a' + i % 7));
            for (size_t size = length; size <= 70; ++size) {
                for (size_t at = 0; at + length <= size; ++at) {
                    // Filling the text with a makes every position a candidate start for the word,
                    // which begins with a.
                    std::string text(size, 'a'); // the word's first letter everywhere
                    text.replace(at, length, word);
                    QVERIFY2(
                        CardSearchText::contains(text, word),
                        qPrintable(QStringLiteral("%1 at %2 of %3").arg(length).arg(at).arg(size)));
                    // Lengths below 3 have no letter between the first and the last, so no near
                    // miss can be made.
                    if (length < 3)
                        continue;
                    std::string miss = text;
                    // The middle letter becomes #, keeping the first and last; for length 5 at 0
                    // this is position 2.
                    miss[at + length / 2] = '#';
                    QVERIFY2(
                        !CardSearchText::contains(miss, word),
                        qPrintable(QStringLiteral("%1 at %2 of %3").arg(length).arg(at).arg(size)));
                }
            }
            // A text one letter shorter than the word, and an empty text, never contain it.
            QVERIFY(!CardSearchText::contains(word.substr(1), word));
            QVERIFY(!CardSearchText::contains({}, word));
        }
        // An empty word counts as found.
        QVERIFY(CardSearchText::contains("abc", ""));
        QVERIFY(!CardSearchText::contains("abc", "z"));
    }

    // Each key typed filters from the rows shown when the text only grew, and from every row
    // otherwise: at every step the rows shown are those a fresh list shows for that text.
    void everyFindTextShowsWhatAFreshListShows_data() {
        QTest::addColumn<QStringList>("typed");
        // Each step only adds letters at the end, so each can filter from the rows already shown.
        QTest::newRow("letters added") << QStringList{"e", "ev", "eve", "even", "event"};
        QTest::newRow("a second word") << QStringList{"set", "set ", "set a", "set am"};
        // Each shorter text must bring rows back, down to all rows for the empty text.
        QTest::newRow("letters taken back") << QStringList{"zeta", "zet", "ze", "z", ""};
        QTest::newRow("a word changed") << QStringList{"blue", "red", "red set", "ed set b"};
        // eta holds ta, but beta does not hold zeta, so the last step must look at every row.
        QTest::newRow("typed in front") << QStringList{"ta", "eta", "zeta", "beta"};
        // The same words in another order, then words that shrink and grow again.
        QTest::newRow("words swapped") << QStringList{"set b", "b set", "b se", "b sets"};
    }
    void everyFindTextShowsWhatAFreshListShows() {
        QFETCH(QStringList, typed);
        CardFixture::add(db(), {"Zeta", "Personnel", "Set B", "Blue", "Found near the river"});
        CardFixture::add(db(), {"alpha", "Ship", "Set B", "Red"});
        CardFixture::add(db(), {"Beta", "Event", "Set A", "Amber"});
        CardFixture::add(db(), {"Theta", "Event", "Set B", "Red"});
        const QList<GridColumn> columns = GridFieldCatalogue::columnsFor({"Card Name"}, widths);
        const auto shownBy = [](const CardListModel& model) {
            QStringList shown;
            for (int row = 0; row < model.rowCount(); ++row)
                shown << model.cardName(row);
            return shown;
        };
        // typing keeps its filter state from step to step; fresh is rebuilt for each text and
        // serves as the reference.
        CardListModel typing;
        typing.setContent(columns, CardListLoader::load(db(), 0, columns));
        for (const QString& text : typed) {
            typing.setFilter(text);
            CardListModel fresh;
            fresh.setFilter(text);
            fresh.setContent(columns, CardListLoader::load(db(), 0, columns));
            QCOMPARE(shownBy(typing), shownBy(fresh));
        }
    }

    // A card stored while filtered keeps its place until the next key; that key looks at every
    // row, so a card that matches only since it was stored is found.
    void aKeyAfterAStoredCardLooksAtEveryRow() {
        CardFixture::add(db(), {"Zeta", "Personnel", "Set B", "Blue"});
        CardFixture::add(db(), {"Beta", "Event", "Set A", "Amber"});
        const QList<GridColumn> columns = GridFieldCatalogue::columnsFor({"Card Name"}, widths);
        CardListModel model;
        model.setContent(columns, CardListLoader::load(db(), 0, columns));
        // No card has notes yet, so riv matches nothing.
        model.setFilter(QStringLiteral("riv"));
        QCOMPARE(model.rowCount(), 0);
        db().exec(QStringLiteral("UPDATE Card_Info SET Notes = 'by the river' WHERE Card_Name = "
                                 "'Beta'"));
        // In name order the stored card is refreshed in its own row, and refreshCard reports that.
        QVERIFY(model.refreshCard(db(), QStringLiteral("Beta")));
        // rive holds riv, yet after a stored card the search starts again from every row, so Beta
        // is found.
        model.setFilter(QStringLiteral("rive"));
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.cardName(0), QStringLiteral("Beta"));
    }

    void anEmptyCollectionGivesNoRows() {
        const QList<GridColumn> columns = GridFieldCatalogue::columnsFor({"Card Name"}, widths);
        const CardListData data = CardListLoader::load(db(), 0, columns);
        QCOMPARE(data.rowCount(), 0);
        // The hidden name, the shown name and the fields the find box searches.
        QCOMPARE(data.columnCount(), 2 + CardSearchText::fieldCount);
        // The searched fields begin right after the hidden and the shown name, at column 2.
        QCOMPARE(CardListLoader::searchColumn(columns), 2);
    }

    // A stored card is shown again in its row alone only while every column of the sort order
    // (besides the name) holds what it held at the load; otherwise the row may stand in the
    // wrong place, and it is left as loaded for the reload that follows.
    void aStoredCardKeepsItsRowOnlyWhileItsOrderIsUnchanged_data() {
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("before"); // Beta's columns before the load
        QTest::addColumn<QString>("change"); // and after it
        QTest::addColumn<bool>("keepsRow");
        const QString type = QStringLiteral("Card_Type = 'Tactic'");
        const QString affiliation = QStringLiteral("Related_Affiliation = 'Zed'");
        const QString firstSet = QStringLiteral("Owned_CardSet_1 = 'Set Z'");
        // The name order depends only on the name, so a type change keeps the row.
        QTest::newRow("name order, type") << 0 << "" << type << true;
        // The type order reads Card_Type and Related_Affiliation but not the first set, rarity or
        // notes.
        QTest::newRow("type order, type") << 1 << "" << type << false;
        QTest::newRow("type order, affiliation") << 1 << "" << affiliation << false;
        QTest::newRow("type order, first set") << 1 << "" << firstSet << true;
        QTest::newRow("type order, rarity and notes") << 1 << ""
                                                      << "Rarity = 'Rare', Notes = 'Seen'" << true;
        // Sets->Name reads the first set only, not the second set or the type.
        QTest::newRow("sets->name, first set") << 2 << "" << firstSet << false;
        QTest::newRow("sets->name, second set") << 2 << ""
                                                << "Owned_CardSet_2 = 'Set Z'" << true;
        QTest::newRow("sets->name, type") << 2 << "" << type << true;
        // Sets->Type reads the affiliation too.
        QTest::newRow("sets->type, affiliation") << 3 << "" << affiliation << false;
        QTest::newRow("type->sets, first set") << 4 << "" << firstSet << false;
        // Values that read alike once joined, and nothing against the word, are still changes.
        QTest::newRow("type order, text moved between columns")
            << 1 << "Related_Affiliation = 'Amber,Blue'"
            << "Card_Type = 'Event,Amber', Related_Affiliation = 'Blue'" << false;
        // NULL and the text NULL differ, though they may read alike once joined.
        QTest::newRow("type order, nothing becomes the word NULL")
            << 1 << "Related_Affiliation = NULL"
            << "Related_Affiliation = 'NULL'" << false;
    }
    void aStoredCardKeepsItsRowOnlyWhileItsOrderIsUnchanged() {
        QFETCH(int, order);
        QFETCH(QString, before);
        QFETCH(QString, change);
        QFETCH(bool, keepsRow);
        CardFixture::add(db(), {"Zeta", "Personnel", "Set A", "Blue"});
        CardFixture::add(db(), {"Beta", "Event", "Set B", "Amber"});
        const QString beta = QStringLiteral("Beta");
        // before runs ahead of the load, so the loaded rows already hold it.
        if (!before.isEmpty())
            db().exec(QStringLiteral("UPDATE Card_Info SET %1 WHERE Card_Name = ?").arg(before),
                      {beta});
        const QList<GridColumn> columns =
            GridFieldCatalogue::columnsFor({"Card Name", "Card Type", "Owned 1"}, widths);
        CardListModel model;
        model.setContent(columns, CardListLoader::load(db(), order, columns));
        // The row and the summary are taken as loaded, to compare after the refresh.
        const int row = model.rowOf(beta);
        const QString loadedSummary = model.summary();
        // Owned_1 becomes 4 in every case, so a refreshed row shows it; in the moved-text case the
        // order columns read Event then Amber,Blue before and Event,Amber then Blue after: the
        // same joined text, but still a change.
        db().exec(
            QStringLiteral("UPDATE Card_Info SET Owned_1 = 4, %1 WHERE Card_Name = ?").arg(change),
            {beta});
        // refreshCard reports whether the row was refreshed in place.
        QCOMPARE(model.refreshCard(db(), beta), keepsRow);
        QCOMPARE(model.cellText(row, 3), keepsRow ? QStringLiteral("4") : QStringLiteral("1"));
        // The summary follows the refreshed row, so it changes only when the row is kept.
        QCOMPARE(model.summary() != loadedSummary, keepsRow);
    }

    void layoutBecomesColumnsWithTheirKindsWidths() {
        const QList<GridColumn> columns = GridFieldCatalogue::columnsFor(
            {"Card Notes", "Icon 4", "No Such Field", "card name", "Owned 2", "Card Name"}, widths);
        // Unknown names, and names that differ in case, add no column.
        QCOMPARE(keys(columns),
                 QStringList({"CardName1", "Notes", "Special_Icon_4", "Owned_2", "Card_Name"}));
        // A hidden name column, headed CName and 50 wide, leads every column list.
        QCOMPARE(columns.at(0).header, QStringLiteral("CName"));
        QCOMPARE(columns.at(0).width, 50);
        QVERIFY(!columns.at(0).visible);
        // Notes 260 and name 220 come from widths, as do Icon 4 at 70 and Owned 2 at 60.
        const QList<int> expectedWidths{50, 260, 70, 60, 220};
        for (int i = 0; i < columns.size(); ++i)
            QCOMPARE(columns.at(i).width, expectedWidths.at(i));
        QCOMPARE(columns.at(2).header, QStringLiteral("Icon 4"));
        QCOMPARE(columns.at(4).kind, GridColumn::Kind::Name);
        QCOMPARE(columns.at(1).kind, GridColumn::Kind::Notes);

        // An empty layout gives the five default columns.
        const QList<GridColumn> defaults = GridFieldCatalogue::columnsFor({}, widths);
        QCOMPARE(keys(defaults),
                 QStringList({"CardName1", "CardSet", "CardType", "CardName", "Rarity"}));
        // The default set and name columns are 45 and 180 wide, values that appear nowhere in
        // widths.
        QCOMPARE(defaults.at(1).width, 45);
        QCOMPARE(defaults.at(3).width, 180);
        // 25 fields can be chosen for the grid.
        QCOMPARE(GridFieldCatalogue::displayNames().size(), 25);
    }

    // The picture column reads Card_Picture for each card through its key (names compared as
    // the database compares them), shows no text and makes every row tall enough for a
    // thumbnail; it is not among the default columns.
    void thePictureColumnShowsEachCardsStoredPicture() {
        const QList<GridColumn> columns =
            GridFieldCatalogue::columnsFor({"Card Name", "Picture"}, widths);
        QCOMPARE(keys(columns), QStringList({"CardName1", "Card_Name", "Card_Picture"}));
        QCOMPARE(columns.at(2).kind, GridColumn::Kind::Picture);
        QCOMPARE(columns.at(2).header, QStringLiteral("Picture"));
        QCOMPARE(columns.at(2).width, GridFieldCatalogue::pictureColumnWidth);
        QVERIFY(!keys(GridFieldCatalogue::columnsFor({}, widths)).contains("Card_Picture"));

        CardFixture::addAll(db(), {{"alpha"}, {"Beta"}, {"Gamma"}, {"delta"}});
        // DELTA still joins the card named delta, and N/A is stored as text like any other
        // location.
        const QList<QVariantList> pictures{
            {"alpha", "pictures/alpha.jpg"}, {"Beta", "N/A"}, {"DELTA", "/elsewhere/delta.png"}};
        db().transaction([&] {
            for (const QVariantList& row : pictures)
                db().exec(QStringLiteral("INSERT INTO Card_Picture (Card_Name, Picture_Location) "
                                         "VALUES (?, ?)"),
                          row);
        });
        CardListModel model;
        model.setContent(columns, CardListLoader::load(db(), 0, columns));
        QStringList shown;
        for (int row = 0; row < model.rowCount(); ++row) {
            shown << model.cardName(row) + u'=' +
                         model.data(model.index(row, 2), CardListModel::PictureRole).toString();
            QVERIFY(model.data(model.index(row, 2), Qt::DisplayRole).toString().isEmpty());
            // While a picture column is shown, every row has the picture height, a row without a
            // picture included.
            QCOMPARE(model.rowHeight(row), CardListModel::pictureRowHeight);
        }
        // Rows in name order; Gamma has no picture row, so its picture is empty.
        QCOMPARE(shown, QStringList({"alpha=pictures/alpha.jpg", "Beta=N/A",
                                     "delta=/elsewhere/delta.png", "Gamma="}));
        QCOMPARE(model.pictureColumn(), 2);

        // A picture changed in the editor shows in the card's refreshed row.
        db().exec(QStringLiteral("UPDATE Card_Picture SET Picture_Location = ? WHERE Card_Name = "
                                 "?"),
                  {"pictures/alpha_2.png", "alpha"});
        QVERIFY(model.refreshCard(db(), QStringLiteral("alpha")));
        QCOMPARE(model.data(model.index(0, 2), CardListModel::PictureRole).toString(),
                 QStringLiteral("pictures/alpha_2.png"));

        // Each card's picture row is found through the table's key, not by reading the table.
        QString plan;
        // The name and the picture source are the query's columns, as the list loads them.
        for (const QVariantList& row :
             db().rows(QStringLiteral("EXPLAIN QUERY PLAN ") +
                       SortOrder::query(0, {QStringLiteral("Card_Name"), columns.at(2).source})))
            plan += row.last().toString() + QLatin1Char('\n');
        QVERIFY2(plan.contains(QLatin1String("SEARCH Card_Picture USING INDEX")), qPrintable(plan));

        // Without a picture column pictureColumn gives -1 and rows go back to the minimum height.
        const QList<GridColumn> plain = GridFieldCatalogue::columnsFor({"Card Name"}, widths);
        model.setContent(plain, CardListLoader::load(db(), 0, plain));
        QCOMPARE(model.pictureColumn(), -1);
        QCOMPARE(model.rowHeight(1), CardListModel::minimumRowHeight);
    }

    void columnsAreKeptOnlyWhileTheyShowTheLayout_data() {
        QTest::addColumn<QStringList>("gridKeys");
        QTest::addColumn<QStringList>("layout");
        QTest::addColumn<bool>("kept");
        // Grid keys are column keys including the hidden CardName1; the layout lists display
        // names.
        const QStringList grid{"CardName1", "Card_Name", "Card_Type"};
        QTest::newRow("same") << grid << QStringList{"Card Name", "Card Type"} << true;
        QTest::newRow("moved") << grid << QStringList{"Card Type", "Card Name"} << false;
        QTest::newRow("one more") << grid << QStringList{"Card Name", "Card Type", "Rarity"}
                                  << false;
        QTest::newRow("one fewer") << grid << QStringList{"Card Name"} << false;
        // Unknown layout names are passed over before the comparison.
        QTest::newRow("unknown name passed over")
            << grid << QStringList{"Card Name", "Bogus", "Card Type"} << true;
        // An empty layout never keeps even the default columns, so it always rebuilds them.
        QTest::newRow("empty layout")
            << QStringList{"CardName1", "CardSet", "CardType", "CardName", "Rarity"}
            << QStringList{} << false;
        QTest::newRow("no columns yet") << QStringList{} << QStringList{"Card Name"} << false;
        // A grid without the hidden name first is always rebuilt.
        QTest::newRow("first column not the name")
            << QStringList{"Card_Name", "Card_Type"} << QStringList{"Card Type"} << false;
    }
    void columnsAreKeptOnlyWhileTheyShowTheLayout() {
        QFETCH(QStringList, gridKeys);
        QFETCH(QStringList, layout);
        QFETCH(bool, kept);
        QCOMPARE(GridFieldCatalogue::columnsMatch(gridKeys, layout), kept);
    }

    void layoutEditing_data() {
        QTest::addColumn<QStringList>("start");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("selectedAfter");
        const QStringList abc{"Card Name", "Card Type", "Rarity"};
        // -1 selects nothing; adding a new entry appends it and leaves nothing selected.
        QTest::newRow("add new") << abc << -1 << "add:Owned 1"
                                 << QStringList{"Card Name", "Card Type", "Rarity", "Owned 1"}
                                 << -1;
        // An entry already present is not added again, and the selection stays.
        QTest::newRow("add present") << abc << 1 << "add:Card Name" << abc << 1;
        // Removing an entry clears the selection.
        QTest::newRow("remove one")
            << abc << 1 << "removeOne" << QStringList{"Card Name", "Rarity"} << -1;
        QTest::newRow("remove none selected") << abc << -1 << "removeOne" << abc << -1;
        // The selection follows the moved entry, from 2 to 1.
        QTest::newRow("up") << abc << 2 << "up" << QStringList{"Card Name", "Rarity", "Card Type"}
                            << 1;
        // Moving up the first entry, or down the last, changes nothing.
        QTest::newRow("up on first") << abc << 0 << "up" << abc << 0;
        QTest::newRow("down") << abc << 0 << "down"
                              << QStringList{"Card Type", "Card Name", "Rarity"} << 1;
        QTest::newRow("down on last") << abc << 2 << "down" << abc << 2;
        QTest::newRow("down none selected") << abc << -1 << "down" << abc << -1;
        QTest::newRow("remove all") << abc << 0 << "removeAll" << QStringList{} << -1;
        // The list becomes exactly the catalogue's names in catalogue order; the starting entries
        // are not kept in front.
        QTest::newRow("add all") << QStringList{"Rarity", "Card Name"} << 0 << "addAll"
                                 << GridFieldCatalogue::displayNames() << -1;
    }
    void layoutEditing() {
        QFETCH(QStringList, start);
        QFETCH(int, selected);
        QFETCH(QString, command);
        QFETCH(QStringList, expected);
        QFETCH(int, selectedAfter);
        GridLayoutList list(start);
        // select(-1) leaves nothing selected.
        list.select(selected);
        if (command.startsWith(QLatin1String("add:")))
            list.addOne(command.mid(4));
        else if (command == QLatin1String("addAll"))
            list.addAll(GridFieldCatalogue::displayNames());
        else if (command == QLatin1String("removeOne"))
            list.removeOne();
        else if (command == QLatin1String("removeAll"))
            list.removeAll();
        else if (command == QLatin1String("up"))
            list.moveUp();
        else
            list.moveDown();
        QCOMPARE(list.entries(), expected);
        QCOMPARE(list.selected(), selectedAfter);
    }

    void duplicatesGoAndTheFirstOfEachStays() {
        QStringList list{"A", "B", "A", "A", "C", "B", "a"};
        // The first of each kept entry stays in its place, and the comparison heeds case, so a
        // stays beside A.
        GridLayoutList::RemoveDuplicates(list);
        QCOMPARE(list, QStringList({"A", "B", "C", "a"}));
    }

    void storingALayoutNumbersItsEntriesInOrder() {
        const QStringList layout{"Rarity", "Card Name", "Card Notes", "Owned 3"};
        // save replaces the stored layout, and load gives it back in the same order.
        GridSetupStore::save(db(), layout);
        QCOMPARE(GridSetupStore::load(db()), layout);
        // The rows are in insertion order, numbered from 0.
        const auto rows = db().rows(
            QStringLiteral("SELECT Item_Number, Grid_Field FROM Grid_Setup ORDER BY rowid"));
        QCOMPARE(rows.size(), 4);
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows.at(i).at(0).toInt(), i);
            QCOMPARE(rows.at(i).at(1).toString(), layout.at(i));
        }
        // Saving an empty layout leaves the table empty.
        GridSetupStore::save(db(), {});
        QCOMPARE(db().scalar(QStringLiteral("SELECT count(*) FROM Grid_Setup")).toInt(), 0);
    }

    void aLayoutThatCannotBeStoredLeavesTheOldOne() {
        const QStringList before = GridSetupStore::load(db());
        // A fresh collection comes with a stored layout.
        QVERIFY(!before.isEmpty());
        // The trigger refuses Rarity, the second entry, after Card Name has been written, so save
        // fails partway through.
        db().exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Grid_Setup WHEN "
                                 "NEW.Grid_Field = 'Rarity' BEGIN SELECT RAISE(ABORT, 'no'); END"));
        QVERIFY_THROWS_EXCEPTION(AppError, GridSetupStore::save(db(), {"Card Name", "Rarity"}));
        // The old layout comes back whole, so the rows written before the failure are undone with
        // it.
        QCOMPARE(GridSetupStore::load(db()), before);
    }

    void widthsComeFromTheFirstRowThatIsNotReserved() {
        db().exec(QStringLiteral("DELETE FROM Field_Definitions"));
        // A table holding only the reserved row, first field 88888, makes both load and save
        // throw.
        db().exec(QStringLiteral("INSERT INTO Field_Definitions VALUES "
                                 "(88888,1,1,1,1,1,1,1,1,1,1)"));
        QVERIFY_THROWS_EXCEPTION(AppError, FieldDefinitions::load(db()));
        QVERIFY_THROWS_EXCEPTION(AppError, FieldDefinitions::save(db(), {}));
        db().exec(QStringLiteral("INSERT INTO Field_Definitions VALUES "
                                 "(200,2,3,4,5,6,7,8,9,10,11)"));
        // load reads the first row that is not reserved.
        QCOMPARE(FieldDefinitions::load(db()),
                 (FieldDefinitions::Widths{200, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
        const FieldDefinitions::Widths stored{1, 22, 333, 0, 999, 6, 7, 8, 9, 10, 11};
        FieldDefinitions::save(db(), stored);
        QCOMPARE(FieldDefinitions::load(db()), stored);
        // save wrote to the 200 row; the reserved row's second field still holds 1.
        QCOMPARE(db().scalar(QStringLiteral("SELECT Field_2 FROM Field_Definitions WHERE Field_1 "
                                            "= 88888"))
                     .toInt(),
                 1);
    }

    void typedWidthsMustAllBeNumbers_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("accepted");
        // Eleven boxes, each a number from 0 to 999.
        const QStringList good{"220", "90", "0", "999", "1", "2", "3", "4", "5", "6", "7"};
        QTest::newRow("all digits") << good << true;
        QStringList empty = good;
        empty[4] = QString();
        QTest::newRow("one empty") << empty << false;
        QStringList letters = good;
        letters[0] = QStringLiteral("2a");
        QTest::newRow("letter") << letters << false;
        QStringList four = good;
        four[1] = QStringLiteral("1000");
        QTest::newRow("four digits") << four << false;
        // Ten boxes are too few.
        QTest::newRow("ten boxes") << good.mid(1) << false;
    }
    void typedWidthsMustAllBeNumbers() {
        QFETCH(QStringList, texts);
        QFETCH(bool, accepted);
        QCOMPARE(FieldDefinitions::parse(texts).has_value(), accepted);
    }

    void deletingACardRemovesEveryRowOfIt_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("detailTable");
        // Type names match whatever their case: Mission, PERSONNEL, ship.
        QTest::newRow("mission") << "Mission"
                                 << "Card_Info_Mission";
        QTest::newRow("personnel") << "PERSONNEL"
                                   << "Card_Info_Personnel";
        QTest::newRow("ship") << "ship"
                              << "Card_Info_Ship";
        // Event has no detail table; an empty name matches no table.
        QTest::newRow("event (no details)") << "Event" << QString();
    }
    void deletingACardRemovesEveryRowOfIt() {
        QFETCH(QString, type);
        QFETCH(QString, detailTable);
        // Two cards of the same type, each with details and a picture, so the deletion must leave
        // the other card's rows alone.
        for (const QString& name : {QStringLiteral("Keep"), QStringLiteral("Go")}) {
            CardFixture::add(db(), {name, type});
            CardFixture::addDetailsAndPicture(db(), name, type);
        }
        CardDeletion::deleteCard(db(), QStringLiteral("Go"));
        const QStringList tables{"Card_Info", "Card_Info_Mission", "Card_Info_Personnel",
                                 "Card_Info_Ship", "Card_Picture"};
        for (const QString& table : tables) {
            QCOMPARE(CardFixture::rowsFor(db(), table, QStringLiteral("Go")), 0);
            // Keep still has its Card_Info row, its picture and its type's detail row.
            const bool keepHasRow = table == QLatin1String("Card_Info") ||
                                    table == QLatin1String("Card_Picture") || table == detailTable;
            QCOMPARE(CardFixture::rowsFor(db(), table, QStringLiteral("Keep")), keepHasRow ? 1 : 0);
        }
    }

    void aNameWithAnApostropheDeletesExactlyThatCard() {
        // A shorter and a longer name with the same start, so only an exact match may go.
        for (const char* name : {"Captain O'Dell", "Captain O", "Captain O'Dell's Log"})
            CardFixture::add(db(), {QString::fromUtf8(name)});
        CardDeletion::deleteCard(db(), QStringLiteral("Captain O'Dell"));
        QCOMPARE(namesInOrder(db(), 0), QStringList({"Captain O", "Captain O'Dell's Log"}));
        // The confirm text places the name between blank lines made of CRLF pairs.
        QCOMPARE(CardDeletion::confirmText(QStringLiteral("Captain O'Dell")),
                 QStringLiteral("Are you sure you wish to delete \r\n\r\nCaptain "
                                "O'Dell\r\n\r\nfrom the database?"));
    }

    void aDeletionThatFailsLeavesTheCardWhole() {
        CardFixture::add(db(), {"Stuck", "Ship"});
        CardFixture::addDetailsAndPicture(db(), QStringLiteral("Stuck"), QStringLiteral("Ship"));
        // The trigger blocks the picture's deletion, so the whole deletion must fail.
        db().exec(QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON Card_Picture BEGIN "
                                 "SELECT RAISE(ABORT, 'picture is locked'); END"));
        QVERIFY_THROWS_EXCEPTION(AppError, CardDeletion::deleteCard(db(), QStringLiteral("Stuck")));
        // The card's Card_Info and detail rows survive, so the deletion is undone as a whole.
        QCOMPARE(CardFixture::rowsFor(db(), QStringLiteral("Card_Info"), QStringLiteral("Stuck")),
                 1);
        QCOMPARE(
            CardFixture::rowsFor(db(), QStringLiteral("Card_Info_Ship"), QStringLiteral("Stuck")),
            1);
    }
};

QTEST_MAIN(CardListRulesTest)
#include "tst_cardlist_rules.moc"
