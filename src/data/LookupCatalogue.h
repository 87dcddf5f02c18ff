#pragma once

#include <QList>
#include <QString>

// The twelve editable lookup lists: the caption the editor shows, the table and its one value
// column, and the card columns that take their values from the list.
struct LookupList {
    QString caption;
    QString table;
    QString column;
    QString menuName;
    QString menuCaption;
    QList<QPair<QString, QString>> targets; // (card table, column)

    // The caption and the menu's caption in the program's language; the English caption stays
    // the list's name in the program (byCaption).
    QString shownCaption() const;
    QString shownMenuCaption() const;
};

class LookupCatalogue {
public:
    static const QList<LookupList>& all();
    // The list whose caption matches (case-insensitively), or nullptr.
    static const LookupList* byCaption(const QString& caption);
};
