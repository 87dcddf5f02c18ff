/*
 * Holds one static list of the fields that can be set for many cards, finds a field by its English
 * label and translates a label for display. all() builds the list on first call, so the pointers
 * byLabel returns stay valid for the rest of the program's run.
 */
#include "bulkchange/BulkField.h"

#include <QCoreApplication>

const QList<BulkField>& BulkField::all() {
    using Kind = BulkField::Kind;
    // QT_TRANSLATE_NOOP only marks the text for extraction, so the stored label stays English and
    // matches the strings frmChangeCards puts in each BulkEdit.
    static const QList<BulkField> fields{
        {QString::fromUtf8(QT_TRANSLATE_NOOP("BulkField", "Type")), QStringLiteral("Card_Type"),
         Kind::Lookup, 3, true},
        {QString::fromUtf8(QT_TRANSLATE_NOOP("BulkField", "Rarity")), QStringLiteral("Rarity"),
         Kind::Lookup, 4, false},
        {QString::fromUtf8(QT_TRANSLATE_NOOP("BulkField", "Affiliation")),
         QStringLiteral("Related_Affiliation"), Kind::Lookup, 10, true},
        {QString::fromUtf8(QT_TRANSLATE_NOOP("BulkField", "Notes")), QStringLiteral("Notes"),
         Kind::Text, 0, false},
        {QString::fromUtf8(QT_TRANSLATE_NOOP("BulkField", "Set")),
         QStringLiteral("Owned_CardSet_%1"), Kind::Lookup, 1, false},
        {QString::fromUtf8(QT_TRANSLATE_NOOP("BulkField", "Border")),
         QStringLiteral("Owned_BorderType_%1"), Kind::Lookup, 2, false},
        {QString::fromUtf8(QT_TRANSLATE_NOOP("BulkField", "Copies")), QStringLiteral("Owned_%1"),
         Kind::Count, 0, false},
        {QString::fromUtf8(QT_TRANSLATE_NOOP("BulkField", "Value")),
         QStringLiteral("Owned_Value_%1"), Kind::Value, 0, false},
    };
    return fields;
}

const BulkField* BulkField::byLabel(const QString& label) {
    for (const BulkField& field : all()) {
        // The match is exact and case-sensitive, so a translated or unknown label gives nullptr.
        if (field.label == label)
            return &field;
    }
    return nullptr;
}

QString BulkField::shownLabel() const {
    return QCoreApplication::translate("BulkField", label.toUtf8().constData());
}
