// The change journal: every kind of change a user makes is undone to exactly the rows before it
// and redone to exactly the rows after it; a failed undo changes nothing; redo ends with a new
// change; the journal keeps the newest changes and survives a restart.
#include "bulkchange/BulkChange.h"
#include "cardeditor/CardLoader.h"
#include "cardeditor/CardStore.h"
#include "cardlist/CardDeletion.h"
#include "data/AppError.h"
#include "data/Database.h"
#include "data/LookupCatalogue.h"
#include "data/Schema.h"
#include "exchange/CardImport.h"
#include "exchange/CsvSource.h"
#include "journal/ChangeCapture.h"
#include "journal/ChangeJournal.h"
#include "journal/JournalPruning.h"
#include "journal/JournalTriggers.h"
#include "lookups/LookupListStore.h"
#include "quickentry/QuickAmount.h"
#include "quickentry/QuickEntryRun.h"
#include "sets/CardSetStore.h"
#include "support/CardFixture.h"
#include "support/TestCollection.h"
#include "wants/CardWantChange.h"
#include "wants/CardWants.h"

#include <QFile>
#include <QTest>
#include <functional>

namespace {
// Every journaled row, with each value's type, so that 2 and 2.0 and '2' differ.
QStringList contents(Database& db) {
    QStringList lines;
    for (const QString& table : JournalTriggers::journaledTables()) {
        // ORDER BY 1 sorts each table on its first column, so rows put back by an undo compare
        // equal whatever order the engine stores them in.
        auto query = db.statement(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(table));
        while (Database::step(*query)) {
            QString line = table;
            for (int i = 0; i < query->getColumnCount(); ++i) {
                const QVariant value = Database::value(query->getColumn(i));
                line += QLatin1Char('|') + QString::fromLatin1(value.typeName()) +
                        QLatin1Char(':') + value.toString();
            }
            lines << line;
        }
    }
    return lines;
}

// The caption must name a known lookup list, since the result is dereferenced unchecked.
LookupList listCalled(const char* caption) {
    return *LookupCatalogue::byCaption(QString::fromLatin1(caption));
}

// `name` identifies the case in failure messages, `label` is the journal label the change must
// produce, and `make` performs the change on a fresh collection.
struct Change {
    const char* name;
    const char* label;
    std::function<void(TestCollection&)> make;
};

using Writer = std::function<void(Database&)>;

// Every card of the set through the quick entry window's run, Next pressed on each with the
// boxes as the window fills them: `typed` in the first shown box, or what the card holds.
// A change of the notes of the first `cards` cards by name, then the journal pruned to `limits`.
void changeNotes(Database& db, const QString& label, int cards,
                 const JournalPruning::Limits& limits) {
    // Capture, update, finish and prune run in one transaction, so each call leaves exactly one
    // journal entry already pruned to `limits`.
    db.transaction([&] {
        ChangeCapture capture(db);
        // The subquery takes the first `cards` names in order. After addCards, 30 picks "Amber
        // Lantern" and "Card 0000" to "Card 0028", since "A" sorts before "C".
        db.exec(QStringLiteral("UPDATE Card_Info SET Notes = ?1 WHERE Card_Name IN (SELECT "
                               "Card_Name FROM Card_Info ORDER BY Card_Name LIMIT ?2)"),
                {label, cards});
        capture.finish(label);
        JournalPruning::prune(db, limits);
    });
}

// The tests treat such limits as a budget of exactly `bytes`, with dataPercent zeroed.
JournalPruning::Limits bytesOnly(qint64 bytes) {
    JournalPruning::Limits limits;
    limits.floorBytes = bytes;
    limits.dataPercent = 0;
    return limits;
}

void addCards(Database& db, int count) {
    QList<CardFixture::Card> cards;
    for (int i = 0; i < count; ++i)
        cards << CardFixture::Card(QStringLiteral("Card %1").arg(i, 4, 10, QLatin1Char('0')));
    CardFixture::addAll(db, cards);
}

void quickEntryRun(Database& db, const QString& typed) {
    QuickEntryRun run = QuickEntryRun::start(db, QuickEntryMode::inventory(),
                                             QStringLiteral("Set A"), QuickEntryRun::Order::ByName);
    // Each card's boxes start from its stored amounts as the window displays them, so an empty
    // `typed` stores exactly what the card already holds.
    do {
        QuickEntryRun::Texts texts;
        for (int slot = 0; slot < QuickEntryCard::slotCount; ++slot)
            texts[size_t(slot)] = QuickAmount::display(QuickEntryMode::inventory(),
                                                       run.current().amounts[size_t(slot)]);
        if (!typed.isEmpty())
            texts[size_t(run.firstShownSlot())] = typed;
        // Every store is required to return -1.
        QCOMPARE(run.storeCurrent(db, texts), -1);
    } while (run.forward());
}
} // namespace
// The metatype declaration lets QTest::addColumn<Writer> carry the std::function through the data
// rows.
Q_DECLARE_METATYPE(Writer)

class ChangeJournalTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestCollection> m_collection;
    Database& db() { return m_collection->db(); }

private Q_SLOTS:
    // The fixture gives three cards, Amber Lantern's details, picture and wants, and Set B's
    // notes.
    void init() {
        m_collection = std::make_unique<TestCollection>();
        CardFixture::clearCards(db());
        CardFixture::addAll(
            db(),
            {{"Amber Lantern", "Personnel"}, {"Quiet Harbour"}, {"Salt Road", "Event", "Set B"}});
        CardFixture::addDetailsAndPicture(db(), QStringLiteral("Amber Lantern"),
                                          QStringLiteral("Personnel"));
        CardWants(db()).set({QStringLiteral("Amber Lantern")}, {2, 1});
        CardSetRecord set;
        set.name = QStringLiteral("Set B");
        set.notes = QStringLiteral("the second");
        CardSetStore(db()).save(set);
        // Clearing both journal tables after the setup means every test starts with an empty
        // journal that holds only its own changes.
        db().exec(QStringLiteral("DELETE FROM Change_Rows"));
        db().exec(QStringLiteral("DELETE FROM Change_Log"));
    }
    void cleanup() { m_collection.reset(); }

    void everyKindOfChangeIsUndoneAndRedoneExactly() {
        const QList<Change> changes{
            {"a new card", "new card \u201cGlass Tower\u201d",
             [](TestCollection& c) {
                 CardRecord card;
                 card.name = QStringLiteral("Glass Tower");
                 card.type = QStringLiteral("Event");
                 CardStore::insert(c.db(), card);
             }},
            {"a renamed card with its details, picture and wants",
             "rename of \u201cAmber Lantern\u201d to \u201cAmber Lamp\u201d",
             [](TestCollection& c) {
                 const auto stored = CardLoader::load(c.db(), QStringLiteral("Amber Lantern"));
                 CardRecord card = stored->card;
                 card.name = QStringLiteral("Amber Lamp");
                 card.notes = QStringLiteral("moved to the blue binder");
                 CardStore::update(c.db(), *stored, card);
             }},
            {"two cards deleted", "delete of 2 cards",
             [](TestCollection& c) {
                 CardDeletion::deleteCards(
                     c.db(), {QStringLiteral("Amber Lantern"), QStringLiteral("Salt Road")});
             }},
            {"a lookup entry renamed into the cards",
             "rename of Rarity entry \u201cCommon\u201d to \u201cPlain\u201d",
             [](TestCollection& c) {
                 LookupListStore(c.db(), listCalled("Rarity"))
                     .rename(QStringLiteral("Common"), QStringLiteral("Plain"));
             }},
            {"a set renamed into the slots", "rename of set \u201cSet B\u201d to \u201cSet Z\u201d",
             [](TestCollection& c) {
                 CardSetStore sets(c.db());
                 CardSetRecord set = *sets.load(QStringLiteral("Set B"));
                 set.name = QStringLiteral("Set Z");
                 sets.save(set, QStringLiteral("Set B"));
             }},
            {"wants of many cards", "wants of 2 cards",
             [](TestCollection& c) {
                 CardWantChange change;
                 change.wanted = 5;
                 CardWants(c.db()).change(
                     {QStringLiteral("Amber Lantern"), QStringLiteral("Quiet Harbour")}, change);
             }},
            {"a quick entry run of two cards", "quick inventory of set \u201cSet A\u201d",
             [](TestCollection& c) {
                 QuickEntryRun run =
                     QuickEntryRun::start(c.db(), QuickEntryMode::inventory(),
                                          QStringLiteral("Set A"), QuickEntryRun::Order::ByName);
                 // Only the first of the three boxes is typed, for each of the two cards of Set A
                 // by name.
                 run.storeCurrent(c.db(), {QStringLiteral("3"), {}, {}});
                 run.forward();
                 run.storeCurrent(c.db(), {QStringLiteral("7"), {}, {}});
             }},
            {"an import adding and updating cards", "import of 2 cards",
             [](TestCollection& c) {
                 const QString path = c.dir().file(QStringLiteral("cards.csv"));
                 QFile file(path);
                 QVERIFY(file.open(QIODevice::WriteOnly));
                 // "Quiet Harbour" already exists and is updated because the mapping is set to
                 // Update. "Lone Beacon" is new. Together they make the "2 cards" of the label.
                 file.write("Card_Name,Card_Type,Notes\nQuiet Harbour,Event,checked\n"
                            "Lone Beacon,Event,new\n");
                 file.close();
                 const CsvSource source = CsvSource::open(path);
                 ImportMapping mapping = ImportMapping::guessed(source.headers());
                 mapping.existing = ImportMapping::Existing::Update;
                 CardImport import(c.db(), source, mapping);
                 import.run();
             }},
        };
        // Calling init() again replaces m_collection with a fresh collection, so each change is
        // measured from the same starting rows and journal.
        for (const Change& change : changes) {
            init();
            const QStringList before = contents(db());
            change.make(*m_collection);
            const QStringList after = contents(db());
            QVERIFY2(after != before, change.name);
            ChangeJournal journal(db());
            QCOMPARE(journal.size(), 1);
            QCOMPARE(journal.nextUndo()->label, QString::fromUtf8(change.label));
            // The undo must return to exactly the rows before the change, typed values included.
            QVERIFY(journal.undo());
            QVERIFY2(contents(db()) == before, change.name);
            QVERIFY(!journal.nextUndo());
            QCOMPARE(journal.nextRedo()->label, QString::fromUtf8(change.label));
            QVERIFY(journal.redo());
            QVERIFY2(contents(db()) == after, change.name);
            // The second undo shows that a redone change can itself be undone to the same rows.
            QVERIFY(journal.undo());
            QVERIFY2(contents(db()) == before, change.name);
        }
    }

    // After three adds, two undos leave only Gold applied. Silver is then the next redo and Bronze
    // the one after it.
    void undoIsNewestFirstAndANewChangeEndsRedo() {
        LookupListStore rarity(db(), listCalled("Rarity"));
        for (const char* entry : {"Gold", "Silver", "Bronze"})
            rarity.add(QString::fromLatin1(entry));
        ChangeJournal journal(db());
        QCOMPARE(journal.undo()->label, QStringLiteral("new Rarity entry \u201cBronze\u201d"));
        QCOMPARE(journal.undo()->label, QStringLiteral("new Rarity entry \u201cSilver\u201d"));
        QCOMPARE(journal.nextRedo()->label, QStringLiteral("new Rarity entry \u201cSilver\u201d"));
        // A change that changes nothing leaves the redo as it was; a real one ends it.
        ChangeCapture::inTransaction(db(), QStringLiteral("nothing"), [] {});
        QVERIFY(journal.nextRedo());
        // Adding Tin is a real change, so the pending redos of Silver and Bronze are dropped.
        rarity.add(QStringLiteral("Tin"));
        QVERIFY(!journal.nextRedo());
        // Two entries remain, Gold's and Tin's, and Silver and Bronze are absent from the table.
        QCOMPARE(journal.size(), 2);
        QCOMPARE(db().texts(QStringLiteral("SELECT Rarity FROM CI_Rarity WHERE Rarity IN ('Gold', "
                                           "'Silver', 'Bronze', 'Tin') ORDER BY 1")),
                 QStringList({"Gold", "Tin"}));
    }

    // Each writer stores what the collection already holds: no change is recorded and the
    // pending Redo stays. The last rows change a value, by case alone or by a typed amount.
    void aChangeOfNoValueRecordsNothing_data() {
        QTest::addColumn<Writer>("write");
        QTest::addColumn<bool>("records");
        const QString amber = QStringLiteral("Amber Lantern");
        QTest::newRow("editor OK on an untouched card") << Writer([amber](Database& db) {
            const auto stored = CardLoader::load(db, amber);
            CardStore::update(db, *stored, stored->card);
        }) << false;
        QTest::newRow("quick inventory Next without an amount")
            << Writer([](Database& db) { quickEntryRun(db, QString()); }) << false;
        QTest::newRow("lookup OK with the same text") << Writer([](Database& db) {
            LookupListStore(db, listCalled("Rarity"))
                .rename(QStringLiteral("Common"), QStringLiteral("Common"));
        }) << false;
        QTest::newRow("Change Selected Cards to the values they hold")
            << Writer([amber](Database& db) {
                   BulkChange(db, {amber, QStringLiteral("Quiet Harbour")})
                       .apply({{QStringLiteral("Copies"), 1, BulkEdit::Operation::SetTo, 1}});
               })
            << false;
        QTest::newRow("wants set to what they are") << Writer([amber](Database& db) {
            CardWants(db).set({amber}, {2, 1});
        }) << false;
        QTest::newRow("lookup renamed by case alone") << Writer([](Database& db) {
            LookupListStore(db, listCalled("Rarity"))
                .rename(QStringLiteral("Common"), QStringLiteral("COMMON"));
        }) << true;
        QTest::newRow("quick inventory Next with an amount")
            << Writer([](Database& db) { quickEntryRun(db, QStringLiteral("4")); }) << true;
    }
    void aChangeOfNoValueRecordsNothing() {
        QFETCH(Writer, write);
        QFETCH(bool, records);
        // Adding Gold and undoing it leaves one pending redo, whose survival shows that a no-op
        // writer recorded nothing.
        LookupListStore(db(), listCalled("Rarity")).add(QStringLiteral("Gold"));
        ChangeJournal journal(db());
        QVERIFY(journal.undo());
        const QStringList before = contents(db());
        // The whole Change_Log is snapshotted, so any row a no-op writer adds, even an empty one,
        // shows up as a difference.
        const QList<QVariantList> log = db().rows(QStringLiteral("SELECT * FROM Change_Log"));
        write(db());
        // Writers that do change a value must be undoable back to the starting rows.
        if (records) {
            QVERIFY(contents(db()) != before);
            QVERIFY(journal.undo());
            QCOMPARE(contents(db()), before);
            return;
        }
        QCOMPARE(contents(db()), before);
        QCOMPARE(db().rows(QStringLiteral("SELECT * FROM Change_Log")), log);
        // The only rows left in Change_Rows belong to the oldest entry, which is Gold's, so a
        // no-op capture leaves no stray rows.
        QCOMPARE(db().scalar(QStringLiteral("SELECT count(*) FROM Change_Rows")).toInt(),
                 db().scalar(QStringLiteral("SELECT count(*) FROM Change_Rows WHERE Change_ID = "
                                            "(SELECT min(Change_ID) FROM Change_Log)"))
                     .toInt());
        QCOMPARE(journal.nextRedo()->label, QStringLiteral("new Rarity entry \u201cGold\u201d"));
    }

    void theJournalKeepsTheNewestChanges() {
        LookupListStore rarity(db(), listCalled("Rarity"));
        // Three more changes than the journal keeps are made, so exactly the three oldest must be
        // dropped.
        for (int i = 0; i < ChangeCapture::kept + 3; ++i)
            rarity.add(QStringLiteral("Grade %1").arg(i));
        ChangeJournal journal(db());
        QCOMPARE(journal.size(), ChangeCapture::kept);
        QCOMPARE(db().scalar(QStringLiteral("SELECT count(DISTINCT Change_ID) FROM Change_Rows"))
                     .toInt(),
                 ChangeCapture::kept);
    }

    // The oldest changes go first until the rest, and room for one more like the newest, fit
    // the budget; the newest stays even alone over it. Undo stops where the journal does.
    void theJournalKeepsWithinItsBudget_data() {
        QTest::addColumn<int>("budgetChanges"); // the budget as the bytes of the newest ones
        QTest::addColumn<QStringList>("undone");
        // With a budget of three changes' bytes, keeping c and d plus room for one more uses all
        // three, so b goes. With two, only d plus room fits. With zero, d stays alone.
        QTest::newRow("room for three") << 3 << QStringList({"d", "c"});
        QTest::newRow("room for two") << 2 << QStringList({"d"});
        QTest::newRow("smaller than the newest") << 0 << QStringList({"d"});
    }
    void theJournalKeepsWithinItsBudget() {
        QFETCH(int, budgetChanges);
        QFETCH(QStringList, undone);
        addCards(db(), 40);
        // A budget of 2^40 bytes keeps pruning from dropping anything while the four changes are
        // built.
        const JournalPruning::Limits generous = bytesOnly(qint64(1) << 40);
        for (const char* label : {"a", "b", "c", "d"})
            changeNotes(db(), QString::fromLatin1(label), 30, generous);
        const qint64 each =
            db().scalar(QStringLiteral("SELECT max(Bytes) FROM Change_Log")).toLongLong();
        // Each change must cost over 48 bytes for each of its 30 rows, so the budgets below are
        // driven by the saved rows.
        QVERIFY(each > 30 * 48);
        db().transaction([&] { JournalPruning::prune(db(), bytesOnly(budgetChanges * each)); });
        ChangeJournal journal(db());
        QStringList labels;
        // Undo runs until it returns nothing, collecting labels newest first, which is the order
        // `undone` lists them in.
        while (const auto change = journal.undo())
            labels << change->label;
        QCOMPARE(labels, undone);
        // No Change_Rows may be left whose entry was pruned from Change_Log.
        QCOMPARE(db().scalar(QStringLiteral("SELECT count(*) FROM Change_Rows WHERE Change_ID NOT "
                                            "IN (SELECT Change_ID FROM Change_Log)"))
                     .toInt(),
                 0);
    }

    // Changes beyond the budget reuse the pages the older ones leave: the file stops growing.
    void theJournalReusesItsSpace() {
        addCards(db(), 300);
        const auto pages = [this] {
            return db().scalar(QStringLiteral("PRAGMA page_count")).toLongLong();
        };
        // Notes of one length throughout, so that every change takes the same bytes.
        for (const QString& label : {QStringLiteral("warm-up 1"), QStringLiteral("warm-up 2")})
            changeNotes(db(), label, 300, bytesOnly(qint64(1) << 40));
        const qint64 each =
            db().scalar(QStringLiteral("SELECT max(Bytes) FROM Change_Log")).toLongLong();
        // Four changes' worth of bytes keeps three changes plus room for one more, which the size
        // check of 3 below confirms.
        const JournalPruning::Limits limits = bytesOnly(4 * each);
        qint64 settled = 0;
        for (int round = 0; round < 30; ++round) {
            // Padding the round to width 3 keeps every label, and so every note, the same length:
            // "round   0" and "round  29" both have nine characters.
            changeNotes(db(), QStringLiteral("round %1").arg(round, 3), 300, limits);
            // The page count after ten rounds is taken as settled, and the twenty rounds after it
            // must not grow the file.
            if (round == 9)
                settled = pages();
        }
        QCOMPARE(pages(), settled);
        QCOMPARE(ChangeJournal(db()).size(), 3);
        QVERIFY(JournalPruning::journalBytes(db()) <= 4 * each);
    }

    void aFailedUndoChangesNothing_data() {
        QTest::addColumn<QString>("fault");
        // A write the engine refuses in the middle of the undo.
        QTest::newRow("refused write")
            << QStringLiteral("CREATE TRIGGER Refuse BEFORE INSERT ON Card_Info WHEN NEW.Card_Name "
                              "= 'Salt Road' BEGIN SELECT RAISE(ABORT, 'disk full'); END");
        // A change made behind the journal's back: the row to put back is taken.
        QTest::newRow("collection out of step")
            << QStringLiteral("INSERT INTO Card_Info (Card_Name) VALUES ('Salt Road')");
    }
    // Deleting two cards gives one entry whose undo must put Salt Road back, the row each fault is
    // aimed at.
    void aFailedUndoChangesNothing() {
        QFETCH(QString, fault);
        CardDeletion::deleteCards(db(),
                                  {QStringLiteral("Amber Lantern"), QStringLiteral("Salt Road")});
        // The fault either adds a trigger that aborts Salt Road's insert, or puts Salt Road back
        // beforehand so the undo's insert collides with it.
        db().exec(fault);
        const QStringList before = contents(db());
        const QList<QVariantList> journalRows =
            db().rows(QStringLiteral("SELECT * FROM Change_Rows ORDER BY Row_ID"));
        ChangeJournal journal(db());
        // The throw must roll everything back: the same rows, the same journal rows, the entry
        // still undoable, no redo, and capturing back at 0.
        QVERIFY_THROWS_EXCEPTION(AppError, journal.undo());
        QCOMPARE(contents(db()), before);
        QCOMPARE(db().rows(QStringLiteral("SELECT * FROM Change_Rows ORDER BY Row_ID")),
                 journalRows);
        QCOMPARE(journal.nextUndo()->label, QStringLiteral("delete of 2 cards"));
        QVERIFY(!journal.nextRedo());
        QCOMPARE(JournalTriggers::capturing(db()), 0);
    }

    // A column added by a later version (here by a test's own step) is one the saved rows do
    // not hold: undo and redo leave it as it is, and a row put back takes its default.
    void aColumnAddedLaterIsLeftAlone_data() {
        QTest::addColumn<Writer>("write");
        QTest::addColumn<QString>("grade");
        QTest::newRow("a changed card") << Writer([](Database& db) {
            const auto stored = CardLoader::load(db, QStringLiteral("Amber Lantern"));
            CardRecord card = stored->card;
            card.notes = QStringLiteral("moved to the blue binder");
            CardStore::update(db, *stored, card);
        }) << QStringLiteral("graded later");
        QTest::newRow("a deleted card") << Writer([](Database& db) {
            CardDeletion::deleteCard(db, QStringLiteral("Amber Lantern"));
        }) << QStringLiteral("ungraded");
    }
    void aColumnAddedLaterIsLeftAlone() {
        QFETCH(Writer, write);
        QFETCH(QString, grade);
        const QStringList before = contents(db());
        write(db());
        // Each entry records the schema version its rows were saved under.
        QCOMPARE(db().scalar(QStringLiteral("SELECT Schema_Version FROM Change_Log")).toInt(),
                 Schema::currentVersion);
        // Adding Grade with a default, filling it, and raising the user version imitates a later
        // program version.
        db().transaction([&] {
            db().exec(QStringLiteral("ALTER TABLE Card_Info ADD COLUMN Grade TEXT DEFAULT "
                                     "'ungraded'"));
            db().exec(QStringLiteral("UPDATE Card_Info SET Grade = 'graded later'"));
            db().setUserVersion(Schema::currentVersion + 1);
        });
        const QString amberGrade =
            QStringLiteral("SELECT Grade FROM Card_Info WHERE Card_Name = 'Amber Lantern'");
        ChangeJournal journal(db());
        QVERIFY(journal.undo());
        QCOMPARE(db().scalar(amberGrade).toString(), grade);
        // When the card was changed, Amber keeps its "graded later" Grade, so all three cards
        // match. When it was deleted, Amber comes back with the default "ungraded", so only two
        // match.
        QCOMPARE(db().scalar(QStringLiteral("SELECT count(*) FROM Card_Info WHERE Grade = "
                                            "'graded later'"))
                     .toInt(),
                 grade == QLatin1String("ungraded") ? 2 : 3);
        // Every Grade is reset before the redo and undo round, so the second check starts from the
        // same state as the first.
        db().exec(QStringLiteral("UPDATE Card_Info SET Grade = 'graded later'"));
        QVERIFY(journal.redo());
        QVERIFY(journal.undo());
        QCOMPARE(db().scalar(amberGrade).toString(), grade);
        // Dropping Grade returns the table to the columns `before` was taken with, so the rows
        // must match it exactly.
        db().exec(QStringLiteral("ALTER TABLE Card_Info DROP COLUMN Grade"));
        QCOMPARE(contents(db()), before);
    }

    // A version 4 collection's journal is converted by the upgrade (it can still be replayed);
    // an entry older than the journal can read is retired, and Undo stops there.
    void anUpgradeConvertsOrRetiresTheJournal() {
        CardDeletion::deleteCard(db(), QStringLiteral("Quiet Harbour"));
        CardDeletion::deleteCard(db(), QStringLiteral("Salt Road"));
        const QString log =
            QStringLiteral("SELECT Label, Schema_Version, Bytes > 0 FROM Change_Log "
                           "ORDER BY Change_ID");
        // Dropping Bytes and Schema_Version and setting user version 4 makes the journal look like
        // one saved by a version 4 collection.
        db().transaction([&] {
            db().exec(QStringLiteral("ALTER TABLE Change_Log DROP COLUMN Bytes"));
            db().exec(QStringLiteral("ALTER TABLE Change_Log DROP COLUMN Schema_Version"));
            db().setUserVersion(4);
        });
        Schema::checkCollection(db());
        Schema::upgrade(db());
        QCOMPARE(db().userVersion(), Schema::currentVersion);
        const QString harbour = QStringLiteral("delete of \u201cQuiet Harbour\u201d");
        const QString salt = QStringLiteral("delete of \u201cSalt Road\u201d");
        // The upgrade gives each converted entry version 4 and a positive byte count.
        QCOMPARE(db().rows(log), QList<QVariantList>({{harbour, 4, 1}, {salt, 4, 1}}));

        // Marking the harbour entry as older than the journal can read and upgrading again retires
        // that entry together with its rows.
        db().exec(QStringLiteral("UPDATE Change_Log SET Schema_Version = ? WHERE Label = ?"),
                  {Schema::journalReadableFrom - 1, harbour});
        db().setUserVersion(4);
        Schema::upgrade(db());
        QCOMPARE(db().rows(log), QList<QVariantList>({{salt, 4, 1}}));
        QCOMPARE(db().scalar(QStringLiteral("SELECT count(DISTINCT Change_ID) FROM Change_Rows"))
                     .toInt(),
                 1);
        ChangeJournal journal(db());
        // Only Salt Road's deletion can be undone, and it puts back exactly one Card_Info row.
        QVERIFY(journal.undo());
        QVERIFY(!journal.nextUndo());
        QCOMPARE(
            CardFixture::rowsFor(db(), QStringLiteral("Card_Info"), QStringLiteral("Salt Road")),
            1);
    }

    void theJournalOutlivesTheConnection() {
        CardDeletion::deleteCard(db(), QStringLiteral("Quiet Harbour"));
        // A second connection starts as the program does after a restart: no triggers yet.
        Database reopened(db().path(), Database::Mode::ReadWrite);
        ChangeJournal journal(reopened);
        QCOMPARE(journal.undo()->label, QStringLiteral("delete of \u201cQuiet Harbour\u201d"));
        QVERIFY(reopened
                    .scalar(QStringLiteral("SELECT 1 FROM Card_Info WHERE Card_Name = "
                                           "'Quiet Harbour'"))
                    .isValid());
    }
};

QTEST_GUILESS_MAIN(ChangeJournalTest)
#include "tst_change_journal.moc"
