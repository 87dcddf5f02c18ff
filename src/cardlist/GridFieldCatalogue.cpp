/*
 * Builds the fixed catalogue of fields the card list can show, each with a display name, key,
 * header, width index and optional source expression. From a saved layout of display names,
 * columnsFor builds the grid's columns, always led by the hidden name column, and columnsMatch
 * tells whether a grid already shows that layout. The catalogue is built once and shared by every
 * lookup.
 */
#include "cardlist/GridFieldCatalogue.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {
// The source is left empty, so columnsFor reads the column named by the key itself.
GridFieldCatalogue::Field field(const char* name, const char* key, const char* header, int width) {
    return {QString::fromUtf8(name), QString::fromUtf8(key), QString::fromUtf8(header), width};
}

// Only these three keys get a special kind; every other field is shown as plain text.
GridColumn::Kind kindOf(const QString& key) {
    if (key == QLatin1String("Card_Name"))
        return GridColumn::Kind::Name;
    if (key == QLatin1String("Notes"))
        return GridColumn::Kind::Notes;
    if (key == QLatin1String("Card_Picture"))
        return GridColumn::Kind::Picture;
    return GridColumn::Kind::Plain;
}
} // namespace

// The names and headers are marked for translation here; they are translated where shown
// (caption()).
QList<GridFieldCatalogue::Field> GridFieldCatalogue::buildFields() {
    QList<GridFieldCatalogue::Field> fields{
        field(QT_TR_NOOP("Card Name"), "Card_Name", QT_TR_NOOP("CardName"), 0),
        field(QT_TR_NOOP("Card Type"), "Card_Type", QT_TR_NOOP("Type"), 1),
        field(QT_TR_NOOP("Rarity"), "Rarity", QT_TR_NOOP("Rarity"), 2)};
    // Each slotted field appears three times, numbered 1 to 3. The width index is the same for all
    // three, in the order of FieldDefinitions::labels().
    const struct {
        const char* name;
        const char* key;
        const char* header;
        int width;
    } slots[] = {{QT_TR_NOOP("Card Set %1"), "Owned_CardSet_%1", QT_TR_NOOP("Set %1"), 3},
                 {QT_TR_NOOP("Border Type %1"), "Owned_BorderType_%1", QT_TR_NOOP("Border %1"), 4},
                 {QT_TR_NOOP("Card Value %1"), "Owned_Value_%1", QT_TR_NOOP("Value %1"), 5},
                 {QT_TR_NOOP("Owned %1"), "Owned_%1", QT_TR_NOOP("Owned %1"), 6}};
    // Fields are grouped by slot, so the order is Set 1 to 3, then Border 1 to 3, then Value 1 to
    // 3, then Owned 1 to 3.
    for (const auto& slot : slots) {
        for (int i = 1; i <= 3; ++i) {
            const QString n = QString::number(i);
            fields << GridFieldCatalogue::Field{QString::fromUtf8(slot.name).arg(n),
                                                QString::fromUtf8(slot.key).arg(n),
                                                QString::fromUtf8(slot.header).arg(n), slot.width};
        }
    }
    for (int i = 1; i <= 6; ++i) {
        const QString n = QString::number(i);
        // The six icons share one pattern and one width index, 7.
        const QString icon = QString::fromUtf8(QT_TR_NOOP("Icon %1"));
        fields << GridFieldCatalogue::Field{icon.arg(n), QStringLiteral("Special_Icon_") + n,
                                            icon.arg(n), 7};
    }
    fields << field(QT_TR_NOOP("Related Points"), "Related_Points", QT_TR_NOOP("Points"), 8)
           << field(QT_TR_NOOP("Card Notes"), "Notes", QT_TR_NOOP("Notes"), 9)
           << field(QT_TR_NOOP("Related Affiliation"), "Related_Affiliation",
                    QT_TR_NOOP("Affiliation"), 10);
    // The picture lives in its own table: the card's row there, found through its key.
    fields << GridFieldCatalogue::Field{
        GridFieldCatalogue::pictureName(), QStringLiteral("Card_Picture"),
        QString::fromUtf8(QT_TR_NOOP("Picture")), -1,
        QStringLiteral("(SELECT Picture_Location FROM Card_Picture WHERE Card_Picture.Card_Name "
                       "= Card_Info.Card_Name)")};
    return fields;
}

