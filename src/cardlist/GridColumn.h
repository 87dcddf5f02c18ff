#pragma once

#include <QString>

// One column of the card list: the key that names it, its header, the Card_Info column it shows
// and its width in pixels.
struct GridColumn {
    enum class Kind { Plain, Name, Notes, Picture };

    QString key;
    QString header;
    // Card_Info column (or, for the picture, the expression) read for the cells.
    QString source;
    int width = 0;
    bool visible = true;
    Kind kind = Kind::Plain;

    bool operator==(const GridColumn&) const = default;
};
