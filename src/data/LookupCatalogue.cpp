#include "data/LookupCatalogue.h"

namespace {
using Targets = QList<QPair<QString, QString>>;

Targets slots(const QString& table, const QString& prefix, int count) {
    Targets targets;
    for (int i = 1; i <= count; ++i)
        targets.append({table, prefix + QString::number(i)});
    return targets;
}

const QString cardInfo = QStringLiteral("Card_Info");
const QString mission = QStringLiteral("Card_Info_Mission");
const QString personnel = QStringLiteral("Card_Info_Personnel");
const QString ship = QStringLiteral("Card_Info_Ship");

QList<LookupList> buildCatalogue() {
    return {
        {QStringLiteral("Affiliations"), QStringLiteral("CI_Affiliations"),
         QStringLiteral("Affiliation_Name"), QStringLiteral("mnuEditAffiliation"),
         QStringLiteral("Affiliation"),
         Targets{{cardInfo, QStringLiteral("Related_Affiliation")}} +
             slots(mission, QStringLiteral("Affiliation"), 6) +
             slots(personnel, QStringLiteral("Affiliation"), 3) +
             slots(ship, QStringLiteral("Affiliation"), 2)},
        {QStringLiteral("Border Types"), QStringLiteral("Card_Border_Type"),
         QStringLiteral("Border_Type"), QStringLiteral("mnuEditBorderTypes"),
         QStringLiteral("Border Types"),
         slots(cardInfo, QStringLiteral("Owned_BorderType_"), 3) +
             slots(QStringLiteral("Card_Set"), QStringLiteral("Border_Type_"), 2)},
        {QStringLiteral("Card Types"), QStringLiteral("CI_Type"), QStringLiteral("Card_Type"),
         QStringLiteral("mnuEditCardType"), QStringLiteral("Card Type"),
         Targets{{cardInfo, QStringLiteral("Card_Type")}}},
        {QStringLiteral("Command Ability"), QStringLiteral("CI_Command_Ability_Icon"),
         QStringLiteral("Command_Ability_Icon"), QStringLiteral("mnuEditCommandAbility"),
         QStringLiteral("Command Ability"),
         slots(personnel, QStringLiteral("Command_Ability_"), 3) +
             slots(ship, QStringLiteral("Command_Ability"), 7)},
        {QStringLiteral("Mission Icon"), QStringLiteral("CI_Mission_Icon"),
         QStringLiteral("Mission_Icon"), QStringLiteral("mnuEditMissionIcon"),
         QStringLiteral("Mission Icon"), Targets{{mission, QStringLiteral("Mission_Icon")}}},
        {QStringLiteral("Personnel Classification"), QStringLiteral("CI_Pers_Classification"),
         QStringLiteral("Personnel_Classification"), QStringLiteral("mnuEditPersClass"),
         QStringLiteral("Personnel Classification"),
         Targets{{personnel, QStringLiteral("Personnel_Classification")}}},
        {QStringLiteral("Rarity"), QStringLiteral("CI_Rarity"), QStringLiteral("Rarity"),
         QStringLiteral("mnuEditRarity"), QStringLiteral("Rarity"),
         Targets{{cardInfo, QStringLiteral("Rarity")}}},
        {QStringLiteral("Ship Classification"), QStringLiteral("CI_Ship_Classification"),
         QStringLiteral("Ship_Classification"), QStringLiteral("mnuEditShipClass"),
         QStringLiteral("Ship Classification"),
         Targets{{ship, QStringLiteral("Ship_Classification")}}},
        {QStringLiteral("Ship Equipment"), QStringLiteral("CI_Ship_Equipment"),
         QStringLiteral("Ship_Equipment"), QStringLiteral("mnuEditShipEquip"),
         QStringLiteral("Ship Equipment"), slots(ship, QStringLiteral("Ship_Equipment"), 4)},
        {QStringLiteral("Personnel Skills"), QStringLiteral("CI_Skills"), QStringLiteral("Skills"),
         QStringLiteral("mnuEditSkills"), QStringLiteral("Skills"),
         slots(personnel, QStringLiteral("Skill_"), 10)},
        {QStringLiteral("Special Icons"), QStringLiteral("CI_Special_Icons"),
         QStringLiteral("Special_Icons"), QStringLiteral("mnuEditSpecialIcons"),
         QStringLiteral("Special Icons"), slots(cardInfo, QStringLiteral("Special_Icon_"), 6)},
        {QStringLiteral("Uniqueness"), QStringLiteral("CI_Uniqueness"),
         QStringLiteral("Universal_Standing"), QStringLiteral("mnuEditUnique"),
         QStringLiteral("Uniqueness"),
         Targets{{personnel, QStringLiteral("Uniqueness")}, {ship, QStringLiteral("Uniqueness")}}},
    };
}
} // namespace

const QList<LookupList>& LookupCatalogue::all() {
    static const QList<LookupList> catalogue = buildCatalogue();
    return catalogue;
}

const LookupList* LookupCatalogue::byCaption(const QString& caption) {
    for (const LookupList& list : all()) {
        if (list.caption.compare(caption, Qt::CaseInsensitive) == 0)
            return &list;
    }
    return nullptr;
}
