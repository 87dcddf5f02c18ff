// The card sets' rules: the entry checks, storing with the picture row, the rename carried into
// the cards (exact letter case only) and into Set_Picture, all or nothing, and deleting.
#include "data/AppError.h"
#include "data/Database.h"
#include "sets/CardSetStore.h"
#include "sets/SetPictureStore.h"
#include "support/TestCollection.h"

#include <QTest>

namespace {
// The notes are non-empty, so a record built here passes the NoNotes check and fails only on its
// name.
CardSetRecord setNamed(const QString& name) {
    CardSetRecord record;
    record.name = name;
    record.notes = QStringLiteral("Notes of ") + name;
    return record;
}

// A card whose three slots hold the given set names.
void addCard(Database& db, const QString& card, const QString& s1, const QString& s2,
             const QString& s3) {
    // Each card also gets a border type and a count of 2 in slot 1, so the rename test can prove
    // those values survive a rename.
    db.exec(QStringLiteral("INSERT INTO Card_Info (Card_Name, Owned_CardSet_1, Owned_CardSet_2, "
                           "Owned_CardSet_3, Owned_BorderType_1, Owned_1) VALUES (?, ?, ?, ?, "
                           "'Black Border', 2)"),
            {card, s1, s2, s3});
}

// first() assumes the card exists; a NULL slot reads back as an empty string.
QStringList slotsOf(Database& db, const QString& card) {
    const QVariantList row =
        db.rows(QStringLiteral("SELECT Owned_CardSet_1, Owned_CardSet_2, Owned_CardSet_3 FROM "
                               "Card_Info WHERE Card_Name = ?"),
                {card})
            .first();
    return {row.at(0).toString(), row.at(1).toString(), row.at(2).toString()};
}
} // namespace

// Each test starts from a collection that holds only the set "Alpha" and the picture row its save
// creates.
class SetStoreTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestCollection> m_collection;
    Database& db() { return m_collection->db(); }
    int count(const QString& sql, const QVariantList& params = {}) {
        return db().scalar(sql, params).toInt();
    }

