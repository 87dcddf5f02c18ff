/*
 * Fills a new collection with its starting rows: the lookup entries for each list
 * LookupCatalogue::all names, the card list layout and column widths, and the option defaults. All
 * three fills run inside a single db.transaction call. The entries come from a static hash built
 * on first use, and a table the hash lacks gets no rows. The remaining public functions only
 * return constant values, which tests or other code can read without a database.
 */
#include "data/StarterData.h"

#include "data/Database.h"
#include "data/LookupCatalogue.h"

#include <QHash>

namespace {
// A function-local static, built once on first call and shared by every later call; its keys must
// match LookupList::table exactly for fillLookups to find them.
const QHash<QString, QStringList>& lookupEntries() {
    static const QHash<QString, QStringList> entries{
        {QStringLiteral("CI_Affiliations"), {QStringLiteral("Non-Aligned")}},
        {QStringLiteral("Card_Border_Type"),
         {QStringLiteral("Black Border"), QStringLiteral("White Border"),
          QStringLiteral("Silver Foil"), QStringLiteral("Gold Foil")}},
        {QStringLiteral("CI_Type"),
         {QStringLiteral("Artifact"), QStringLiteral("Dilemma"), QStringLiteral("Equipment"),
          QStringLiteral("Event"), QStringLiteral("Interrupt"), QStringLiteral("Mission"),
          QStringLiteral("Objective"), QStringLiteral("Personnel"), QStringLiteral("Ship")}},
        {QStringLiteral("CI_Command_Ability_Icon"),
         {QStringLiteral("Command"), QStringLiteral("Staff"), QStringLiteral("Tactical Lead"),
          QStringLiteral("Fleet Admiral")}},
        {QStringLiteral("CI_Mission_Icon"),
         {QStringLiteral("Planet"), QStringLiteral("Space"), QStringLiteral("Planet/Space"),
          QStringLiteral("Headquarters")}},
        {QStringLiteral("CI_Pers_Classification"),
         {QStringLiteral("Civilian"), QStringLiteral("Engineer"), QStringLiteral("Medical"),
          QStringLiteral("Officer"), QStringLiteral("Science"), QStringLiteral("Security")}},
        {QStringLiteral("CI_Rarity"),
         {QStringLiteral("Common"), QStringLiteral("Uncommon"), QStringLiteral("Rare"),
          QStringLiteral("Very Rare"), QStringLiteral("Promo"), QStringLiteral("Fixed")}},
        {QStringLiteral("CI_Ship_Classification"),
         {QStringLiteral("Courier"), QStringLiteral("Cruiser"), QStringLiteral("Explorer"),
          QStringLiteral("Freighter"), QStringLiteral("Frigate"), QStringLiteral("Scout")}},
        {QStringLiteral("CI_Ship_Equipment"),
         {QStringLiteral("Cloak Field"), QStringLiteral("Sensor Mast"),
          QStringLiteral("Shuttle Bay"), QStringLiteral("Tractor Array")}},
        {QStringLiteral("CI_Skills"),
         {QStringLiteral("Archaeology"), QStringLiteral("Astronomy"), QStringLiteral("Biology"),
          QStringLiteral("Diplomacy"), QStringLiteral("Engineering"), QStringLiteral("Geology"),
          QStringLiteral("Honor"), QStringLiteral("Leadership"), QStringLiteral("Medicine"),
          QStringLiteral("Navigation"), QStringLiteral("Physics"), QStringLiteral("Programming"),
          QStringLiteral("Security"), QStringLiteral("Stellar Mapping"),
          QStringLiteral("Teleportation"), QStringLiteral("Treachery")}},
        {QStringLiteral("CI_Special_Icons"),
         {QStringLiteral("Beacon"), QStringLiteral("Crest"), QStringLiteral("Orbit"),
          QStringLiteral("Shard"), QStringLiteral("Star"), QStringLiteral("Wave")}},
        {QStringLiteral("CI_Uniqueness"),
         {QStringLiteral("Non-Unique"), QStringLiteral("Unique"), QStringLiteral("Universal")}},
    };
    return entries;
}
} // namespace

// The order is lookups, then layout, then options, each inserting into tables the schema must
// already have created.
void StarterData::fill(Database& db) {
    db.transaction([&] {
        fillLookups(db);
        fillLayout(db);
        fillOptions(db);
    });
}

// QHash::value returns an empty list for an unknown table, so callers get no entries rather than
// an error.
QStringList StarterData::entries(const QString& lookupTable) {
    return lookupEntries().value(lookupTable);
}

QStringList StarterData::gridLayout() {
    return {QStringLiteral("Card Name"), QStringLiteral("Card Type"),
            QStringLiteral("Rarity"),    QStringLiteral("Card Set 1"),
            QStringLiteral("Owned 1"),   QStringLiteral("Card Value 1")};
}

QList<int> StarterData::fieldWidths() {
    // Name, type, rarity, set, border, value, owned, icon, points, notes, affiliation (pixels).
    return {220, 90, 80, 130, 100, 80, 60, 70, 60, 260, 130};
}

QList<QPair<QString, QString>> StarterData::optionDefaults() {
    return {{QStringLiteral("CardEntryView"), QStringLiteral("1")},
            {QStringLiteral("ManualRefresh"), QStringLiteral("1")},
            {QStringLiteral("Sorting"), QStringLiteral("0")}};
}

// Table and column names are spliced in with arg because SQL parameters cannot stand for
// identifiers; only the entry text is bound, once per entry.
void StarterData::fillLookups(Database& db) {
    for (const LookupList& list : LookupCatalogue::all()) {
        const QString sql =
            QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(list.table, list.column);
        for (const QString& entry : entries(list.table))
            db.exec(sql, {entry});
    }
}

// Item_Number is the field's position in gridLayout, from 0: "Card Name" is 0 and "Card Value 1"
// is 5.
void StarterData::fillLayout(Database& db) {
    const QStringList layout = gridLayout();
    for (int i = 0; i < layout.size(); ++i)
        db.exec(QStringLiteral("INSERT INTO Grid_Setup (Item_Number, Grid_Field) VALUES (?, ?)"),
                {i, layout.at(i)});
    // One "?" is built per width, so the 11 widths give "VALUES (?, ?, …, ?)" with 11 marks. The
    // INSERT names no columns, so Field_Definitions must have exactly that many columns in this
    // order, or SQLite rejects it.
    QVariantList widths;
    QStringList marks;
    for (int width : fieldWidths()) {
        widths << width;
        marks << QStringLiteral("?");
    }
    db.exec(QStringLiteral("INSERT INTO Field_Definitions VALUES (") +
                marks.join(QStringLiteral(", ")) + QStringLiteral(")"),
            widths);
}

// One insert per default, in the order optionDefaults lists them.
void StarterData::fillOptions(Database& db) {
    for (const auto& [option, setting] : optionDefaults())
        db.exec(QStringLiteral("INSERT INTO Prog_Options (Option, Setting) VALUES (?, ?)"),
                {option, setting});
}
