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
    };

    virtual ~CardListReloader() = default;

    virtual void changed(Change change) = 0;
    // A card was stored under newName (oldName is the name it was opened with; empty for a new
    // card). Refreshes that one row when the order cannot have changed, else reloads as
    // changed(CardStored) does.
    virtual void cardStored(const QString& oldName, const QString& newName) = 0;
};
