/*
 * Builds, once, the list of card fields that an import column can map to, and matches file headers
 * to them. The list is made lazily from Card_Info's columns, the picture location and every detail
 * table's columns, each with an English label from a fixed table or made from its key. byKey,
 * byColumn and the guess table are hashes built from that list on first use and point into it, so
 * their pointers stay valid while the program runs. guess tries an exact key, then the card list's
 * headings, then a folded header against aliases, labels and keys.
 */
#include "exchange/CardField.h"

#include <QCoreApplication>

#include "cardeditor/CardColumns.h"
#include "data/Schema.h"
#include "exchange/ListHeadings.h"

#include <QHash>

namespace {
// Detail columns that more than one detail table has carry their table's short name in front,
// so that every key names exactly one stored column.
QString detailKey(CardRecord::Kind kind, const QString& column) {
    // Example: Affiliation1 of a ship becomes Ship_Affiliation1 and Uniqueness of a personnel card
    // becomes Personnel_Uniqueness; a column not in this list, or any column of Kind::Other, keeps
    // its name.
    static const QStringList shared{QStringLiteral("Affiliation1"), QStringLiteral("Affiliation2"),
                                    QStringLiteral("Affiliation3"), QStringLiteral("Affiliation4"),
                                    QStringLiteral("Affiliation5"), QStringLiteral("Affiliation6"),
                                    QStringLiteral("Uniqueness")};
    if (!shared.contains(column))
        return column;
    switch (kind) {
    case CardRecord::Kind::Mission:
        return QStringLiteral("Mission_") + column;
    case CardRecord::Kind::Personnel:
        return QStringLiteral("Personnel_") + column;
    case CardRecord::Kind::Ship:
        return QStringLiteral("Ship_") + column;
    case CardRecord::Kind::Other:
        break;
    }
    return column;
}

// "Owned_CardSet_1" -> "Owned cardset 1": readable enough for a drop-down, with the names a
// collector's spreadsheet most likely uses given below.
QString plainLabel(const QString& key) {
    QString label = key;
    // Only underscores are replaced; nothing else in the key changes.
    label.replace(QLatin1Char('_'), QLatin1Char(' '));
    return label;
}

const QHash<QString, QString>& labels() {
    // The labels are marked with QT_TRANSLATE_NOOP in the CardField context, so they can be
    // extracted for translation while the stored text stays English; keys not listed here get
    // plainLabel's text.
    static const QHash<QString, QString> map{
        {QStringLiteral("Card_Name"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("CardField", "Card name"))},
        {QStringLiteral("Card_Type"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("CardField", "Card type"))},
        {QStringLiteral("Related_Affiliation"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("CardField", "Affiliation"))},
        {QStringLiteral("Related_Points"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("CardField", "Points"))},
        {QStringLiteral("Owned_CardSet_1"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("CardField", "Set"))},
        {QStringLiteral("Owned_BorderType_1"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("CardField", "Border type"))},
        {QStringLiteral("Owned_1"), QString::fromUtf8(QT_TRANSLATE_NOOP("CardField", "Owned"))},
        {QStringLiteral("Owned_Value_1"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("CardField", "Value"))},
        {QStringLiteral("Picture_Location"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("CardField", "Picture"))},
    };
    return map;
}

QList<CardField> buildFields() {
    QList<CardField> fields;
    const auto add = [&fields](const QString& key, const QString& table, const QString& column) {
        fields.append({key, labels().value(key, plainLabel(key)), table, column});
    };
    for (const QString& column : Schema::cardInfoColumns())
        add(column, QStringLiteral("Card_Info"), column);
    add(QStringLiteral("Picture_Location"), QStringLiteral("Card_Picture"),
        QStringLiteral("Picture_Location"));
    for (CardRecord::Kind kind : CardColumns::detailKinds()) {
        for (const CardColumn& column : CardColumns::detail(kind)) {
            // A detail table's Card_Name is left out, so it adds no second field under that key;
            // the other detail columns take detailKey's prefix where they are shared.
            if (column.name != QLatin1String("Card_Name"))
                add(detailKey(kind, column.name), CardColumns::detailTable(kind), column.name);
        }
    }
    return fields;
}

// Lower case without blanks, underscores, hyphens and dots: "Card Name", "card_name" and
// "CardName" are one header.
QString folded(const QString& text) {
    QString out;
    // Case folding comes first, then only letters, digits and '/' are kept: "Qty." folds to "qty"
    // and "Set 1" to "set1", and both are found among the aliases.
    for (const QChar c : text.toCaseFolded()) {
        if (c.isLetterOrNumber() || c == QLatin1Char('/'))
            out += c;
    }
    return out;
}

// Headers collectors' spreadsheets commonly use, for the fields they most likely mean.
const QHash<QString, QString>& aliases() {
    // The keys are written already folded, since they are only ever compared with folded headers.
    static const QHash<QString, QString> map{
        {QStringLiteral("name"), QStringLiteral("Card_Name")},
        {QStringLiteral("card"), QStringLiteral("Card_Name")},
        {QStringLiteral("title"), QStringLiteral("Card_Name")},
        {QStringLiteral("type"), QStringLiteral("Card_Type")},
        {QStringLiteral("cardset"), QStringLiteral("Owned_CardSet_1")},
        {QStringLiteral("set1"), QStringLiteral("Owned_CardSet_1")},
        {QStringLiteral("set2"), QStringLiteral("Owned_CardSet_2")},
        {QStringLiteral("set3"), QStringLiteral("Owned_CardSet_3")},
        {QStringLiteral("edition"), QStringLiteral("Owned_CardSet_1")},
        {QStringLiteral("border"), QStringLiteral("Owned_BorderType_1")},
        {QStringLiteral("count"), QStringLiteral("Owned_1")},
        {QStringLiteral("quantity"), QStringLiteral("Owned_1")},
        {QStringLiteral("qty"), QStringLiteral("Owned_1")},
        {QStringLiteral("have"), QStringLiteral("Owned_1")},
        {QStringLiteral("price"), QStringLiteral("Owned_Value_1")},
        {QStringLiteral("note"), QStringLiteral("Notes")},
        {QStringLiteral("comment"), QStringLiteral("Notes")},
        {QStringLiteral("comments"), QStringLiteral("Notes")},
        {QStringLiteral("image"), QStringLiteral("Picture_Location")},
    };
    return map;
}

const QHash<QString, QString>& guesses() {
    static const QHash<QString, QString> map = [] {
        QHash<QString, QString> built;
        for (auto it = aliases().cbegin(); it != aliases().cend(); ++it)
            built.insert(it.key(), it.value());
        // Keys and labels win over the aliases.
        for (const CardField& field : CardFields::all()) {
            // Insertion order decides clashes: aliases first, then each field's label and then its
            // key, each later insert replacing an earlier one under the same folded text.
            built.insert(folded(field.label), field.key);
            built.insert(folded(field.key), field.key);
        }
        return built;
    }();
    return map;
}
} // namespace

