#pragma once

#include "shell/CardListReloader.h"

#include <QString>

// Whether a change reloads the card list: the rules the windows used to write out each on
// their own. Pure, so a table of cases tests it.
class ReloadRules {
public:
    struct ListState {
        bool manualRefresh = false;
        bool loaded = false;  // the card list window exists
        bool visible = false; // and is shown
    };

    static bool reloads(CardListReloader::Change change, const ListState& list);
    // What the status bar says when a change is not shown because the list reloads only on F5
    // (empty for changes that do not touch the rows).
    static QString pendingHint(CardListReloader::Change change, const QString& cardName);
};
