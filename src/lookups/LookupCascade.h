#pragma once

#include <QList>
#include <QPair>
#include <QString>

class Database;

// Carries a changed or deleted lookup entry into the card columns that use its list. The
// caller runs it inside the transaction that also changes the lookup table.
class LookupCascade {
public:
    using Targets = QList<QPair<QString, QString>>; // (table, column), in catalogue order

    // Every target column holding oldText (compared as the columns compare, without regard to
    // case) gets newText. Returns the number of rows changed.
    static int carry(Database& db, const Targets& targets, const QString& oldText,
                     const QString& newText);

    // One statement per table: each column of the table that holds the old text takes the new
    // one, the table is read once however many of its columns are targets.
    static QString tableStatement(const QString& table, const QStringList& columns);
};
