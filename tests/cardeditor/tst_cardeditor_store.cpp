// Loading and storing cards in the core: where each field lands, renames, type changes,
// duplicates, a failing store, and names with every character a collector types.
#include "cardeditor/CardLoader.h"
#include "cardeditor/CardRecord.h"
#include "cardeditor/CardStore.h"
#include "data/AppError.h"
#include "support/CardFixture.h"
#include "support/TestCollection.h"

#include <QTest>

namespace {
// Fills every field with a distinct value, including the details of all three kinds whatever the
// type is. A stored column then shows which field it came from, and which details the store picked
// by the type.
CardRecord fullCard(const QString& name, const QString& type) {
    CardRecord c;
    c.name = name;
    c.type = type;
    c.rarity = QStringLiteral("Rare");
    c.points = QStringLiteral("12");
    // A newline and embedded double quotes, so the storedColumns and round-trip checks see them
    // kept as written.
    c.notes = QStringLiteral("Line one\nLine \"two\"");
    for (int i = 0; i < 6; ++i)
        c.specialIcons[i] = QStringLiteral("Icon %1").arg(i + 1);
    // Slot i gets set "Set i+1", border "Border i+1", owned i+2 and value "1i.25". For example,
    // slot 0 gives owned "2" and value "10.25", and slot 2 gives owned "4" and value "12.25".
    // These match the "owned 3" and "value 3" rows.
    for (int i = 0; i < 3; ++i)
        c.slots[i] =
            OwnedSlot{QStringLiteral("Set %1").arg(i + 1), QStringLiteral("Border %1").arg(i + 1),
                      QString::number(i + 2), QStringLiteral("%1.25").arg(i + 10)};
    c.picturePath = QStringLiteral("/pictures/card.jpg");
    c.mission.missionIcon = QStringLiteral("Planet");
    for (int i = 0; i < 6; ++i)
        c.mission.affiliations[i] = QStringLiteral("MAff %1").arg(i + 1);
    c.mission.span = QStringLiteral("4");
    PersonnelDetail& p = c.personnel;
    p.uniqueness = QStringLiteral("Unique");
    for (int i = 0; i < 3; ++i) {
        p.affiliations[i] = QStringLiteral("PAff %1").arg(i + 1);
        p.commandAbilities[i] = QStringLiteral("PCmd %1").arg(i + 1);
    }
    p.classification = QStringLiteral("Officer");
    for (int i = 0; i < 10; ++i)
        p.skills[i] = QStringLiteral("Skill %1").arg(i + 1);
    p.integrity = QStringLiteral("7");
    p.cunning = QStringLiteral("8");
    p.strength = QStringLiteral("9");
    // A semicolon and a percent sign. namesKeepEveryCharacter checks they come back unchanged.
    p.loreWords = QStringLiteral("brave; 100% loyal");
    ShipDetail& s = c.ship;
    s.uniqueness = QStringLiteral("Universal");
    s.classification = QStringLiteral("Scout");
    // Only two ship affiliations are set; the rest keep their default. The first one, "SAff 1", is
    // what the tests expect in Card_Info.Related_Affiliation for ship cards.
    s.affiliations = {QStringLiteral("SAff 1"), QStringLiteral("SAff 2")};
    // An apostrophe inside a stored text value.
    s.commander = QStringLiteral("O'Brien");
    for (int i = 0; i < 7; ++i)
        s.commandAbilities[i] = QStringLiteral("SCmd %1").arg(i + 1);
    for (int i = 0; i < 4; ++i)
        s.equipment[i] = QStringLiteral("Equip %1").arg(i + 1);
    s.range = QStringLiteral("6");
    s.weapons = QStringLiteral("5");
    s.shields = QStringLiteral("4");
    return c;
}

// Builds the SQL by pasting the table and column names into the text with arg, and binds only the
// card name as a parameter. Callers must therefore pass fixed identifiers, never card data, as
// table or col. The result is whatever db.scalar gives for the first match.
QVariant column(Database& db, const QString& table, const QString& name, const QString& col) {
    return db.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE Card_Name = ?").arg(col, table),
                     {name});
}
} // namespace

