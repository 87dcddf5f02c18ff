#pragma once

#include <QCoreApplication>
#include <QString>

// Whether a change reloads the card list: the rules the windows used to write out each on
// their own. Pure, so a table of cases tests it.
class ReloadRules {
    Q_DECLARE_TR_FUNCTIONS(ReloadRules)
public:
    // What changed, as far as the card list is concerned (the main window maps each signal of
    // CollectionEvents to one of these).
    enum class Change {
        CardStored,         // the card editor stored a card
        CardDeleted,        // the card list deleted a card
        LayoutChanged,      // column set-up or column widths stored
        QuickEntryClosed,   // a quick entry window closed after storing amounts
        CardsImported,      // cards were imported from a file
        CollectionReplaced, // a backup was restored in the collection's place
        LookupChanged,      // a lookup entry shown in the cards was renamed or deleted
        SetChanged,         // a card set was renamed, and the cards' slots with it
        ChangeReplayed,     // a change was undone or redone
        CardsChanged,       // fields of many cards were changed together
    };

    struct ListState {
        bool manualRefresh = false;
        bool loaded = false;  // the card list window exists
        bool visible = false; // and is shown
    };

    static bool reloads(Change change, const ListState& list);

    // What a change the rows do not show yet means for the list's totals (they are not rows):
    // unchanged when it touches no copies, values or the set the list is narrowed to; read
    // again for the cards it names; marked as not current until F5 when the list cannot tell.
    enum class Totals { Unchanged, Reread, NotCurrent };
    static Totals totalsAfter(Change change, bool narrowedToSet);
    // What the status bar says when a change is not shown because the list reloads only on F5
    // (empty for changes that do not touch the rows).
    static QString pendingHint(Change change, const QString& cardName);
};
