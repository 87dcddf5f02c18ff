// Every store of the program that writes a table of the journal does so inside a recorded
// change: a write the journal did not see could be overwritten by a later undo without a way
// back. Each writer runs on a sample collection while extra triggers note any write to a
// journaled table made outside a change.
#include "bulkchange/BulkChange.h"
#include "cardeditor/CardLoader.h"
#include "cardeditor/CardStore.h"
#include "cardlist/CardDeletion.h"
#include "collection/PictureGathering.h"
#include "data/Database.h"
#include "data/LookupCatalogue.h"
#include "journal/ChangeJournal.h"
#include "journal/JournalTriggers.h"
#include "lookups/LookupListStore.h"
#include "quickentry/QuickEntryMode.h"
#include "quickentry/QuickEntryRun.h"
#include "sets/CardSetStore.h"
#include "sets/SetPictureStore.h"
#include "support/TestCollection.h"
#include "wants/CardWants.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <functional>

namespace {
using Writer = std::function<void(Database&)>;

QString firstCard(Database& db) {
    return db.scalar(QStringLiteral("SELECT Card_Name FROM Card_Info ORDER BY Card_Name LIMIT 1"))
        .toString();
}

QString firstSet(Database& db) {
    return db
        .scalar(QStringLiteral("SELECT Card_Set_Name FROM Card_Set ORDER BY Card_Set_Name LIMIT 1"))
        .toString();
}

LookupListStore rarities(Database& db) {
    const LookupList* list = LookupCatalogue::byCaption(QStringLiteral("Rarity"));
    return LookupListStore(db,
                           LookupListStore::forEditor(list->column, list->table, list->caption));
}

// Notes every write to a journaled table made while no change is being captured.
void watchUnrecordedWrites(Database& db) {
    JournalTriggers::ensureInstalled(db);
    db.exec(QStringLiteral("CREATE TEMP TABLE Unrecorded (Table_Name TEXT)"));
    for (const QString& table : JournalTriggers::journaledTables())
        for (const char* action : {"INSERT", "UPDATE", "DELETE"})
            db.exec(QStringLiteral("CREATE TEMP TRIGGER Unrecorded_%1_%2 AFTER %2 ON main.%1 WHEN "
                                   "NOT EXISTS (SELECT 1 FROM temp.Journal_Now) BEGIN INSERT INTO "
                                   "Unrecorded VALUES ('%1'); END")
                        .arg(table, QLatin1String(action)));
}

int changes(Database& db) {
    return db.scalar(QStringLiteral("SELECT count(*) FROM Change_Log")).toInt();
}
} // namespace

Q_DECLARE_METATYPE(Writer)

class EveryWriteRecordedTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestCollection> m_collection;