// Each private slot is one Qt Test function. A slot ending in _data fills the rows that the slot
// of the same name without the suffix then runs once per row, fetching the columns with QFETCH.
class CardEditorStoreTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void storedColumns_data();
    void storedColumns();
    void loadGivesBackWhatWasStored_data();
    void loadGivesBackWhatWasStored();
    void defaultsFillEmptyFields();
    void renameMovesEveryRow();
    void caseOnlyRenameIsNoDuplicate();
    void duplicatesListTheirTables();
    void typeChangeReplacesDetailRow();
    void failingStoreChangesNothing();
    void missionKeepsRelatedAffiliation();
    void aNewCardHoldsItsRelatedAffiliation_data();
    void aNewCardHoldsItsRelatedAffiliation();
    void aStoredCardKeepsNoRelatedAffiliation();
    void missingRowsAreNotErrors();
    void missingDetailIsReported();
    void namesKeepEveryCharacter_data();
    void namesKeepEveryCharacter();
    void wantsAreStoredWithTheCard();
    void untouchedWantsAreNotWritten();
};

// Each row gives a card type, the table and column a field should land in, and the value fullCard
// puts there. Counts, points and stats are expected as int or double, and other fields as QString.
void CardEditorStoreTest::storedColumns_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("columnName");
    QTest::addColumn<QVariant>("expected");
    // Turns the C-string arguments into QStrings so the rows below stay on one line each.
    const auto row = [](const char* tag, const char* type, const char* table, const char* col,
                        QVariant expected) {
        QTest::newRow(tag) << QString::fromLatin1(type) << QString::fromLatin1(table)
                           << QString::fromLatin1(col) << expected;
    };
    row("type", "Event", "Card_Info", "Card_Type", QStringLiteral("Event"));
    row("rarity", "Event", "Card_Info", "Rarity", QStringLiteral("Rare"));
    // The text "12" in points is expected back as the number 12.
    row("points", "Event", "Card_Info", "Related_Points", 12);
    row("notes", "Event", "Card_Info", "Notes", QStringLiteral("Line one\nLine \"two\""));
    row("set 1", "Event", "Card_Info", "Owned_CardSet_1", QStringLiteral("Set 1"));
    row("set 3", "Event", "Card_Info", "Owned_CardSet_3", QStringLiteral("Set 3"));
    row("border 2", "Event", "Card_Info", "Owned_BorderType_2", QStringLiteral("Border 2"));
    row("owned 1", "Event", "Card_Info", "Owned_1", 2);
    row("owned 3", "Event", "Card_Info", "Owned_3", 4);
    // Slot 0's text "10.25" is expected back as the double 10.25.
    row("value 1", "Event", "Card_Info", "Owned_Value_1", 10.25);
    row("value 3", "Event", "Card_Info", "Owned_Value_3", 12.25);
    row("icon 1", "Event", "Card_Info", "Special_Icon_1", QStringLiteral("Icon 1"));
    row("icon 6", "Event", "Card_Info", "Special_Icon_6", QStringLiteral("Icon 6"));
    row("picture", "Event", "Card_Picture", "Picture_Location",
        QStringLiteral("/pictures/card.jpg"));
    row("mission icon", "Mission", "Card_Info_Mission", "Mission_Icon", QStringLiteral("Planet"));
    // "MISSION" here and "personnel" in the "skill 10" row are spelled in other letter cases but
    // expect the same tables. The type is matched regardless of case.
    row("mission aff 6", "MISSION", "Card_Info_Mission", "Affiliation6", QStringLiteral("MAff 6"));
    row("span", "Mission", "Card_Info_Mission", "Span", 4);
    row("pers unique", "Personnel", "Card_Info_Personnel", "Uniqueness", QStringLiteral("Unique"));
    row("pers aff 3", "Personnel", "Card_Info_Personnel", "Affiliation3", QStringLiteral("PAff 3"));
    row("pers cmd 2", "Personnel", "Card_Info_Personnel", "Command_Ability_2",
        QStringLiteral("PCmd 2"));
    row("pers class", "Personnel", "Card_Info_Personnel", "Personnel_Classification",
        QStringLiteral("Officer"));
    row("skill 10", "personnel", "Card_Info_Personnel", "Skill_10", QStringLiteral("Skill 10"));
    row("integrity", "Personnel", "Card_Info_Personnel", "Integrity", 7);
    row("strength", "Personnel", "Card_Info_Personnel", "Strength", 9);
    row("lore", "Personnel", "Card_Info_Personnel", "Lore_Words",
        QStringLiteral("brave; 100% loyal"));
    // Personnel and ship cards also copy their first affiliation into Card_Info. PAff 1 comes from
    // affiliations[0].
    row("pers related", "Personnel", "Card_Info", "Related_Affiliation", QStringLiteral("PAff 1"));
    row("ship unique", "Ship", "Card_Info_Ship", "Uniqueness", QStringLiteral("Universal"));
    row("ship class", "Ship", "Card_Info_Ship", "Ship_Classification", QStringLiteral("Scout"));
    row("ship aff 2", "Ship", "Card_Info_Ship", "Affiliation2", QStringLiteral("SAff 2"));
    row("commander", "Ship", "Card_Info_Ship", "Commander", QStringLiteral("O'Brien"));
    // Unlike the personnel columns, the ship command and equipment columns carry no underscore
    // before the number.
    row("ship cmd 7", "Ship", "Card_Info_Ship", "Command_Ability7", QStringLiteral("SCmd 7"));
    row("equipment 4", "Ship", "Card_Info_Ship", "Ship_Equipment4", QStringLiteral("Equip 4"));
    row("range", "Ship", "Card_Info_Ship", "Range", 6);
    row("shields", "Ship", "Card_Info_Ship", "Shields", 4);
    row("ship related", "Ship", "Card_Info", "Related_Affiliation", QStringLiteral("SAff 1"));
}

