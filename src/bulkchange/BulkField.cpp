#include "bulkchange/BulkField.h"

const QList<BulkField>& BulkField::all() {
    using Kind = BulkField::Kind;
    static const QList<BulkField> fields{
        {QStringLiteral("Type"), QStringLiteral("Card_Type"), Kind::Lookup, 3, true},
        {QStringLiteral("Rarity"), QStringLiteral("Rarity"), Kind::Lookup, 4, false},
        {QStringLiteral("Affiliation"), QStringLiteral("Related_Affiliation"), Kind::Lookup, 10,
         true},
        {QStringLiteral("Notes"), QStringLiteral("Notes"), Kind::Text, 0, false},
        {QStringLiteral("Set"), QStringLiteral("Owned_CardSet_%1"), Kind::Lookup, 1, false},
        {QStringLiteral("Border"), QStringLiteral("Owned_BorderType_%1"), Kind::Lookup, 2, false},
        {QStringLiteral("Copies"), QStringLiteral("Owned_%1"), Kind::Count, 0, false},
        {QStringLiteral("Value"), QStringLiteral("Owned_Value_%1"), Kind::Value, 0, false},
    };
    return fields;
}

const BulkField* BulkField::byLabel(const QString& label) {
    for (const BulkField& field : all()) {
        if (field.label == label)
            return &field;
    }
    return nullptr;
}
