// Changing many cards at once: what each kind of field does to the chosen cards (and to no
// other), how many change, the editor's rules for the type and the affiliation, the values
// refused, and one undo for the whole change.
#include "bulkchange/BulkChange.h"
#include "data/Database.h"
#include "journal/ChangeJournal.h"
#include "support/CardFixture.h"
#include "support/TestCollection.h"

#include <QTest>

namespace {
using Op = BulkEdit::Operation;

// Reads one Card_Info column of one card as text. The column name is spliced into the SQL because
// only values can be bound, while the card name is bound.
QString cell(Database& db, const QString& column, const char* card) {
    return db
        .scalar(QStringLiteral("SELECT %1 FROM Card_Info WHERE Card_Name = ?").arg(column),
                {QString::fromLatin1(card)})
        .toString();
}
} // namespace

// Declared as a metatype so that BulkEdit can be a QTest data column and fetched with QFETCH.
Q_DECLARE_METATYPE(BulkEdit)

class BulkChangeTest : public QObject {
    Q_OBJECT
private:
    // Each test gets a fresh collection from init() and loses it in cleanup(), so no test sees
    // another's changes.
    std::unique_ptr<TestCollection> m_collection;
    Database& db() { return m_collection->db(); }
    // "Left Alone" is never among the chosen cards; the tests check that it stays as it was.
    const QStringList chosen{QStringLiteral("Amber Lantern"), QStringLiteral("Quiet Harbour"),
                             QStringLiteral("Salt Road")};

private Q_SLOTS:
    void init() {
        m_collection = std::make_unique<TestCollection>();
        // Four cards are added; only Amber Lantern is Personnel, and it also gets its detail row
        // and picture.
        CardFixture::clearCards(db());
        CardFixture::addAll(
            db(),
            {{"Amber Lantern", "Personnel"}, {"Quiet Harbour"}, {"Salt Road"}, {"Left Alone"}});
        CardFixture::addDetailsAndPicture(db(), QStringLiteral("Amber Lantern"),
                                          QStringLiteral("Personnel"));
        // Salt Road and Left Alone start Rare with 4 copies in slot 1. The rows below imply that
        // the other two start with 1 copy.
        db().exec(QStringLiteral("UPDATE Card_Info SET Rarity = 'Rare', Owned_1 = 4 WHERE "
                                 "Card_Name IN ('Salt Road', 'Left Alone')"));
    }
    void cleanup() { m_collection.reset(); }

    void eachFieldChangesTheChosenCardsOnly_data() {
        QTest::addColumn<BulkEdit>("edit");
        QTest::addColumn<int>("changing");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QStringList>("after"); // Amber Lantern, Quiet Harbour, Salt Road
        // Salt Road is already Rare, so only two of the three cards change.
        QTest::newRow("rarity, one already has it")
            << BulkEdit{"Rarity", 1, Op::SetTo, "Rare"} << 2 << "Rarity"
            << QStringList{"Rare", "Rare", "Rare"};
        // All three are expected to change to the lower-case value, so a stored value differing
        // only in letter case still counts as a change.
        QTest::newRow("a change of letter case is a change")
            << BulkEdit{"Rarity", 1, Op::SetTo, "common"} << 3 << "Rarity"
            << QStringList{"common", "common", "common"};
        // 1 + 2 gives 3 for the first two cards, and 4 + 2 gives 6 for Salt Road.
        QTest::newRow("copies added")
            << BulkEdit{"Copies", 1, Op::Add, "2"} << 3 << "Owned_1" << QStringList{"3", "3", "6"};
        // 1 - 3 stops at 0 instead of going negative, and 4 - 3 leaves 1.
        QTest::newRow("copies taken away stop at none")
            << BulkEdit{"Copies", 1, Op::Subtract, "3"} << 3 << "Owned_1"
            << QStringList{"0", "0", "1"};
        // The slot number 2 selects the Owned_CardSet_2 column.
        QTest::newRow("a slot's set")
            << BulkEdit{"Set", 2, Op::SetTo, "Set B"} << 3 << "Owned_CardSet_2"
            << QStringList{"Set B", "Set B", "Set B"};
        QTest::newRow("a value") << BulkEdit{"Value", 3, Op::SetTo, "2.5"} << 3 << "Owned_Value_3"
                                 << QStringList{"2.5", "2.5", "2.5"};
        QTest::newRow("notes") << BulkEdit{"Notes", 1, Op::SetTo, "blue binder"} << 3 << "Notes"
                               << QStringList{"blue binder", "blue binder", "blue binder"};
        // Only Amber Lantern is Personnel, so it alone changes; the other two keep "N/A".
        QTest::newRow("affiliation: personnel and ships only")
            << BulkEdit{"Affiliation", 1, Op::SetTo, "Harbour Guild"} << 1 << "Related_Affiliation"
            << QStringList{"Harbour Guild", "N/A", "N/A"};
    }
    void eachFieldChangesTheChosenCardsOnly() {
        QFETCH(BulkEdit, edit);
        QFETCH(int, changing);
        QFETCH(QString, column);
        QFETCH(QStringList, after);
        // Left Alone's value is taken before the change, so it can be compared afterwards.
        const QString untouched = cell(db(), column, "Left Alone");
        BulkChange change(db(), chosen);
        // changing() predicts the count without writing, and apply() must report the same number.
        QCOMPARE(change.changing({edit}), changing);
        QCOMPARE(change.apply({edit}), changing);
        QCOMPARE(
            (QStringList{cell(db(), column, "Amber Lantern"), cell(db(), column, "Quiet Harbour"),
                         cell(db(), column, "Salt Road")}),
            after);
        QCOMPARE(cell(db(), column, "Left Alone"), untouched);
        // A SetTo edit done again changes nothing, while Add or Subtract would change the cards
        // again, so only SetTo is checked.
        if (edit.operation == Op::SetTo)
            QCOMPARE(change.changing({edit}), 0); // done once, it is done
    }

