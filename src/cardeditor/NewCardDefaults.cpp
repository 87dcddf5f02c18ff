/*
 * Builds the values a new card starts with. fields maps a list code to pointers into a given
 * CardRecord: one pointer for a single field, one per element for a fixed array, or the same
 * member of each owned slot. read walks every list in ComboCatalogue, reads its entries from the
 * database and writes the first entry through those pointers, leaving list 3 untouched. The
 * pointers point into the card passed in, so they are only usable while that card lives.
 * relatedAffiliation picks the stored Related_Affiliation from the card's kind alone.
 */
#include "cardeditor/NewCardDefaults.h"

#include "cardeditor/ComboEntries.h"
#include "data/ComboCatalogue.h"

namespace {
// One pointer per array element, in index order, so a list with several slots (icons,
// affiliations, skills) fills each slot with the same value.
template <std::size_t N> QList<QString*> all(std::array<QString, N>& fields) {
    QList<QString*> list;
    for (QString& field : fields)
        list << &field;
    return list;
}

// The pointer-to-member picks the same field out of every owned slot, so the set or the border
// list reaches each slot in slot order.
QList<QString*> slotFields(CardRecord& card, QString OwnedSlot::*field) {
    QList<QString*> list;
    for (OwnedSlot& slot : card.slots)
        list << &(slot.*field);
    return list;
}
} // namespace

// Any code outside 1..17 gives an empty list, so a caller that assigns through the result changes
// nothing for it.
QList<QString*> NewCardDefaults::fields(CardRecord& card, int code) {
    switch (code) {
    case 1:
        return slotFields(card, &OwnedSlot::cardSet);
    case 2:
        return slotFields(card, &OwnedSlot::borderType);
    case 3:
        return {&card.type};
    case 4:
        return {&card.rarity};
    case 5:
        return all(card.specialIcons);
    case 6:
        return {&card.mission.missionIcon};
    case 7:
        return all(card.mission.affiliations);
    case 8:
        return {&card.personnel.classification};
    case 9:
        return {&card.personnel.uniqueness};
    case 10:
        return all(card.personnel.affiliations);
    case 11:
        return all(card.personnel.commandAbilities);
    case 12:
        return all(card.personnel.skills);
    case 13:
        return {&card.ship.classification};
    case 14:
        return {&card.ship.uniqueness};
    case 15:
        return all(card.ship.affiliations);
    case 16:
        return all(card.ship.commandAbilities);
    case 17:
        return all(card.ship.equipment);
    default:
        return {};
    }
}

CardRecord NewCardDefaults::read(Database& db) {
    CardRecord card;
    for (const ComboList& list : ComboCatalogue::all()) {
        if (list.code == 3)
            continue; // the type is the user's choice (and the import's required column)
        // value(0) on an empty entry list gives an empty QString, so a list without entries leaves
        // its fields empty instead of failing.
        const QString first = ComboEntries::read(db, list).value(0);
        for (QString* field : fields(card, list.code))
            *field = first;
    }
    return card;
}

std::optional<QString> NewCardDefaults::relatedAffiliation(const CardRecord& card) {
    // Kinds for which derivesAffiliation holds take their first affiliation, Other stores the
    // literal "N/A", and any remaining kind falls through to nullopt.
    const CardRecord::Kind kind = card.kind();
    if (CardRecord::derivesAffiliation(kind))
        return card.firstAffiliation(kind);
    if (kind == CardRecord::Kind::Other)
        return QStringLiteral("N/A");
    return std::nullopt;
}
