#pragma once

#include <QList>
#include <functional>

// Asks the card editor to refill its drop-down lists by their codes. The lookup and set windows
// call it after a change is stored; the main window connects it to the editor.
using ComboRefresh = std::function<void(const QList<int>& codes)>;
