#include "shell/ReloadRules.h"

bool ReloadRules::reloads(CardListReloader::Change change, const ListState& list) {
    if (list.manualRefresh || !list.loaded)
        return false;
    switch (change) {
    case CardListReloader::Change::LayoutChanged:
        // A hidden list builds its columns anew when it is next shown.
        return list.visible;
    case CardListReloader::Change::CardStored:
    case CardListReloader::Change::CardDeleted:
    case CardListReloader::Change::QuickEntryClosed:
        return true;
    }
    return false;
}
