#pragma once

#include "shell/CardListReloader.h"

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
};
