#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QString>

class Database;

// The card sets and lookup lists an import checks its values against. A value is found without
// regard to letter case and comes back in the entry's own spelling, since several windows
// compare a card's slots with their set's exact text.
class ImportEntries {
    Q_DECLARE_TR_FUNCTIONS(ImportEntries)
public:
    // The list behind a stored card column (its table and value column), if it has one.
    struct List {
        QString caption; // "set", "Rarity entry"...: how a problem names it
        QString table;
        QString column;
    };

    explicit ImportEntries(Database& db);

    // The list that a card field (table and stored column) takes its values from, or nullptr.
    static const List* listFor(const QString& cardTable, const QString& cardColumn);
    // The entry's own text, or an empty string when the list has no such entry.
    QString find(const List& list, const QString& value);
    // Stores a new entry (a new set starts as the set editor starts one) and remembers it.
    void add(const List& list, const QString& value);
    // Remembers an entry as if stored: for a preview, which stores nothing.
    void pretend(const List& list, const QString& value);

private:
    const QHash<QString, QString>& entries(const List& list);

    Database& m_db;
    QHash<QString, QHash<QString, QString>> m_entries; // table -> folded text -> own text
};
