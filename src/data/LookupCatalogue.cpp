/*
 * Builds, on the first call to all(), one static table of the editable lookup lists. Each entry
 * names a lookup table and its value column, a menu item, two captions, and the card-table columns
 * that take their values from that list. Captions are stored in English and only marked with
 * QT_TRANSLATE_NOOP so they can be extracted for translation; shownCaption and shownMenuCaption
 * translate them when shown, while byCaption matches the stored English text. Pointers from
 * byCaption point into the function-local static and stay valid for the program's life.
 */
#include "data/LookupCatalogue.h"

#include <QCoreApplication>

namespace {
using Targets = QList<QPair<QString, QString>>;

// Numbering starts at 1: slots(mission, "Affiliation", 6) yields (Card_Info_Mission, Affiliation1)
// up to Affiliation6, and a count of 0 yields an empty list.
Targets slots(const QString& table, const QString& prefix, int count) {
    Targets targets;
    for (int i = 1; i <= count; ++i)
        targets.append({table, prefix + QString::number(i)});
    return targets;
}

// Table names shared by several entries are defined once, so their spelling cannot drift between
// target pairs.
const QString cardInfo = QStringLiteral("Card_Info");
const QString mission = QStringLiteral("Card_Info_Mission");
const QString personnel = QStringLiteral("Card_Info_Personnel");
const QString ship = QStringLiteral("Card_Info_Ship");

// Each braced entry fills LookupList in member order: caption, table, column, menuName,
// menuCaption, targets. Target lists are joined with + in the order written; Affiliations gets 1 +
// 6 + 3 + 2 = 12 columns. Prefixes are used exactly as given: personnel gets Command_Ability_1 to
// _3 but ship gets Command_Ability1 to 7. Target columns need not share the list's column name:
// Uniqueness reads Universal_Standing but fills Uniqueness columns.
QList<LookupList> buildCatalogue() {
    return {
        {QString::fromUtf8(QT_TRANSLATE_NOOP("LookupCatalogue", "Affiliations")),
         QStringLiteral("CI_Affiliations"), QStringLiteral("Affiliation_Name"),
         QStringLiteral("mnuEditAffiliation"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("LookupCatalogue", "Affiliation")),
         Targets{{cardInfo, QStringLiteral("Related_Affiliation")}} +
             slots(mission, QStringLiteral("Affiliation"), 6) +
             slots(personnel, QStringLiteral("Affiliation"), 3) +
             slots(ship, QStringLiteral("Affiliation"), 2)},
        {QString::fromUtf8(QT_TRANSLATE_NOOP("LookupCatalogue", "Border Types")),
         QStringLiteral("Card_Border_Type"), QStringLiteral("Border_Type"),
         QStringLiteral("mnuEditBorderTypes"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("LookupCatalogue", "Border Types")),
         slots(cardInfo, QStringLiteral("Owned_BorderType_"), 3) +
             slots(QStringLiteral("Card_Set"), QStringLiteral("Border_Type_"), 2)},
        {QString::fromUtf8(QT_TRANSLATE_NOOP("LookupCatalogue", "Card Types")),
         QStringLiteral("CI_Type"), QStringLiteral("Card_Type"), QStringLiteral("mnuEditCardType"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("LookupCatalogue", "Card Type")),
         Targets{{cardInfo, QStringLiteral("Card_Type")}}},
        {QString::fromUtf8(QT_TRANSLATE_NOOP("LookupCatalogue", "Command Ability")),
         QStringLiteral("CI_Command_Ability_Icon"), QStringLiteral("Command_Ability_Icon"),
         QStringLiteral("mnuEditCommandAbility"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("LookupCatalogue", "Command Ability")),
         slots(personnel, QStringLiteral("Command_Ability_"), 3) +
             slots(ship, QStringLiteral("Command_Ability"), 7)},
        {QString::fromUtf8(QT_TRANSLATE_NOOP("LookupCatalogue", "Mission Icon")),
         QStringLiteral("CI_Mission_Icon"), QStringLiteral("Mission_Icon"),
         QStringLiteral("mnuEditMissionIcon"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("LookupCatalogue", "Mission Icon")),
         Targets{{mission, QStringLiteral("Mission_Icon")}}},
        {QString::fromUtf8(QT_TRANSLATE_NOOP("LookupCatalogue", "Personnel Classification")),
         QStringLiteral("CI_Pers_Classification"), QStringLiteral("Personnel_Classification"),
         QStringLiteral("mnuEditPersClass"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("LookupCatalogue", "Personnel Classification")),
         Targets{{personnel, QStringLiteral("Personnel_Classification")}}},
        {QString::fromUtf8(QT_TRANSLATE_NOOP("LookupCatalogue", "Rarity")),
         QStringLiteral("CI_Rarity"), QStringLiteral("Rarity"), QStringLiteral("mnuEditRarity"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("LookupCatalogue", "Rarity")),
         Targets{{cardInfo, QStringLiteral("Rarity")}}},
        {QString::fromUtf8(QT_TRANSLATE_NOOP("LookupCatalogue", "Ship Classification")),
         QStringLiteral("CI_Ship_Classification"), QStringLiteral("Ship_Classification"),
         QStringLiteral("mnuEditShipClass"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("LookupCatalogue", "Ship Classification")),
         Targets{{ship, QStringLiteral("Ship_Classification")}}},
        {QString::fromUtf8(QT_TRANSLATE_NOOP("LookupCatalogue", "Ship Equipment")),
         QStringLiteral("CI_Ship_Equipment"), QStringLiteral("Ship_Equipment"),
         QStringLiteral("mnuEditShipEquip"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("LookupCatalogue", "Ship Equipment")),
         slots(ship, QStringLiteral("Ship_Equipment"), 4)},
        {QString::fromUtf8(QT_TRANSLATE_NOOP("LookupCatalogue", "Personnel Skills")),
         QStringLiteral("CI_Skills"), QStringLiteral("Skills"), QStringLiteral("mnuEditSkills"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("LookupCatalogue", "Skills")),
         slots(personnel, QStringLiteral("Skill_"), 10)},
        {QString::fromUtf8(QT_TRANSLATE_NOOP("LookupCatalogue", "Special Icons")),
         QStringLiteral("CI_Special_Icons"), QStringLiteral("Special_Icons"),
         QStringLiteral("mnuEditSpecialIcons"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("LookupCatalogue", "Special Icons")),
         slots(cardInfo, QStringLiteral("Special_Icon_"), 6)},
        {QString::fromUtf8(QT_TRANSLATE_NOOP("LookupCatalogue", "Uniqueness")),
         QStringLiteral("CI_Uniqueness"), QStringLiteral("Universal_Standing"),
         QStringLiteral("mnuEditUnique"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("LookupCatalogue", "Uniqueness")),
         Targets{{personnel, QStringLiteral("Uniqueness")}, {ship, QStringLiteral("Uniqueness")}}},
    };
}
} // namespace

const QList<LookupList>& LookupCatalogue::all() {
    // A function-local static is initialized once, on first use, and C++ makes that initialization
    // thread-safe.
    static const QList<LookupList> catalogue = buildCatalogue();
    return catalogue;
}

QString LookupList::shownCaption() const {
    // The context "LookupCatalogue" must match the one given to QT_TRANSLATE_NOOP; with no
    // translation loaded, the English caption comes back unchanged.
    return QCoreApplication::translate("LookupCatalogue", caption.toUtf8().constData());
}

QString LookupList::shownMenuCaption() const {
    return QCoreApplication::translate("LookupCatalogue", menuCaption.toUtf8().constData());
}

// A linear scan over the entries that returns the first one whose English caption matches ignoring
// case, so "rarity" finds Rarity; a translated shownCaption may not match.
const LookupList* LookupCatalogue::byCaption(const QString& caption) {
    for (const LookupList& list : all()) {
        if (list.caption.compare(caption, Qt::CaseInsensitive) == 0)
            return &list;
    }
    return nullptr;
}
