#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class Database;

// Removes cards with everything stored for them.
class CardDeletion {
    Q_DECLARE_TR_FUNCTIONS(CardDeletion)
public:
    // Deletes the card's rows from Card_Info, the three detail tables, Card_Picture and
    // Card_Wants in one transaction: either all go or, on a failure, none. A table without a row
    // for the card simply has nothing to delete. Throws AppError.
    static void deleteCard(Database& db, const QString& cardName);
    // The same for many cards, in one transaction and as one change to undo.
    static void deleteCards(Database& db, const QStringList& cardNames);
    static QString confirmTitle() { return QStringLiteral("Delete Confirm"); }
    static QString confirmText(const QString& cardName);
    // "Are you sure you wish to delete these 12 cards from the database?"
    static QString confirmManyText(qsizetype count);
    static QString changeLabel(const QStringList& cardNames);
};