    void theTypeAndTheAffiliationFollowTheEditorsRules() {
        BulkChange change(db(), {QStringLiteral("Quiet Harbour")});
        // The type and the affiliation change in the same call; the affiliation must apply to the
        // card's new Personnel type, and the card counts once.
        QCOMPARE(change.apply({{"Type", 1, Op::SetTo, "Personnel"},
                               {"Affiliation", 1, Op::SetTo, "Harbour Guild"}}),
                 1);
        // The new type's detail row is there, holding the affiliation Related_Affiliation
        // repeats.
        QCOMPARE(db().scalar(QStringLiteral("SELECT Affiliation1 FROM Card_Info_Personnel WHERE "
                                            "Card_Name = 'Quiet Harbour'"))
                     .toString(),
                 QStringLiteral("Harbour Guild"));
        QCOMPARE(cell(db(), QStringLiteral("Related_Affiliation"), "Quiet Harbour"),
                 QStringLiteral("Harbour Guild"));
    }

    void oneUndoTakesBackTheWholeChange() {
        // A snapshot of every Card_Info row, the unchosen card included, to compare with after the
        // undo.
        const QList<QVariantList> before =
            db().rows(QStringLiteral("SELECT * FROM Card_Info ORDER BY Card_Name"));
        BulkChange change(db(), chosen);
        QCOMPARE(change.apply({{"Rarity", 1, Op::SetTo, "Uncommon"},
                               {"Copies", 1, Op::Add, "1"},
                               {"Type", 1, Op::SetTo, "Ship"}}),
                 3);
        ChangeJournal journal(db());
        // The three edits make a single journal entry labelled with the card count, and undoing it
        // restores every row as it was.
        QCOMPARE(journal.undo()->label, QStringLiteral("change of 3 cards"));
        QCOMPARE(db().rows(QStringLiteral("SELECT * FROM Card_Info ORDER BY Card_Name")), before);
    }

    void valuesThatCannotBeStoredAreRefused() {
        // A storable edit gives an empty refusal.
        QVERIFY(BulkChange::refusal({{"Copies", 1, Op::SetTo, "12"}}).isEmpty());
        // Each of these edits must be refused: copies that are not a number or too large, a value
        // that is too large or not a number, a blank type, a set in slot 4 and an unknown field.
        for (const BulkEdit& edit : QList<BulkEdit>{{"Copies", 1, Op::Add, "many"},
                                                    {"Copies", 1, Op::SetTo, "100000000"},
                                                    {"Value", 1, Op::SetTo, "1e12"},
                                                    {"Value", 2, Op::SetTo, "two"},
                                                    {"Type", 1, Op::SetTo, "  "},
                                                    {"Set", 4, Op::SetTo, "Set A"},
                                                    {"Colour", 1, Op::SetTo, "red"}})
            QVERIFY2(!BulkChange::refusal({edit}).isEmpty(), qPrintable(edit.field));
    }
};

// The tests run without a GUI application.
QTEST_GUILESS_MAIN(BulkChangeTest)
#include "tst_bulk_change.moc"
