// The lookup lists' rules: adding, duplicates, and renaming or deleting an entry carried into
// exactly the card columns of the list's cascade, all or nothing.
#include "data/AppError.h"
#include "data/Database.h"
#include "data/LookupCatalogue.h"
#include "lookups/DetailCardTypes.h"
#include "lookups/LookupListStore.h"
#include "support/CardFixture.h"
#include "support/TestCollection.h"

#include <QTest>

namespace {
// One card column, named by its table and column; isTarget matches it against a list's targets as
// a (table, column) pair.
struct Spot {
    QString table;
    QString column;
    bool operator==(const Spot&) const = default;
};

// The tables a cascade may reach, with the key that names the probe rows.
const QList<QPair<QString, QString>> cardTables{
    {QStringLiteral("Card_Info"), QStringLiteral("Card_Name")},
    {QStringLiteral("Card_Info_Mission"), QStringLiteral("Card_Name")},
    {QStringLiteral("Card_Info_Personnel"), QStringLiteral("Card_Name")},
    {QStringLiteral("Card_Info_Ship"), QStringLiteral("Card_Name")},
    {QStringLiteral("Card_Picture"), QStringLiteral("Card_Name")},
    {QStringLiteral("Card_Set"), QStringLiteral("Card_Set_Name")},
    {QStringLiteral("Set_Picture"), QStringLiteral("Set_Name")},
};

// Every text column of those tables except the keys.
QList<Spot> textColumns(Database& db) {
    QList<Spot> spots;
    for (const auto& [table, key] : cardTables) {
        for (const QVariantList& row :
             db.rows(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {table})) {
            // The type test is an exact, case-sensitive match, so only columns declared literally
            // as TEXT count. The table's key is left out so the probe rows can still be found by
            // their name.
            if (row.at(1).toString() == QLatin1String("TEXT") && row.at(0).toString() != key)
                spots.append({table, row.at(0).toString()});
        }
    }
    return spots;
}

// One row per table whose every text column holds text, keyed by rowName.
void fillEverywhere(Database& db, const QString& rowName, const QString& text) {
    // The column list is read once, before the inserts, and reused for every table.
    const QList<Spot> spots = textColumns(db);
    db.transaction([&] {
        for (const auto& [table, key] : cardTables) {
            // Each table gets its key plus only the text columns found for it, so values grows in
            // step with columns. For example, columns {Card_Name, A, B} give INSERT INTO Card_Info
            // (Card_Name,A,B) VALUES (?,?,?), bound to {rowName, text, text}.
            QStringList columns{key};
            QVariantList values{rowName};
            for (const Spot& spot : spots) {
                if (spot.table == table) {
                    columns << spot.column;
                    values << text;
                }
            }
            // Table and column names come from cardTables and the schema through arg; the texts
            // themselves, quotes and semicolons included, go only through bound ? placeholders.
            db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                        .arg(table, columns.join(u','),
                             QStringList(columns.size(), QStringLiteral("?")).join(u',')),
                    values);
        }
    });
}

// Finds the spot's key in cardTables. The find_if result is dereferenced without a check, so
// spot.table must be one of those tables.
QString valueAt(Database& db, const Spot& spot, const QString& rowName) {
    const QString key = std::find_if(cardTables.begin(), cardTables.end(), [&](const auto& t) {
                            return t.first == spot.table;
                        })->second;
    // Reads the column from the row named rowName; a NULL comes back as an empty string through
    // toString.
    return db
        .scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(spot.column, spot.table, key),
                {rowName})
        .toString();
}

// targets holds (table, column) pairs, so the spot is turned into a QPair for the lookup.
bool isTarget(const LookupList& list, const Spot& spot) {
    return list.targets.contains(QPair<QString, QString>(spot.table, spot.column));
}

