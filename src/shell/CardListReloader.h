#pragma once

#include <QString>

// The one entry point for "card data or the list's layout changed". Windows that change cards
// call it and nothing else; the implementation decides, by the program's rules (the manual
// refresh option, whether the list is loaded and visible), whether the card list reloads,
// refreshes one row, or stays as it is.
class CardListReloader {
public:
    enum class Change {
        CardStored,         // the card editor stored a card
        CardDeleted,        // the card list deleted a card
        LayoutChanged,      // column set-up or column widths stored
        QuickEntryClosed,   // a quick entry window closed after storing amounts
        CardsImported,      // cards were imported from a file
        CollectionReplaced, // a backup was restored in the collection's place
        LookupChanged,      // a lookup entry shown in the cards was renamed or deleted
        SetChanged,         // a card set was renamed, and the cards' slots with it
    };

    virtual ~CardListReloader() = default;

    virtual void changed(Change change) = 0;
    // A card was stored under newName (oldName is the name it was opened with; empty for a new
    // card). Refreshes that one row (and the list's totals) when neither its name nor any column
    // of the list's sort order changed, else reloads as changed(CardStored) does.
    virtual void cardStored(const QString& oldName, const QString& newName) = 0;
};