const QList<CardField>& CardFields::all() {
    static const QList<CardField> fields = buildFields();
    return fields;
}

const CardField* CardFields::byKey(const QString& key) {
    // The pointers point into the static list of all(), which never changes after it is built; an
    // unknown key gives nullptr.
    static const QHash<QString, const CardField*> index = [] {
        QHash<QString, const CardField*> built;
        for (const CardField& field : all())
            built.insert(field.key, &field);
        return built;
    }();
    return index.value(key);
}

const CardField* CardFields::byColumn(const QString& table, const QString& column) {
    // Asked for every column of every imported row: a hash, not a search.
    static const QHash<QString, const CardField*> index = [] {
        QHash<QString, const CardField*> built;
        for (const CardField& field : all())
            built.insert(field.table + QLatin1Char('.') + field.column, &field);
        return built;
    }();
    return index.value(table + QLatin1Char('.') + column);
}

QString CardFields::guess(const QString& header) {
    // A stored column's own name first: "Command_Ability_1" (personnel) and "Command_Ability1"
    // (ship) fold to the same text.
    const QString trimmed = header.trimmed();
    // Example: " owned_1 " is trimmed and matches Owned_1 here; "Quantity" matches no key, so
    // unless ListHeadings knows it, it folds to "quantity" and the alias gives Owned_1.
    for (const CardField& field : all()) {
        if (field.key.compare(trimmed, Qt::CaseInsensitive) == 0)
            return field.key;
    }
    // Then the card list's own headings, which its exports write ("Value 1", "Wert 1").
    if (const QString key = ListHeadings::fieldFor(header); !key.isEmpty())
        return key;
    // A header that nothing matches gives an empty QString, the Ignore choice.
    return guesses().value(folded(header));
}

const CardField* CardFields::relatedAffiliation() {
    // Looked up once and kept; nullptr if no field has this key.
    static const CardField* field = byKey(QStringLiteral("Related_Affiliation"));
    return field;
}

const CardField* CardFields::picture() {
    static const CardField* field = byKey(QStringLiteral("Picture_Location"));
    return field;
}

QString CardField::shownLabel() const {
    // The stored English label is the translation source in the CardField context; with no
    // translation, translate returns it unchanged.
    return QCoreApplication::translate("CardField", label.toUtf8().constData());
}