// A fresh TestCollection per row, so rows cannot see each other's cards.
void CardEditorStoreTest::storedColumns() {
    QFETCH(QString, type);
    QFETCH(QString, table);
    QFETCH(QString, columnName);
    QFETCH(QVariant, expected);
    TestCollection collection;
    const QString name = QStringLiteral("Probe");
    // Stored new, then stored again as an edit: both must land the value in the same column.
    CardStore::insert(collection.db(), fullCard(name, type));
    // Checked after the insert and again after the update, so that neither write path sends a
    // field to another column.
    QCOMPARE(column(collection.db(), table, name, columnName), expected);
    CardStore::update(collection.db(), name, fullCard(name, type));
    QCOMPARE(column(collection.db(), table, name, columnName), expected);
}

// Event stands for a type with no detail table; the other three each have one.
void CardEditorStoreTest::loadGivesBackWhatWasStored_data() {
    QTest::addColumn<QString>("type");
    QTest::newRow("other") << QStringLiteral("Event");
    QTest::newRow("mission") << QStringLiteral("Mission");
    QTest::newRow("personnel") << QStringLiteral("Personnel");
    QTest::newRow("ship") << QStringLiteral("Ship");
}

// Stores a full card of each type and loads it back, comparing a sample of fields of every kind.
void CardEditorStoreTest::loadGivesBackWhatWasStored() {
    QFETCH(QString, type);
    TestCollection collection;
    const CardRecord stored = fullCard(QStringLiteral("Round Trip"), type);
    CardStore::insert(collection.db(), stored);
    // The card is stored as "Round Trip" but loaded as "round trip". The lookup ignores letter
    // case, while the name compared below is the stored spelling.
    const auto loaded = CardLoader::load(collection.db(), QStringLiteral("round trip"));
    QVERIFY(loaded);
    QVERIFY(!loaded->detailMissing);
    const CardRecord& c = loaded->card;
    QCOMPARE(c.name, stored.name);
    QCOMPARE(c.notes, stored.notes);
    // The numbers come back as text. Slot index 2 gives "12.25" and slot index 1 gives owned 1+2,
    // which is "3".
    QCOMPARE(c.slots[2].value, QStringLiteral("12.25"));
    QCOMPARE(c.slots[1].owned, QStringLiteral("3"));
    QCOMPARE(c.picturePath, stored.picturePath);
    // kind() is derived from the type text. Only the details of the card's own kind are compared,
    // since the others are not expected to be stored.
    if (c.kind() == CardRecord::Kind::Personnel)
        QCOMPARE(c.personnel.skills, stored.personnel.skills);
    if (c.kind() == CardRecord::Kind::Ship)
        QCOMPARE(c.ship.commandAbilities, stored.ship.commandAbilities);
    if (c.kind() == CardRecord::Kind::Mission)
        QCOMPARE(c.mission.affiliations, stored.mission.affiliations);
}