const QList<GridFieldCatalogue::Field>& GridFieldCatalogue::all() {
    // A function-local static, so the catalogue is built on the first call and reused afterwards.
    static const QList<Field> fields = buildFields();
    return fields;
}

QStringList GridFieldCatalogue::displayNames() {
    QStringList names;
    for (const Field& f : all())
        names << f.displayName;
    return names;
}

// Linear search on the untranslated display name. The first match wins, and an unknown name gives
// nullopt.
std::optional<GridFieldCatalogue::Field> GridFieldCatalogue::find(const QString& displayName) {
    for (const Field& f : all()) {
        if (f.displayName == displayName)
            return f;
    }
    return std::nullopt;
}

QString GridFieldCatalogue::caption(const QString& name) {
    // A numbered name is translated by its pattern ("Card Set %1"), which is what the table
    // above marks for translation.
    static const QRegularExpression numbered(QStringLiteral("^(.+) ([1-9])$"));
    // Only a trailing single digit from 1 to 9 counts. For example, "Card Set 2" is captured as
    // "Card Set" and "2", looked up as "Card Set %1" and filled with 2. Any other name is
    // translated whole.
    const QRegularExpressionMatch match = numbered.match(name);
    if (match.hasMatch())
        return tr((match.captured(1) + QStringLiteral(" %1")).toUtf8().constData())
            .arg(match.captured(2));
    return tr(name.toUtf8().constData());
}

// Always the grid's first column: hidden, with kind Plain even though it reads Card_Name.
GridColumn GridFieldCatalogue::nameColumn() {
    return {QStringLiteral("CardName1"),
            QStringLiteral("CName"),
            QStringLiteral("Card_Name"),
            50,
            false,
            GridColumn::Kind::Plain};
}

QList<GridColumn> GridFieldCatalogue::defaultColumns() {
    // The first three keys name no Card_Info column; they show the first set, the type and the
    // name, which is what their headers promise.
    return {{QStringLiteral("CardSet"), QStringLiteral(QT_TR_NOOP("Set")),
             QStringLiteral("Owned_CardSet_1"), 45, true, GridColumn::Kind::Plain},
            {QStringLiteral("CardType"), QStringLiteral("Type"), QStringLiteral("Card_Type"), 70,
             true, GridColumn::Kind::Plain},
            {QStringLiteral("CardName"), QStringLiteral("CardName"), QStringLiteral("Card_Name"),
             180, true, GridColumn::Kind::Name},
            {QStringLiteral("Rarity"), QStringLiteral("Rarity"), QStringLiteral("Rarity"), 50, true,
             GridColumn::Kind::Plain}};
}

QList<GridColumn> GridFieldCatalogue::columnsFor(const QStringList& layout, const Widths& widths) {
    QList<GridColumn> columns{nameColumn()};
    // With no saved layout, the default columns follow the name column.
    if (layout.isEmpty())
        return columns + defaultColumns();
    for (const QString& name : layout) {
        const auto f = find(name);
        // A layout name missing from the catalogue is skipped, so its column is simply not shown.
        if (!f)
            continue;
        const int width = f->widthIndex < 0 ? pictureColumnWidth : widths.at(size_t(f->widthIndex));
        // Columns from a layout are always visible, and a field with no source expression reads
        // its key's column.
        columns << GridColumn{f->key, f->header, f->source.isEmpty() ? f->key : f->source,
                              width,  true,      kindOf(f->key)};
    }
    return columns;
}

bool GridFieldCatalogue::columnsMatch(const QStringList& gridKeys, const QStringList& layout) {
    // An empty layout never matches, even when the grid shows the defaults. A grid not led by the
    // name column never matches either.
    if (layout.isEmpty() || gridKeys.isEmpty() || gridKeys.first() != nameColumn().key)
        return false;
    QStringList wanted;
    for (const QString& name : layout) {
        if (const auto f = find(name))
            wanted << f->key;
    }
    // Unknown layout names are skipped here, as in columnsFor, so a layout that columnsFor built
    // matches its own grid.
    return gridKeys.mid(1) == wanted;
}
