// The change journal: every kind of change a user makes is undone to exactly the rows before it
// and redone to exactly the rows after it; a failed undo changes nothing; redo ends with a new
// change; the journal keeps the newest changes and survives a restart.
#include "cardeditor/CardLoader.h"
#include "cardeditor/CardStore.h"
#include "cardlist/CardDeletion.h"
#include "data/AppError.h"
#include "data/Database.h"
#include "data/LookupCatalogue.h"
#include "exchange/CardImport.h"
#include "exchange/CsvSource.h"
#include "journal/ChangeCapture.h"
#include "journal/ChangeJournal.h"
#include "journal/JournalTriggers.h"
#include "lookups/LookupListStore.h"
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

LookupList listCalled(const char* caption) {
    return *LookupCatalogue::byCaption(QString::fromLatin1(caption));
}

struct Change {
    const char* name;
    const char* label;
    std::function<void(TestCollection&)> make;
};
} // namespace

class ChangeJournalTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestCollection> m_collection;
    Database& db() { return m_collection->db(); }

private Q_SLOTS:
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
                 run.storeCurrent(c.db(), {QStringLiteral("3"), {}, {}});
                 run.forward();
                 run.storeCurrent(c.db(), {QStringLiteral("7"), {}, {}});
             }},
            {"an import adding and updating cards", "import of 2 cards",
             [](TestCollection& c) {
                 const QString path = c.dir().file(QStringLiteral("cards.csv"));
                 QFile file(path);
                 QVERIFY(file.open(QIODevice::WriteOnly));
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
        for (const Change& change : changes) {
            init();
            const QStringList before = contents(db());
            change.make(*m_collection);
            const QStringList after = contents(db());
            QVERIFY2(after != before, change.name);
            ChangeJournal journal(db());
            QCOMPARE(journal.size(), 1);
            QCOMPARE(journal.nextUndo()->label, QString::fromUtf8(change.label));
            QVERIFY(journal.undo());
            QVERIFY2(contents(db()) == before, change.name);
            QVERIFY(!journal.nextUndo());
            QCOMPARE(journal.nextRedo()->label, QString::fromUtf8(change.label));
            QVERIFY(journal.redo());
            QVERIFY2(contents(db()) == after, change.name);
            QVERIFY(journal.undo());
            QVERIFY2(contents(db()) == before, change.name);
        }
    }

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
        rarity.add(QStringLiteral("Tin"));
        QVERIFY(!journal.nextRedo());
        QCOMPARE(journal.size(), 2);
        QCOMPARE(db().texts(QStringLiteral("SELECT Rarity FROM CI_Rarity WHERE Rarity IN ('Gold', "
                                           "'Silver', 'Bronze', 'Tin') ORDER BY 1")),
                 QStringList({"Gold", "Tin"}));
    }

    void theJournalKeepsTheNewestChanges() {
        LookupListStore rarity(db(), listCalled("Rarity"));
        for (int i = 0; i < ChangeCapture::kept + 3; ++i)
            rarity.add(QStringLiteral("Grade %1").arg(i));
        ChangeJournal journal(db());
        QCOMPARE(journal.size(), ChangeCapture::kept);
        QCOMPARE(db().scalar(QStringLiteral("SELECT count(DISTINCT Change_ID) FROM Change_Rows"))
                     .toInt(),
                 ChangeCapture::kept);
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
    void aFailedUndoChangesNothing() {
        QFETCH(QString, fault);
        CardDeletion::deleteCards(db(),
                                  {QStringLiteral("Amber Lantern"), QStringLiteral("Salt Road")});
        db().exec(fault);
        const QStringList before = contents(db());
        const QList<QVariantList> journalRows =
            db().rows(QStringLiteral("SELECT * FROM Change_Rows ORDER BY Row_ID"));
        ChangeJournal journal(db());
        QVERIFY_THROWS_EXCEPTION(AppError, journal.undo());
        QCOMPARE(contents(db()), before);
        QCOMPARE(db().rows(QStringLiteral("SELECT * FROM Change_Rows ORDER BY Row_ID")),
                 journalRows);
        QCOMPARE(journal.nextUndo()->label, QStringLiteral("delete of 2 cards"));
        QVERIFY(!journal.nextRedo());
        QCOMPARE(JournalTriggers::capturing(db()), 0);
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