// oldText and newText hold apostrophes, a semicolon, a SQL comment marker and double quotes, so
// the cascade is tested with texts that carry SQL syntax.
const QString oldText = QStringLiteral("Kel'tar's Own");
const QString newText = QStringLiteral("O'Dell's; -- \"Pride\"");
// No operation ever names this text, so every Bystander value must come through each rename and
// deletion unchanged.
const QString bystander = QStringLiteral("Someone Else's");
} // namespace

// init gives each test a fresh TestCollection and cleanup releases it, so the probe rows and
// triggers of one test never reach the next.
class LookupStoreTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestCollection> m_collection;
    Database& db() { return m_collection->db(); }

    // Adds one data row per catalogue list, named by its caption, so each data-driven test runs
    // once for every list.
    static void catalogueRows() {
        QTest::addColumn<QString>("caption");
        for (const LookupList& list : LookupCatalogue::all())
            QTest::newRow(qPrintable(list.caption)) << list.caption;
    }
    LookupListStore storeFor(const QString& caption) {
        // byCaption's result is dereferenced unchecked, so the caption must be one the catalogue
        // knows.
        const LookupList* list = LookupCatalogue::byCaption(caption);
        return LookupListStore(
            db(), LookupListStore::forEditor(list->column, list->table, list->caption));
    }
    // Every card column holds oldText in the probe rows and another text in the bystander
    // rows; the list holds oldText.
    LookupListStore preparedStore(const QString& caption) {
        LookupListStore store = storeFor(caption);
        fillEverywhere(db(), QStringLiteral("Probe"), oldText);
        fillEverywhere(db(), QStringLiteral("Bystander"), bystander);
        // A failing QCOMPARE returns from the function it is in. Inside the lambda that return
        // leaves only the lambda, because preparedStore itself must still return a store.
        [&] { QCOMPARE(store.add(oldText), LookupListStore::Outcome::Stored); }();
        return store;
    }
    // Checks every text column: the list's target columns must hold expectedInTargets in the Probe
    // row, all other columns must still hold oldText, and every Bystander value must be untouched.
    void verifyCarried(const LookupList& list, const QString& expectedInTargets) {
        int targets = 0;
        for (const Spot& spot : textColumns(db())) {
            const QString expected = isTarget(list, spot) ? expectedInTargets : oldText;
            // The bool adds as 0 or 1, counting the targets that were actually met among the
            // collection's columns.
            targets += isTarget(list, spot);
            QVERIFY2(valueAt(db(), spot, QStringLiteral("Probe")) == expected,
                     qPrintable(spot.table + u'.' + spot.column));
            QCOMPARE(valueAt(db(), spot, QStringLiteral("Bystander")), bystander);
        }
        // Every target of the catalogue is a real column of the collection.
        QCOMPARE(targets, list.targets.size());
    }

