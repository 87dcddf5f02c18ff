#pragma once

#include "cardlist/GridColumn.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>
#include <array>
#include <optional>

// The 25 columns a user can lay out, by their display names, and how each becomes a grid column.
class GridFieldCatalogue {
    Q_DECLARE_TR_FUNCTIONS(GridFieldCatalogue)
public:
    using Widths = std::array<qint32, 11>;

    struct Field {
        QString displayName;
        QString key;
        QString header;
        int widthIndex; // into the eleven column widths; -1 for the picture's own width
        // What the query reads for the cells when it is not the column named by the key.
        QString source = {};
    };

    // The picture column: a thumbnail of the card's picture, read from Card_Picture.
    static QString pictureName() { return QStringLiteral("Picture"); }
    static constexpr int pictureColumnWidth = 44;

    // The 25 display names in the order the set-up window lists them.
    static const QList<Field>& all();
    static QStringList displayNames();
    // Exact match, case and blanks included.
    static std::optional<Field> find(const QString& displayName);

    // What a user reads for a display name or a column header, in the program's language. The
    // English names stay what is stored (saved layouts) and exported (column names of a file).
    static QString caption(const QString& name);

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

private:
    static QList<Field> buildFields();
};
