#pragma once

#include <QList>
#include <QString>

// A card field a CSV column can map to: the stored column's name as the key ("Card_Name",
// "Owned_CardSet_1", "Personnel_Affiliation1"...) and the label a window shows ("Card name").
struct CardField {
    QString key;
    QString label;
    QString table;  // where the value is stored: Card_Info, Card_Picture or a detail table
    QString column; // the stored column

    // The label in the program's language. The English label stays what a file's column
    // header is matched against; labels made from a column's name are not translated.
    QString shownLabel() const;
};

class CardFields {
public:
    // Card_Info's columns, the slots, the picture and every detail table's columns.
    static const QList<CardField>& all();
    static const CardField* byKey(const QString& key);
    // The field of a stored column (table and column), or nullptr.
    static const CardField* byColumn(const QString& table, const QString& column);
    // The key a CSV header most likely means, or "" (Ignore): by key, by the card list's
    // heading (ListHeadings) or by label, without regard to letter case, blanks and underscores.
    static QString guess(const QString& header);
    // Two fields the import treats apart from the others.
    static const CardField* relatedAffiliation();
    static const CardField* picture();
};
