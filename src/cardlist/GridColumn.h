#pragma once

#include <QString>

// One column of the card list: the key that names it, its header, the Card_Info column it shows
// and its width in pixels.
struct GridColumn {
    enum class Kind { Plain, Name, Notes };

    QString key;
    QString header;
    // Card_Info column read for the cells; empty for the hidden name column's own key.
    QString source;
    int width = 0;
    bool visible = true;
    Kind kind = Kind::Plain;

    bool operator==(const GridColumn&) const = default;
};