// applyDefaults turns empty counts, values, points and stats into "0" and empty texts into "N/A".
void CardEditorStoreTest::defaultsFillEmptyFields() {
    CardRecord c;
    c.type = QStringLiteral("personnel");
    c.applyDefaults();
    QCOMPARE(c.slots[2].owned, QStringLiteral("0"));
    QCOMPARE(c.slots[0].value, QStringLiteral("0"));
    QCOMPARE(c.points, QStringLiteral("0"));
    QCOMPARE(c.notes, QStringLiteral("N/A"));
    QCOMPARE(c.picturePath, QStringLiteral("N/A"));
    QCOMPARE(c.personnel.integrity, QStringLiteral("0"));
    QCOMPARE(c.personnel.loreWords, QStringLiteral("N/A"));
    // Only the card's own type gets its defaults.
    QCOMPARE(c.ship.commander, QString());
    QCOMPARE(c.mission.span, QString());
    // Only leading blanks go. The doubled inner blank and the trailing blank stay.
    QCOMPARE(CardRecord::trimLeadingBlanks(QStringLiteral("  Two  Blanks ")),
             QStringLiteral("Two  Blanks "));
}

// update takes the old name separately from the record, which carries the new one. Each of the
// card's tables must end with exactly one row under the new name and none under the old.
void CardEditorStoreTest::renameMovesEveryRow() {
    TestCollection collection;
    Database& db = collection.db();
    CardStore::insert(db, fullCard(QStringLiteral("Old Name"), QStringLiteral("Ship")));
    CardStore::update(db, QStringLiteral("Old Name"),
                      fullCard(QStringLiteral("New Name"), QStringLiteral("Ship")));
    for (const char* table : {"Card_Info", "Card_Picture", "Card_Info_Ship"}) {
        QCOMPARE(CardFixture::rowsFor(db, QLatin1String(table), QStringLiteral("Old Name")), 0);
        QCOMPARE(CardFixture::rowsFor(db, QLatin1String(table), QStringLiteral("New Name")), 1);
    }
}

// The second argument of duplicatesOf is the name being edited. A new name that differs from it
// only in letter case is not reported as a duplicate. The update then rewrites the stored spelling
// in both Card_Info and Card_Info_Mission.
void CardEditorStoreTest::caseOnlyRenameIsNoDuplicate() {
    TestCollection collection;
    Database& db = collection.db();
    CardStore::insert(db, fullCard(QStringLiteral("quiet star"), QStringLiteral("Mission")));
    QVERIFY(CardStore::duplicatesOf(db, QStringLiteral("Quiet Star"), QStringLiteral("quiet star"))
                .isEmpty());
    CardStore::update(db, QStringLiteral("quiet star"),
                      fullCard(QStringLiteral("Quiet Star"), QStringLiteral("Mission")));
    QCOMPARE(db.scalar(QStringLiteral("SELECT Card_Name FROM Card_Info")).toString(),
             QStringLiteral("Quiet Star"));
    QCOMPARE(db.scalar(QStringLiteral("SELECT Card_Name FROM Card_Info_Mission")).toString(),
             QStringLiteral("Quiet Star"));
}

