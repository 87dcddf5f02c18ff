#pragma once

#include "cardlist/GridColumn.h"

#include <QList>
#include <QStringList>
#include <array>
#include <optional>

// The 24 columns a user can lay out, by their display names, and how each becomes a grid column.
class GridFieldCatalogue {
public:
    using Widths = std::array<qint32, 11>;

    struct Field {
        QString displayName;
        QString key;
        QString header;
        int widthIndex; // into the eleven column widths
    };

    // The 24 display names in the order the set-up window lists them.
    static const QList<Field>& all();
    static QStringList displayNames();
    // Exact match, case and blanks included.
    static std::optional<Field> find(const QString& displayName);

    // The hidden first column that carries every row's card name.
    static GridColumn nameColumn();
    // Shown when the layout is empty.
    static QList<GridColumn> defaultColumns();
    // The hidden column, then one column per known display name (unknown names add none), or
    // the default columns when the layout is empty.
    static QList<GridColumn> columnsFor(const QStringList& layout, const Widths& widths);
    // True when the grid's column keys (hidden column first) already show the layout, so the
    // columns need not be built again. An empty layout never matches: its default columns are
    // built afresh.
    static bool columnsMatch(const QStringList& gridKeys, const QStringList& layout);
};
