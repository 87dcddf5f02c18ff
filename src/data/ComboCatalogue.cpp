/*
 * Builds the card editor's seventeen drop-down lists once, on the first call to all(), and answers
 * lookups over that fixed list by code, by lookup table and by loader. byCode() finds an entry by
 * position, so the list in buildCatalogue() must stay in code order starting at 1 with no gaps.
 * codesForTable() matches table names ignoring letter case, while codesForLoader() matches loader
 * names exactly. query() turns an entry's own table and column into its SQL.
 */
#include "data/ComboCatalogue.h"

namespace {
// Names used by more than one entry are bound once, so that entries reading the same table get
// identical text for the matching in codesForTable() and codesForLoader(); for example,
// affiliations is shared by codes 7, 10 and 15.
QList<ComboList> buildCatalogue() {
    const QString general = QStringLiteral("LoadGeneralCombo");
    const QString mission = QStringLiteral("LoadMissionCombo");
    const QString personnel = QStringLiteral("LoadPersonnelCombo");
    const QString ship = QStringLiteral("LoadShipCombo");
    const QString affiliations = QStringLiteral("CI_Affiliations");
    const QString affiliationName = QStringLiteral("Affiliation_Name");
    const QString command = QStringLiteral("CI_Command_Ability_Icon");
    const QString commandColumn = QStringLiteral("Command_Ability_Icon");
    const QString unique = QStringLiteral("CI_Uniqueness");
    const QString uniqueColumn = QStringLiteral("Universal_Standing");
    // Each entry below follows ComboList's field order: code, name, stopCode, loader, table,
    // column, naFirst, comboName, slotCount.
    const auto s = [](const char* text) { return QString::fromLatin1(text); };
    return {
        {1, s("Card Set"), s("CSet"), general, s("Card_Set"), s("Card_Set_Name"), true,
         s("cmbCardSet"), 3},
        {2, s("Card Border"), s("CBorder"), general, s("Card_Border_Type"), s("Border_Type"), true,
         s("cmbBorder"), 3},
        {3, s("Card Type"), s("CType"), general, s("CI_Type"), s("Card_Type"), false,
         s("cmbCardType"), 1},
        {4, s("Rarity"), s("CRarity"), general, s("CI_Rarity"), s("Rarity"), false,
         s("cmbCardRarity"), 1},
        {5, s("Icons"), s("Here"), general, s("CI_Special_Icons"), s("Special_Icons"), true,
         s("cmbIcon"), 6},
        {6, s("Mission Type"), s("MType"), mission, s("CI_Mission_Icon"), s("Mission_Icon"), false,
         s("cmbMissionType"), 1},
        {7, s("Mission Affiliation"), s("Here"), mission, affiliations, affiliationName, true,
         s("cmbMissionAffiliation"), 6},
        {8, s("Pers Classification"), s("PClass"), personnel, s("CI_Pers_Classification"),
         s("Personnel_Classification"), false, s("cmbPersClassification"), 1},
        {9, s("Pers Unique"), s("PUnique"), personnel, unique, uniqueColumn, false,
         s("cmbPersUnique"), 1},
        {10, s("Pers Affiliation"), s("PAffiliation"), personnel, affiliations, affiliationName,
         true, s("cmbPersAffiliation"), 3},
        {11, s("Pers Command"), s("PCommand"), personnel, command, commandColumn, true,
         s("cmbPersCommand"), 3},
        {12, s("Pers Skills"), s("Here"), personnel, s("CI_Skills"), s("Skills"), true,
         s("cmbPersSkill"), 10},
        {13, s("Ship Classification"), s("SClassification"), ship, s("CI_Ship_Classification"),
         s("Ship_Classification"), false, s("cmbShipClassification"), 1},
        {14, s("Ship Uniqueness"), s("SUniqueness"), ship, unique, uniqueColumn, false,
         s("cmbShipUnique"), 1},
        {15, s("Ship Affiliation"), s("SAffiliation"), ship, affiliations, affiliationName, true,
         s("cmbShipAffiliation"), 2},
        {16, s("Ship Command"), s("SCommand"), ship, command, commandColumn, true,
         s("cmbShipCommand"), 7},
        {17, s("Ship Equipment"), s("SEquipment"), ship, s("CI_Ship_Equipment"),
         s("Ship_Equipment"), true, s("cmbShipEquipment"), 4},
    };
}
} // namespace

// %1 appears twice and is filled with column both times, %2 with table; code 4 gives "SELECT
// Rarity FROM CI_Rarity ORDER BY Rarity ASC". The names are spliced in unquoted.
QString ComboList::query() const {
    return QStringLiteral("SELECT %1 FROM %2 ORDER BY %1 ASC").arg(column, table);
}

const QList<ComboList>& ComboCatalogue::all() {
    // A function-local static is built once, on first use, and C++ makes that first build
    // thread-safe; the list then lives for the rest of the program, so the pointers byCode()
    // returns stay valid.
    static const QList<ComboList> catalogue = buildCatalogue();
    return catalogue;
}

const ComboList* ComboCatalogue::byCode(int code) {
    // Codes map to index code - 1: code 5 gives index 4, "Icons"; codes 0 and 18 give nullptr.
    if (code < 1 || code > all().size())
        return nullptr;
    return &all().at(code - 1);
}

QList<int> ComboCatalogue::codesForTable(const QString& lookupTable) {
    QList<int> codes;
    for (const ComboList& list : all()) {
        // codesForTable("ci_affiliations") matches despite the case and returns {7, 10, 15}.
        if (list.table.compare(lookupTable, Qt::CaseInsensitive) == 0)
            codes.append(list.code);
    }
    return codes;
}

QList<int> ComboCatalogue::codesForLoader(const QString& loader) {
    QList<int> codes;
    for (const ComboList& list : all()) {
        // Exact comparison: a loader name differing only in case finds no codes.
        if (list.loader == loader)
            codes.append(list.code);
    }
    return codes;
}