// Taken gets a Card_Info row and, through addDetailsAndPicture, a picture row. As an Event it has
// no detail row.
void CardEditorStoreTest::duplicatesListTheirTables() {
    TestCollection collection;
    Database& db = collection.db();
    CardFixture::add(db, {"Taken"});
    CardFixture::addDetailsAndPicture(db, QStringLiteral("Taken"), QStringLiteral("Event"));
    // A leftover detail row without its card is found too.
    db.exec(QStringLiteral("INSERT INTO Card_Info_Ship (Card_Name) VALUES ('Orphan')"));
    // "TAKEN" matches "Taken" regardless of case. The categories come back in a fixed order,
    // General Info before Picture Info.
    QCOMPARE(CardStore::duplicatesOf(db, QStringLiteral("TAKEN")),
             (QStringList{QStringLiteral("General Info"), QStringLiteral("Picture Info")}));
    QCOMPARE(CardStore::duplicatesOf(db, QStringLiteral("Orphan")),
             QStringList{QStringLiteral("Ship Info")});
    // duplicateText joins the categories with CRLF, with a blank line before and after the list.
    QCOMPARE(
        CardStore::duplicateText({QStringLiteral("General Info"), QStringLiteral("Picture Info")}),
        QStringLiteral("This card name was found under the following categories in the "
                       "database:\r\n\r\nGeneral Info\r\nPicture Info\r\n\r\nPlease check "
                       "the problem and try again."));
}

// Personnel to Ship moves the detail row to the ship table. Ship to Event drops it. Loading
// afterwards reports no missing detail, since Event has no detail table.
void CardEditorStoreTest::typeChangeReplacesDetailRow() {
    TestCollection collection;
    Database& db = collection.db();
    const QString name = QStringLiteral("Shifter");
    CardStore::insert(db, fullCard(name, QStringLiteral("Personnel")));
    CardStore::update(db, name, fullCard(name, QStringLiteral("Ship")));
    QCOMPARE(CardFixture::rowsFor(db, QStringLiteral("Card_Info_Personnel"), name), 0);
    QCOMPARE(CardFixture::rowsFor(db, QStringLiteral("Card_Info_Ship"), name), 1);
    CardStore::update(db, name, fullCard(name, QStringLiteral("Event")));
    QCOMPARE(CardFixture::rowsFor(db, QStringLiteral("Card_Info_Ship"), name), 0);
    const auto loaded = CardLoader::load(db, name);
    QVERIFY(loaded && !loaded->detailMissing);
}

