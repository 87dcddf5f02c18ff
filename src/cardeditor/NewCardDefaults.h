#pragma once

#include "cardeditor/CardRecord.h"

#include <optional>

class Database;

// What a new card holds in its drop-down fields before anything is chosen: the first entry of
// each list, as the editor's new card shows it ("N/A" for the lists that start with it). Cards
// added by import start from the same, so a card is the same whichever way it arrives.
class NewCardDefaults {
public:
    // Reads the lists; the card type is left empty (a new card must be given one). Throws
    // AppError.
    static CardRecord read(Database& db);
    // The drop-down fields of list `code` (1..17) in `card`, in slot order.
    static QList<QString*> fields(CardRecord& card, int code);
    // What a new card stores in Related_Affiliation when it is not given one: personnel and ship
    // cards repeat their first affiliation; a card of a type without details holds "N/A", as
    // the rest of the collection does where nothing applies; a mission nothing (NULL). Only for
    // a new card: a stored card keeps what it holds.
    static std::optional<QString> relatedAffiliation(const CardRecord& card);
};