private Q_SLOTS:
    void init() {
        TestProgramDir::Options options;
        options.sampleCards = 12;
        m_collection = std::make_unique<TestCollection>(options);
    }
    void cleanup() { m_collection.reset(); }

    void everyStoreIsARecordedChange_data() {
        QTest::addColumn<Writer>("setup"); // before the watch: what the writer needs
        QTest::addColumn<Writer>("writer");
        const Writer nothing = [](Database&) {};
        QTest::newRow("new card") << nothing << Writer([](Database& db) {
            CardRecord card;
            card.name = QStringLiteral("Writer Probe");
            card.type = QStringLiteral("Event");
            CardStore::insert(db, card);
        });
        QTest::newRow("card edited") << nothing << Writer([](Database& db) {
            CardRecord card = CardLoader::load(db, firstCard(db))->card;
            card.notes = QStringLiteral("Edited by the probe");
            CardStore::update(db, card.name, card);
        });
        QTest::newRow("card deleted")
            << nothing << Writer([](Database& db) { CardDeletion::deleteCard(db, firstCard(db)); });
        QTest::newRow("wants") << nothing << Writer([](Database& db) {
            CardWants(db).set({firstCard(db)}, CardWant{3, 1});
        });
        QTest::newRow("change selected cards") << nothing << Writer([](Database& db) {
            BulkChange(db, {firstCard(db)})
                .apply({BulkEdit{QStringLiteral("Rarity"), 1, BulkEdit::Operation::SetTo,
                                 QStringLiteral("Rare")}});
        });
        QTest::newRow("lookup entry added, renamed, removed")
            << nothing << Writer([](Database& db) {
                   LookupListStore store = rarities(db);
                   store.add(QStringLiteral("Probe Rarity"));
                   store.rename(QStringLiteral("Probe Rarity"), QStringLiteral("Probe Rarity 2"));
                   store.remove(QStringLiteral("Probe Rarity 2"));
               });
        QTest::newRow("set renamed") << nothing << Writer([](Database& db) {
            CardSetStore store(db);
            const QString old = firstSet(db);
            CardSetRecord record = *store.load(old);
            record.name = QStringLiteral("Probe Set");
            store.save(record, old);
        });
        QTest::newRow("set picture") << nothing << Writer([](Database& db) {
            SetPictureStore(db).store(firstSet(db), QStringLiteral("/probe/set.jpg"));
        });
        QTest::newRow("quick inventory") << nothing << Writer([](Database& db) {
            QuickEntryRun run = QuickEntryRun::start(db, QuickEntryMode::inventory(), firstSet(db),
                                                     QuickEntryRun::Order::ByName);
            QuickEntryRun::Texts texts;
            texts.fill(QStringLiteral("7"));
            run.storeCurrent(db, texts);
        });
        // A picture stored by a path outside the collection (as an older collection holds it).
        QTest::newRow("gather pictures") << Writer([](Database& db) {
            const QString outside = QDir(QFileInfo(db.path()).absolutePath())
                                        .absoluteFilePath(QStringLiteral("outside.jpg"));
            QFile file(outside);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("a picture's bytes");
            file.close();
            db.exec(QStringLiteral("UPDATE Card_Picture SET Picture_Location = ? WHERE Card_Name = "
                                   "?"),
                    {outside, firstCard(db)});
        }) << Writer([](Database& db) { QCOMPARE(PictureGathering::run(db).gathered, 1); });
    }
    void everyStoreIsARecordedChange() {
        QFETCH(Writer, setup);
        QFETCH(Writer, writer);
        Database& db = m_collection->db();
        setup(db);
        watchUnrecordedWrites(db);
        const int before = changes(db);
        writer(db);
        QCOMPARE(db.texts(QStringLiteral("SELECT DISTINCT Table_Name FROM temp.Unrecorded")),
                 QStringList());
        QVERIFY(changes(db) > before);
    }

    // A set renamed, then given a picture: Undo takes back only the picture, and Redo gives it
    // again; the rename's own undo then finds the picture row as the rename left it.
    void aSetPictureIsUndoneOnItsOwn() {
        Database& db = m_collection->db();
        CardSetStore sets(db);
        const QString old = firstSet(db);
        CardSetRecord record = *sets.load(old);
        record.name = QStringLiteral("Iron Surge");
        sets.save(record, old);
        const QVariant before = SetPictureStore(db).picture(record.name);
        SetPictureStore(db).store(record.name, QStringLiteral("/pictures/surge.jpg"));
        ChangeJournal journal(db);
        QVERIFY(journal.undo());
        QCOMPARE(SetPictureStore(db).picture(record.name), before);
        QVERIFY(sets.load(record.name));
        QVERIFY(journal.redo());
        QCOMPARE(SetPictureStore(db).picture(record.name),
                 QVariant(QStringLiteral("/pictures/surge.jpg")));
        QVERIFY(journal.undo());
        QVERIFY(journal.undo());
        QVERIFY(sets.load(old));
        QCOMPARE(SetPictureStore(db).picture(old), before);
    }

    // A picture file copied in by a change lives on while an undone change can be redone; a
    // new change ends the redo, and the file nothing names any more goes with it. Files that
    // cards still name stay.
    void aCopiedPictureGoesWhenItsRedoIsGone() {
        Database& db = m_collection->db();
        const QDir collection = QFileInfo(db.path()).absoluteDir();
        const QString outside = collection.absoluteFilePath(QStringLiteral("outside.jpg"));
        QFile file(outside);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("a picture's bytes");
        file.close();
        const QString card = firstCard(db);
        db.exec(QStringLiteral("UPDATE Card_Picture SET Picture_Location = ? WHERE Card_Name = ?"),
                {outside, card});
        const auto pictureFiles = [&] {
            return QDir(collection.filePath(QStringLiteral("pictures"))).entryList(QDir::Files);
        };
        const QStringList before = pictureFiles();
        QCOMPARE(PictureGathering::run(db).gathered, 1);
        const QString copied =
            db.scalar(
                  QStringLiteral("SELECT Picture_Location FROM Card_Picture WHERE Card_Name = ?"),
                  {card})
                .toString();
        QVERIFY(copied.startsWith(QStringLiteral("pictures/")));
        QVERIFY(QFile::exists(collection.filePath(copied)));
        ChangeJournal journal(db);
        QVERIFY(journal.undo());
        QVERIFY(QFile::exists(collection.filePath(copied))); // a redo may want it
        QVERIFY(journal.redo());
        QVERIFY(journal.undo());
        CardWants(db).set({card}, CardWant{2, 1}); // a new change: no redo any more
        QVERIFY(!QFile::exists(collection.filePath(copied)));
        QCOMPARE(pictureFiles(), before);
        QVERIFY(QFile::exists(outside));
    }
};

QTEST_GUILESS_MAIN(EveryWriteRecordedTest)
#include "tst_every_write_recorded.moc"