// The trigger aborts every insert into Card_Info_Ship, so an edit to a ship fails partway through
// its writes.
void CardEditorStoreTest::failingStoreChangesNothing() {
    TestCollection collection;
    Database& db = collection.db();
    const QString name = QStringLiteral("Fragile");
    CardStore::insert(db, fullCard(name, QStringLiteral("Personnel")));
    db.exec(QStringLiteral("CREATE TRIGGER fail_ship BEFORE INSERT ON Card_Info_Ship BEGIN "
                           "SELECT RAISE(ABORT, 'ship rows refused'); END"));
    CardRecord changed = fullCard(QStringLiteral("Fragile Renamed"), QStringLiteral("Ship"));
    // The edit must throw AppError and leave the card as it was. Its rows stay under the old name,
    // its personnel detail remains and its type is still Personnel. The rename, type change and
    // detail writes succeed or fail together.
    QVERIFY_THROWS_EXCEPTION(AppError, CardStore::update(db, name, changed));
    QCOMPARE(CardFixture::rowsFor(db, QStringLiteral("Card_Info"), name), 1);
    QCOMPARE(CardFixture::rowsFor(db, QStringLiteral("Card_Picture"), name), 1);
    QCOMPARE(CardFixture::rowsFor(db, QStringLiteral("Card_Info_Personnel"), name), 1);
    QCOMPARE(column(db, QStringLiteral("Card_Info"), name, QStringLiteral("Card_Type")).toString(),
             QStringLiteral("Personnel"));
    // A new ship card fails on the same trigger and must not leave its Card_Info row behind.
    QVERIFY_THROWS_EXCEPTION(AppError, CardStore::insert(db, fullCard(QStringLiteral("New Ship"),
                                                                      QStringLiteral("Ship"))));
    QCOMPARE(CardFixture::rowsFor(db, QStringLiteral("Card_Info"), QStringLiteral("New Ship")), 0);
    // An edit of a card that is gone stores nothing either.
    QVERIFY_THROWS_EXCEPTION(
        AppError, CardStore::update(db, QStringLiteral("Gone"),
                                    fullCard(QStringLiteral("Gone"), QStringLiteral("Event"))));
    // Card_Picture is checked because a picture row is otherwise added by the store when missing,
    // as missionKeepsRelatedAffiliation shows.
    QCOMPARE(CardFixture::rowsFor(db, QStringLiteral("Card_Picture"), QStringLiteral("Gone")), 0);
}

// The fixture's fourth field puts "Kept Affiliation" in Related_Affiliation. Editing the mission
// must keep that value rather than replace it.
void CardEditorStoreTest::missionKeepsRelatedAffiliation() {
    TestCollection collection;
    Database& db = collection.db();
    CardFixture::add(db, {"Outpost", "Mission", "Set A", "Kept Affiliation"});
    CardStore::update(db, QStringLiteral("Outpost"),
                      fullCard(QStringLiteral("Outpost"), QStringLiteral("Mission")));
    QCOMPARE(column(db, QStringLiteral("Card_Info"), QStringLiteral("Outpost"),
                    QStringLiteral("Related_Affiliation"))
                 .toString(),
             QStringLiteral("Kept Affiliation"));
    // The picture row the fixture did not add is added by the store, not an error.
    QCOMPARE(CardFixture::rowsFor(db, QStringLiteral("Card_Picture"), QStringLiteral("Outpost")),
             1);
}

// A new card holds in Related_Affiliation what cards arriving any other way hold: a type
// without details "N/A", personnel and ship cards their first affiliation, a mission nothing.
void CardEditorStoreTest::aNewCardHoldsItsRelatedAffiliation_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QVariant>("related");
    // The affiliations fullCard fills for every kind are ignored for Event, so "N/A" is stored.
    QTest::newRow("type without details") << "Event" << QVariant(QStringLiteral("N/A"));
    // The fallback to "N/A" also applies when the type is spelled in capitals.
    QTest::newRow("another letter case") << "EQUIPMENT" << QVariant(QStringLiteral("N/A"));
    QTest::newRow("personnel") << "Personnel" << QVariant(QStringLiteral("PAff 1"));
    QTest::newRow("ship") << "Ship" << QVariant(QStringLiteral("SAff 1"));
    // An invalid QVariant expresses that the mission's column stays NULL.
    QTest::newRow("mission") << "Mission" << QVariant();
}

void CardEditorStoreTest::aNewCardHoldsItsRelatedAffiliation() {
    QFETCH(QString, type);
    QFETCH(QVariant, related);
    TestCollection collection;
    Database& db = collection.db();
    CardStore::insert(db, fullCard(QStringLiteral("Fresh"), type));
    const QVariant stored = column(db, QStringLiteral("Card_Info"), QStringLiteral("Fresh"),
                                   QStringLiteral("Related_Affiliation"));
    // Nullness is compared on its own because toString gives an empty string for both NULL and an
    // empty text.
    QCOMPARE(stored.isNull(), related.isNull());
    QCOMPARE(stored.toString(), related.toString());
}