private Q_SLOTS:
    void init() {
        m_collection = std::make_unique<TestCollection>();
        db().exec(QStringLiteral("DELETE FROM Card_Set"));
        db().exec(QStringLiteral("DELETE FROM Set_Picture"));
        CardSetStore store(db());
        // The save must return Ok here, because later tests depend on Alpha and its picture row
        // being present.
        QCOMPARE(store.save(setNamed(QStringLiteral("Alpha"))), CardSetStore::Check::Ok);
    }
    void cleanup() { m_collection.reset(); }

    // The apostrophe in "Aardvark's" is passed as a bound parameter and sorts ahead of "Alpha".
    void names_inAlphabeticalOrder() {
        CardSetStore store(db());
        store.save(setNamed(QStringLiteral("beta")));
        store.save(setNamed(QStringLiteral("Aardvark's")));
        QCOMPARE(store.names(), (QStringList{QStringLiteral("Aardvark's"), QStringLiteral("Alpha"),
                                             QStringLiteral("beta")}));
    }

    // The rows fix the order of the checks: with both fields empty, NoName wins over NoNotes.
    // "ALPHA" counts as a duplicate of "Alpha", so the duplicate check ignores case.
    void checks_inTheirOrder_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<int>("expected");
        QTest::newRow("both empty: the name first")
            << QString() << QString() << int(CardSetStore::Check::NoName);
        QTest::newRow("no notes") << QStringLiteral("Gamma") << QString()
                                  << int(CardSetStore::Check::NoNotes);
        QTest::newRow("another set's name") << QStringLiteral("ALPHA") << QStringLiteral("x")
                                            << int(CardSetStore::Check::Duplicate);
        QTest::newRow("fine") << QStringLiteral("Gamma") << QStringLiteral("x")
                              << int(CardSetStore::Check::Ok);
    }
    void checks_inTheirOrder() {
        QFETCH(QString, name);
        QFETCH(QString, notes);
        QFETCH(int, expected);
        CardSetRecord record;
        record.name = name;
        record.notes = notes;
        CardSetStore store(db());
        QCOMPARE(int(store.save(record)), expected);
        // Alpha is always present, so there are 2 rows only when the save returns Ok; any failed
        // check must store nothing.
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Card_Set")),
                 expected == int(CardSetStore::Check::Ok) ? 2 : 1);
    }

    // The name contains both an apostrophe and double quotes, to check that it is stored and read
    // back unchanged. borderType2 is never set and must load as "N/A"; the new picture row exists
    // but holds a null picture.
    void newSet_storesEveryFieldAndAPictureRow() {
        CardSetRecord record = setNamed(QStringLiteral("Rook's \"Gambit\""));
        record.releaseDate = QStringLiteral("03/14/2021");
        record.numberOfCards = 240;
        record.numberNeeded = 12;
        record.borderType1 = QStringLiteral("Black Border");
        record.borderValue1 = 185.5;
        record.releaseOption = 2;
        CardSetStore store(db());
        QCOMPARE(store.save(record), CardSetStore::Check::Ok);
        const CardSetRecord loaded = *store.load(record.name);
        QCOMPARE(loaded.releaseDate, record.releaseDate);
        QCOMPARE(loaded.numberOfCards, 240);
        QCOMPARE(loaded.numberNeeded, 12);
        QCOMPARE(loaded.borderType1, record.borderType1);
        QCOMPARE(loaded.borderValue1, 185.5);
        QCOMPARE(loaded.borderType2, QStringLiteral("N/A"));
        QCOMPARE(loaded.releaseOption, 2);
        QCOMPARE(loaded.notes, record.notes);
        QVERIFY(SetPictureStore(db()).names().contains(record.name));
        QVERIFY(SetPictureStore(db()).picture(record.name).isNull());
    }

    // A NULL in Notes written by other code must load as "N/A", not as an empty string.
    void nullNotes_readAsNone() {
        db().exec(QStringLiteral("UPDATE Card_Set SET Notes = NULL"));
        QCOMPARE(CardSetStore(db()).load(QStringLiteral("Alpha"))->notes, QStringLiteral("N/A"));
    }

    // Card One has Alpha in slots 1 and 3, and both are renamed while its N/A slot stays. On card
    // Two, only the exact-case Alpha in slot 2 changes; ALPHA and Other are kept. The picture row
    // is renamed and keeps its path.
    void rename_carriedIntoExactCaseSlotsAndThePicture() {
        addCard(db(), QStringLiteral("One"), QStringLiteral("Alpha"), QStringLiteral("N/A"),
                QStringLiteral("Alpha"));
        addCard(db(), QStringLiteral("Two"), QStringLiteral("ALPHA"), QStringLiteral("Alpha"),
                QStringLiteral("Other"));
        SetPictureStore(db()).store(QStringLiteral("Alpha"), QStringLiteral("/pics/alpha.jpg"));
        CardSetStore store(db());
        // The second argument is the name the set had before, which is what makes this save a
        // rename.
        QCOMPARE(store.save(setNamed(QStringLiteral("Beta's")), QStringLiteral("Alpha")),
                 CardSetStore::Check::Ok);
        QCOMPARE(slotsOf(db(), QStringLiteral("One")), (QStringList{"Beta's", "N/A", "Beta's"}));
        QCOMPARE(slotsOf(db(), QStringLiteral("Two")), (QStringList{"ALPHA", "Beta's", "Other"}));
        QCOMPARE(store.names(), QStringList{QStringLiteral("Beta's")});
        QCOMPARE(SetPictureStore(db()).names(), QStringList{QStringLiteral("Beta's")});
        QCOMPARE(SetPictureStore(db()).picture(QStringLiteral("Beta's")).toString(),
                 QStringLiteral("/pics/alpha.jpg"));
        // Counts and border types of the slots stay.
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Card_Info WHERE Owned_1 = 2 AND "
                                      "Owned_BorderType_1 = 'Black Border'")),
                 2);
    }

    // When the name is unchanged, even a lower-case "alpha" slot is left alone, while the set's
    // other fields still update.
    void editWithoutRename_touchesNoCard() {
        addCard(db(), QStringLiteral("One"), QStringLiteral("alpha"), QStringLiteral("N/A"),
                QStringLiteral("N/A"));
        CardSetRecord record = setNamed(QStringLiteral("Alpha"));
        record.numberOfCards = 99;
        QCOMPARE(CardSetStore(db()).save(record, QStringLiteral("Alpha")), CardSetStore::Check::Ok);
        QCOMPARE(slotsOf(db(), QStringLiteral("One")).first(), QStringLiteral("alpha"));
        QCOMPARE(CardSetStore(db()).load(QStringLiteral("Alpha"))->numberOfCards, 99);
    }

    // Editing without a rename recreates the missing picture row. The rename that follows then
    // moves that same row, leaving only Delta.
    void edit_createsAMissingPictureRow() {
        db().exec(QStringLiteral("DELETE FROM Set_Picture"));
        QCOMPARE(
            CardSetStore(db()).save(setNamed(QStringLiteral("Alpha")), QStringLiteral("Alpha")),
            CardSetStore::Check::Ok);
        QCOMPARE(SetPictureStore(db()).names(), QStringList{QStringLiteral("Alpha")});
        QCOMPARE(
            CardSetStore(db()).save(setNamed(QStringLiteral("Delta")), QStringLiteral("Alpha")),
            CardSetStore::Check::Ok);
        QCOMPARE(SetPictureStore(db()).names(), QStringList{QStringLiteral("Delta")});
    }

    // A deleted set leaves its picture row; a set later given that name takes the row over.
    void leftoverPictureRow_isTakenOver_data() {
        QTest::addColumn<bool>("byRename");
        QTest::newRow("new set") << false;
        QTest::newRow("renamed set") << true;
    }
    // After the delete, Gone's row still holds /old.jpg. A new set named Gone takes the row over
    // with a null picture, while a rename of Alpha to Gone brings Alpha's /alpha.jpg with it.
    void leftoverPictureRow_isTakenOver() {
        QFETCH(bool, byRename);
        CardSetStore store(db());
        store.save(setNamed(QStringLiteral("Gone")));
        SetPictureStore(db()).store(QStringLiteral("Gone"), QStringLiteral("/old.jpg"));
        store.remove(QStringLiteral("Gone"));
        QVERIFY(SetPictureStore(db()).names().contains(QStringLiteral("Gone")));
        SetPictureStore(db()).store(QStringLiteral("Alpha"), QStringLiteral("/alpha.jpg"));
        QCOMPARE(store.save(setNamed(QStringLiteral("Gone")),
                            byRename ? QStringLiteral("Alpha") : QString()),
                 CardSetStore::Check::Ok);
        const QVariant picture = SetPictureStore(db()).picture(QStringLiteral("Gone"));
        QCOMPARE(picture, byRename ? QVariant(QStringLiteral("/alpha.jpg")) : QVariant());
    }

    void failedRename_changesNothing() {
        addCard(db(), QStringLiteral("One"), QStringLiteral("Alpha"), QStringLiteral("Alpha"),
                QStringLiteral("Alpha"));
        // The third slot is written last: the set, its picture and two slots come before it.
        db().exec(QStringLiteral("CREATE TRIGGER fail BEFORE UPDATE OF Owned_CardSet_3 ON "
                                 "Card_Info BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        CardSetStore store(db());
        // The failure must reach the caller as an AppError rather than being swallowed.
        QVERIFY_THROWS_EXCEPTION(
            AppError, store.save(setNamed(QStringLiteral("Beta")), QStringLiteral("Alpha")));
        QCOMPARE(store.names(), QStringList{QStringLiteral("Alpha")});
        QCOMPARE(SetPictureStore(db()).names(), QStringList{QStringLiteral("Alpha")});
        QCOMPARE(slotsOf(db(), QStringLiteral("One")), (QStringList{"Alpha", "Alpha", "Alpha"}));
    }

    // Unlike the rename, this lookup matches the upper-case "ALPHA" against "Alpha" in whichever
    // slot it sits.
    void usedByCards_inAnySlotAndAnyCase_data() {
        QTest::addColumn<int>("slot");
        QTest::newRow("slot 1") << 1;
        QTest::newRow("slot 2") << 2;
        QTest::newRow("slot 3") << 3;
    }
    void usedByCards_inAnySlotAndAnyCase() {
        QFETCH(int, slot);
        QStringList slots{QStringLiteral("N/A"), QStringLiteral("N/A"), QStringLiteral("N/A")};
        slots[slot - 1] = QStringLiteral("ALPHA");
        addCard(db(), QStringLiteral("One"), slots.at(0), slots.at(1), slots.at(2));
        CardSetStore store(db());
        QVERIFY(store.usedByCards(QStringLiteral("Alpha")));
        QVERIFY(!store.usedByCards(QStringLiteral("Other")));
    }

    // Removing the set keeps its picture row, which a later set with that name can take over.
    void remove_deletesOnlyTheSetRow() {
        CardSetStore store(db());
        store.remove(QStringLiteral("Alpha"));
        QVERIFY(store.names().isEmpty());
        QCOMPARE(SetPictureStore(db()).names(), QStringList{QStringLiteral("Alpha")});
    }

    // There is no picture before the first store. An empty path is stored as "N/A", and a path
    // containing a space and an apostrophe comes back exactly as given.
    void picture_storesNoneForAnEmptyPath() {
        SetPictureStore pictures(db());
        QVERIFY(pictures.picture(QStringLiteral("Alpha")).isNull());
        pictures.store(QStringLiteral("Alpha"), QString());
        QCOMPARE(pictures.picture(QStringLiteral("Alpha")).toString(), QStringLiteral("N/A"));
        pictures.store(QStringLiteral("Alpha"), QStringLiteral("/a b/it's.jpg"));
        QCOMPARE(pictures.picture(QStringLiteral("Alpha")).toString(),
                 QStringLiteral("/a b/it's.jpg"));
    }
};

// No widgets are used here, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(SetStoreTest)
#include "tst_sets_store.moc"
