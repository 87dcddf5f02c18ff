#include "mainwindow/ReloadRules.h"

bool ReloadRules::reloads(Change change, const ListState& list) {
    if (!list.loaded)
        return false;
    // After an import, a restore or an undo the rows shown say little of what is stored: these
    // changes reload a loaded list even when refreshing is left to the user.
    if (change == Change::CollectionReplaced || change == Change::CardsImported ||
        change == Change::ChangeReplayed)
        return true;
    if (list.manualRefresh)
        return false;
    switch (change) {
    case Change::LayoutChanged:
        // A hidden list builds its columns anew when it is next shown.
        return list.visible;
    // What the rows show changed: one card, or every card naming a lookup entry or a set that
    // was renamed or deleted.
    case Change::CardStored:
    case Change::CardDeleted:
    case Change::QuickEntryClosed:
    case Change::CardsChanged:
    case Change::LookupChanged:
    case Change::SetChanged:
    case Change::CardsImported:
    case Change::CollectionReplaced:
    case Change::ChangeReplayed:
        return true;
    }
    return false;
}

ReloadRules::Totals ReloadRules::totalsAfter(Change change, bool narrowedToSet) {
    switch (change) {
    case Change::CardStored:
    case Change::CardDeleted:
    case Change::QuickEntryClosed:
    case Change::CardsChanged:
        return Totals::Reread;
    case Change::LayoutChanged:
    case Change::LookupChanged:
        return Totals::Unchanged;
    case Change::SetChanged:
        // A renamed set moves copies out of the slots naming the set the list shows.
        return narrowedToSet ? Totals::NotCurrent : Totals::Unchanged;
    case Change::CardsImported:
    case Change::CollectionReplaced:
    case Change::ChangeReplayed:
        break;
    }
    return Totals::NotCurrent;
}

QString ReloadRules::pendingHint(Change change, const QString& cardName) {
    switch (change) {
    case Change::CardStored:
        if (!cardName.isEmpty())
            return tr("Stored '%1' \u2014 press F5 to show it; Options > Manual Cardlist Refresh "
                      "turns this off")
                .arg(cardName);
        return tr("A card was stored \u2014 press F5 to show it; Options > Manual Cardlist Refresh "
                  "turns this off");
    case Change::CardDeleted:
        return tr("The card was deleted \u2014 press F5 to show it; Options > Manual Cardlist "
                  "Refresh turns this off");
    case Change::QuickEntryClosed:
    case Change::CardsChanged:
    case Change::CardsImported:
    case Change::LookupChanged:
    case Change::SetChanged:
        return tr("The card list does not show the latest changes yet \u2014 press F5 to show "
                  "them; Options > Manual Cardlist Refresh turns this off");
    case Change::LayoutChanged:
    case Change::CollectionReplaced:
    case Change::ChangeReplayed:
        break;
    }
    return {};
}