// Only a new card: a stored card of a type without details that holds nothing keeps nothing
// when it is edited, and one that changes to such a type keeps what it held.
void CardEditorStoreTest::aStoredCardKeepsNoRelatedAffiliation() {
    TestCollection collection;
    Database& db = collection.db();
    CardFixture::add(db, {"Older", "Event"});
    CardFixture::add(db, {"Outpost", "Mission", "Set A", "Kept Affiliation"});
    // Forces the stored Event card to hold NULL, whatever the fixture wrote. The edit below can
    // then show that nothing is filled in.
    db.exec(QStringLiteral("UPDATE Card_Info SET Related_Affiliation = NULL WHERE Card_Name = "
                           "'Older'"));
    CardStore::update(db, QStringLiteral("Older"),
                      fullCard(QStringLiteral("Older"), QStringLiteral("Event")));
    // Outpost changes from Mission to Event. The check below expects it to keep "Kept
    // Affiliation", not get "N/A".
    CardStore::update(db, QStringLiteral("Outpost"),
                      fullCard(QStringLiteral("Outpost"), QStringLiteral("Event")));
    QVERIFY(column(db, QStringLiteral("Card_Info"), QStringLiteral("Older"),
                   QStringLiteral("Related_Affiliation"))
                .isNull());
    QCOMPARE(column(db, QStringLiteral("Card_Info"), QStringLiteral("Outpost"),
                    QStringLiteral("Related_Affiliation"))
                 .toString(),
             QStringLiteral("Kept Affiliation"));
}

// A card with no picture row still loads, with both picture paths empty.
void CardEditorStoreTest::missingRowsAreNotErrors() {
    TestCollection collection;
    Database& db = collection.db();
    CardFixture::add(db, {"Bare", "Event", "N/A"});
    const auto loaded = CardLoader::load(db, QStringLiteral("Bare"));
    QVERIFY(loaded);
    QCOMPARE(loaded->card.picturePath, QString());
    QCOMPARE(loaded->setPicturePath, QString());
    // A name with no card gives an empty result rather than an error.
    QVERIFY(!CardLoader::load(db, QStringLiteral("Nobody")));
}

// A ship card without its Card_Info_Ship row still loads, with detailMissing set and the type kept
// from Card_Info.
void CardEditorStoreTest::missingDetailIsReported() {
    TestCollection collection;
    CardFixture::add(collection.db(), {"Lonely Ship", "Ship"});
    const auto loaded = CardLoader::load(collection.db(), QStringLiteral("Lonely Ship"));
    QVERIFY(loaded);
    QVERIFY(loaded->detailMissing);
    QCOMPARE(loaded->card.type, QStringLiteral("Ship"));
}

// The names hold apostrophes, non-ASCII letters, SQL syntax, the LIKE wildcards % and _, and a
// trailing blank. Each must be stored and found unchanged.
void CardEditorStoreTest::namesKeepEveryCharacter_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("apostrophe") << QStringLiteral("Captain's Log");
    QTest::newRow("accents") << QStringLiteral("Élan Vital – Ñandú");
    QTest::newRow("sql text") << QStringLiteral("x'; DROP TABLE Card_Info; --");
    QTest::newRow("percent") << QStringLiteral("100% _Sure_");
    QTest::newRow("trailing blank") << QStringLiteral("Ends With Blank ");
}