private Q_SLOTS:
    void init() { m_collection = std::make_unique<TestCollection>(); }
    void cleanup() { m_collection.reset(); }

    void add_storesAndRefusesDuplicates_data() { catalogueRows(); }
    void add_storesAndRefusesDuplicates() {
        QFETCH(QString, caption);
        LookupListStore store = storeFor(caption);
        // The two repeated adds and the empty add below store nothing, so the entry count rises by
        // exactly one.
        const int before = store.entries().size();
        QCOMPARE(store.add(oldText), LookupListStore::Outcome::Stored);
        QCOMPARE(store.add(oldText), LookupListStore::Outcome::Duplicate);
        // The upper-cased oldText is still refused as a duplicate, so duplicates are matched
        // without regard to letter case.
        QCOMPARE(store.add(oldText.toUpper()), LookupListStore::Outcome::Duplicate);
        QCOMPARE(store.add(QString()), LookupListStore::Outcome::Empty);
        QCOMPARE(store.entries().size(), before + 1);
        QVERIFY(store.entries().contains(oldText));
        // entries must already come back in case-insensitive order: sorting a copy that way must
        // change nothing.
        QStringList sorted = store.entries();
        std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
        QCOMPARE(store.entries(), sorted);
    }

    void rename_carriedIntoExactlyTheCascade_data() { catalogueRows(); }
    void rename_carriedIntoExactlyTheCascade() {
        QFETCH(QString, caption);
        LookupListStore store = preparedStore(caption);
        // The rename goes through the whole cascade, with the texts bound as data.
        QCOMPARE(store.rename(oldText, newText), LookupListStore::Outcome::Stored);
        QVERIFY(store.entries().contains(newText));
        QVERIFY(!store.entries().contains(oldText));
        // Target columns now hold newText in the Probe row; every other column keeps oldText.
        verifyCarried(store.list(), newText);
    }

    void delete_leavesNoneInExactlyTheCascade_data() { catalogueRows(); }
    void delete_leavesNoneInExactlyTheCascade() {
        QFETCH(QString, caption);
        LookupListStore store = preparedStore(caption);
        const int before = store.entries().size();
        // remove's outcome is not checked here; the entry count and the columns below show its
        // effect.
        store.remove(oldText);
        QCOMPARE(store.entries().size(), before - 1);
        QVERIFY(!store.entries().contains(oldText));
        // A deleted entry leaves N/A in each target column of the Probe row.
        verifyCarried(store.list(), QStringLiteral("N/A"));
    }

    void rename_intoAnotherEntryIsRefused() {
        LookupListStore store = preparedStore(QStringLiteral("Affiliations"));
        // Picks an existing entry other than oldText: the first one, unless that is oldText, in
        // which case the last.
        const QString other =
            store.entries().first() == oldText ? store.entries().last() : store.entries().first();
        // Lower-cased, the other entry still clashes without regard to case, so the rename is
        // refused and no card column moves.
        QCOMPARE(store.rename(oldText, other.toLower()), LookupListStore::Outcome::Duplicate);
        QCOMPARE(store.rename(oldText, QString()), LookupListStore::Outcome::Empty);
        QVERIFY(store.entries().contains(oldText));
        verifyCarried(store.list(), oldText);
    }

    void rename_changingOnlyTheLetterCaseIsAllowed() {
        LookupListStore store = preparedStore(QStringLiteral("Rarity"));
        // A text differing only in letter case is no duplicate of the entry it replaces;
        // Card_Info.Rarity in the Probe row follows the new case.
        QCOMPARE(store.rename(oldText, oldText.toUpper()), LookupListStore::Outcome::Stored);
        QVERIFY(store.entries().contains(oldText.toUpper()));
        QCOMPARE(valueAt(db(), {QStringLiteral("Card_Info"), QStringLiteral("Rarity")},
                         QStringLiteral("Probe")),
                 oldText.toUpper());
    }

    // A failing target leaves the list and every other target as they were.
    void failure_changesNothing_data() {
        QTest::addColumn<bool>("deleting");
        QTest::newRow("rename") << false;
        QTest::newRow("delete") << true;
    }
    // Runs once with a rename and once with a deletion; the trigger makes the final Card_Info_Ship
    // write abort.
    void failure_changesNothing() {
        QFETCH(bool, deleting);
        LookupListStore store = preparedStore(QStringLiteral("Affiliations"));
        // The ship table comes last in the cascade: everything before it has been written.
        db().exec(QStringLiteral("CREATE TRIGGER fail BEFORE UPDATE ON Card_Info_Ship BEGIN "
                                 "SELECT RAISE(ABORT, 'disk full'); END"));
        // AppError must escape from whichever operation the row selects; the void casts give both
        // branches of ?: the same type.
        QVERIFY_THROWS_EXCEPTION(AppError, deleting ? void(store.remove(oldText))
                                                    : void(store.rename(oldText, newText)));
        QVERIFY(store.entries().contains(oldText));
        verifyCarried(store.list(), oldText);
        // Once the trigger is dropped, the same rename is stored, so the failure came from the
        // trigger alone.
        db().exec(QStringLiteral("DROP TRIGGER fail"));
        QCOMPARE(store.rename(oldText, newText), LookupListStore::Outcome::Stored);
    }

    void unknownCaption_changesOnlyTheTable() {
        fillEverywhere(db(), QStringLiteral("Probe"), oldText);
        // A caption the catalogue does not know yields a list with no targets.
        LookupListStore store(db(), LookupListStore::forEditor(QStringLiteral("Rarity"),
                                                               QStringLiteral("CI_Rarity"),
                                                               QStringLiteral("Odd Lists")));
        QVERIFY(store.list().targets.isEmpty());
        QCOMPARE(store.add(oldText), LookupListStore::Outcome::Stored);
        QCOMPARE(store.rename(oldText, newText), LookupListStore::Outcome::Stored);
        QVERIFY(store.entries().contains(newText));
        // With no targets, add, rename and remove change the list's own table only.
        store.remove(newText);
        QVERIFY(!store.entries().contains(newText));
        // Every Probe column still holds oldText, even though the entry was renamed and then
        // removed.
        for (const Spot& spot : textColumns(db()))
            QCOMPARE(valueAt(db(), spot, QStringLiteral("Probe")), oldText);
    }

    // The program knows mission, personnel and ship cards by their type in upper case: those
    // types keep their names, and no other type may take one. Letter case alone is no change.
    void detailTypes_keepTheirNames_data() {
        // Each row pairs a type with its new name; refused tells whether DetailCardTypes must give
        // a reason.
        QTest::addColumn<QString>("oldText");
        QTest::addColumn<QString>("newText"); // empty: a deletion
        QTest::addColumn<bool>("refused");
        QTest::newRow("ship renamed") << "Ship"
                                      << "Starship" << true;
        QTest::newRow("personnel renamed") << "Personnel"
                                           << "Crew" << true;
        QTest::newRow("mission stored in lower case") << "mission"
                                                      << "Missions" << true;
        QTest::newRow("only the letter case") << "Ship"
                                              << "SHIP" << false;
        // A trailing blank makes the new text more than a change of letter case, so it is refused.
        QTest::newRow("a blank is no letter case") << "Ship"
                                                   << "Ship " << true;
        QTest::newRow("another type renamed to one") << "Event"
                                                     << "Ship" << true;
        QTest::newRow("renamed to one in any case") << "Event"
                                                    << "pERSONNEL" << true;
        QTest::newRow("another type, another name") << "Event"
                                                    << "Tactic" << false;
        // Shipyard to Ships is allowed: only whole names count, not names that merely contain one.
        QTest::newRow("a name holding one") << "Shipyard"
                                            << "Ships" << false;
        QTest::newRow("ship deleted") << "Ship"
                                      << "" << true;
        QTest::newRow("ship deleted, any case") << "sHiP"
                                                << "" << true;
        QTest::newRow("another type deleted") << "Event"
                                              << "" << false;
    }
    void detailTypes_keepTheirNames() {
        QFETCH(QString, oldText);
        QFETCH(QString, newText);
        QFETCH(bool, refused);
        // An empty newText selects deleteRefusal; any other text selects renameRefusal. An empty
        // reason means allowed.
        const QString reason = newText.isEmpty() ? DetailCardTypes::deleteRefusal(oldText)
                                                 : DetailCardTypes::renameRefusal(oldText, newText);
        QCOMPARE(!reason.isEmpty(), refused);
        // Every refusal begins with the old text in double quotes.
        if (refused)
            QVERIFY2(reason.startsWith(u'"' + oldText + u'"'), qPrintable(reason));
    }

    // The exact wording of three refusals: a protected type renamed, a protected type deleted, and
    // another type renamed onto a protected name.
    void detailTypes_refusalsSayWhy() {
        QCOMPARE(DetailCardTypes::renameRefusal(QStringLiteral("Ship"), QStringLiteral("Vessel")),
                 QStringLiteral("\"Ship\" cannot be renamed or deleted: the program recognises "
                                "ship cards by this type and shows their ship details with it."));
        QCOMPARE(DetailCardTypes::deleteRefusal(QStringLiteral("Personnel")),
                 QStringLiteral("\"Personnel\" cannot be renamed or deleted: the program "
                                "recognises personnel cards by this type and shows their "
                                "personnel details with it."));
        QCOMPARE(DetailCardTypes::renameRefusal(QStringLiteral("Event"), QStringLiteral("mission")),
                 QStringLiteral("\"Event\" cannot be renamed to \"mission\": the program "
                                "recognises mission cards by that type, so the cards of type "
                                "\"Event\" would be shown with mission details they do not "
                                "have."));
    }

    // In the card type list a refused rename or deletion changes neither the list nor a card;
    // other lists may hold and change the same texts freely.
    void detailTypes_areKeptByTheCardTypeListOnly() {
        // A card of type Ship lets the later case-only rename show up in Card_Info.Card_Type.
        CardFixture::add(db(), CardFixture::Card(QStringLiteral("Probe"), QStringLiteral("Ship")));
        LookupListStore types = storeFor(QStringLiteral("Card Types"));
        QVERIFY(types.entries().contains(QStringLiteral("Ship")));
        const QStringList before = types.entries();
        // checkRename and rename must agree: both answer Protected for the same pair.
        QCOMPARE(types.checkRename(QStringLiteral("Ship"), QStringLiteral("Vessel")),
                 LookupListStore::Outcome::Protected);
        QCOMPARE(types.rename(QStringLiteral("Ship"), QStringLiteral("Vessel")),
                 LookupListStore::Outcome::Protected);
        QCOMPARE(types.rename(QStringLiteral("Event"), QStringLiteral("Ship")),
                 LookupListStore::Outcome::Protected);
        // Renaming Ship, renaming Event onto Ship and deleting Ship are all refused, leaving the
        // entries and the card unchanged.
        QCOMPARE(types.remove(QStringLiteral("Ship")), LookupListStore::Outcome::Protected);
        QCOMPARE(types.entries(), before);
        QCOMPARE(valueAt(db(), {QStringLiteral("Card_Info"), QStringLiteral("Card_Type")},
                         QStringLiteral("Probe")),
                 QStringLiteral("Ship"));
        // A change of letter case alone is allowed and is carried into the card's Card_Type.
        QCOMPARE(types.rename(QStringLiteral("Ship"), QStringLiteral("SHIP")),
                 LookupListStore::Outcome::Stored);
        QCOMPARE(valueAt(db(), {QStringLiteral("Card_Info"), QStringLiteral("Card_Type")},
                         QStringLiteral("Probe")),
                 QStringLiteral("SHIP"));

        // In the Rarity list the same texts carry no protection: add, rename and remove all
        // succeed, and no refusal is given.
        LookupListStore rarity = storeFor(QStringLiteral("Rarity"));
        QCOMPARE(rarity.add(QStringLiteral("Ship")), LookupListStore::Outcome::Stored);
        QCOMPARE(rarity.rename(QStringLiteral("Ship"), QStringLiteral("Vessel")),
                 LookupListStore::Outcome::Stored);
        QCOMPARE(rarity.remove(QStringLiteral("Vessel")), LookupListStore::Outcome::Stored);
        QVERIFY(rarity.renameRefusal(QStringLiteral("Ship"), QStringLiteral("Vessel")).isEmpty());
    }

    void caption_selectsTheCascadeWithoutRegardToCase() {
        // The caption in capitals still selects the cascade of ten targets, while the caption
        // itself is kept exactly as given.
        const LookupList list =
            LookupListStore::forEditor(QStringLiteral("Skills"), QStringLiteral("CI_Skills"),
                                       QStringLiteral("PERSONNEL SKILLS"));
        QCOMPARE(list.targets.size(), 10);
        QCOMPARE(list.caption, QStringLiteral("PERSONNEL SKILLS"));
    }
};

// Runs the tests with a non-GUI application object.
QTEST_GUILESS_MAIN(LookupStoreTest)
#include "tst_lookups_store.moc"
