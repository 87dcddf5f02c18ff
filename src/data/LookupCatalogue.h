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
};

class LookupCatalogue {
public:
    static const QList<LookupList>& all();
    // The list whose caption matches (case-insensitively), or nullptr.
    static const LookupList* byCaption(const QString& caption);
};