void CardEditorStoreTest::namesKeepEveryCharacter() {
    QFETCH(QString, name);
    TestCollection collection;
    CardStore::insert(collection.db(), fullCard(name, QStringLiteral("Personnel")));
    const auto loaded = CardLoader::load(collection.db(), name);
    QVERIFY(loaded);
    // The trailing blank survives the round trip, so the store does not trim the name's end.
    QCOMPARE(loaded->card.name, name);
    QCOMPARE(loaded->card.personnel.loreWords, QStringLiteral("brave; 100% loyal"));
    // "100%" must find nothing, even in the row that stores "100% _Sure_", so % is not taken as a
    // wildcard in the duplicate lookup.
    QVERIFY(CardStore::duplicatesOf(collection.db(), QStringLiteral("100%")).isEmpty());
}

// Wanted and kept counts live in Card_Wants, keyed by card name. Wanted "4" is stored as the
// number 4, and an empty keep as NULL.
void CardEditorStoreTest::wantsAreStoredWithTheCard() {
    TestCollection collection;
    Database& db = collection.db();
    const auto wantRow = [&db](const QString& name) {
        return db.rows(QStringLiteral("SELECT Card_Name, Wanted, Keep FROM Card_Wants WHERE "
                                      "Card_Name = ?"),
                       {name});
    };
    CardRecord card = fullCard(QStringLiteral("Wished"), QStringLiteral("Event"));
    card.wanted = QStringLiteral("4");
    CardStore::insert(db, card);
    QCOMPARE(wantRow(card.name), (QList<QVariantList>{{card.name, 4, QVariant()}}));
    auto loaded = CardLoader::load(db, card.name);
    QCOMPARE(loaded->card.wanted, QStringLiteral("4"));
    // An empty keep is read back as an empty QString, not as "0".
    QCOMPARE(loaded->card.keep, QString()); // the collection's default

    // A rename carries the counts; a keep count of its own is stored beside them.
    CardRecord renamed = loaded->card;
    renamed.name = QStringLiteral("Wished Again");
    renamed.keep = QStringLiteral("2");
    // This overload of update takes the loaded result, which holds the stored state, in place of
    // the old name. The want row moves to the new name with wanted 4 and keep 2.
    CardStore::update(db, *loaded, renamed);
    QVERIFY(wantRow(card.name).isEmpty());
    QCOMPARE(wantRow(renamed.name), (QList<QVariantList>{{renamed.name, 4, 2}}));

    // Nothing wanted and the default kept: nothing left to say, the row goes.
    loaded = CardLoader::load(db, renamed.name);
    CardRecord cleared = loaded->card;
    // Wanted "0" with an empty keep leaves nothing to store, so the row is deleted. Loading still
    // reports wanted "0".
    cleared.wanted = QStringLiteral("0");
    cleared.keep.clear();
    CardStore::update(db, *loaded, cleared);
    QVERIFY(wantRow(renamed.name).isEmpty());
    QCOMPARE(CardLoader::load(db, renamed.name)->card.wanted, QStringLiteral("0"));
}

// The trigger aborts every UPDATE on Card_Wants. An edit that changes only the rarity must
// succeed, so update must compare the loaded counts with the edited ones and skip the write when
// they are equal.
void CardEditorStoreTest::untouchedWantsAreNotWritten() {
    TestCollection collection;
    Database& db = collection.db();
    CardRecord card = fullCard(QStringLiteral("Steady"), QStringLiteral("Event"));
    card.wanted = QStringLiteral("2");
    card.keep = QStringLiteral("1");
    CardStore::insert(db, card);
    db.exec(QStringLiteral("CREATE TRIGGER no_want_change BEFORE UPDATE ON Card_Wants BEGIN "
                           "SELECT RAISE(ABORT, 'wants rewritten'); END"));
    const auto loaded = CardLoader::load(db, card.name);
    CardRecord edited = loaded->card;
    edited.rarity = QStringLiteral("Common");
    CardStore::update(db, *loaded, edited); // throws if the untouched counts were written
    QCOMPARE(column(db, QStringLiteral("Card_Info"), card.name, QStringLiteral("Rarity")),
             QVariant(QStringLiteral("Common")));
}

QTEST_GUILESS_MAIN(CardEditorStoreTest)
#include "tst_cardeditor_store.moc"
