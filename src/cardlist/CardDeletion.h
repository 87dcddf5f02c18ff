#pragma once

#include <QString>

class Database;

// Removes a card with everything stored for it.
class CardDeletion {
public:
    // Deletes the card's rows from Card_Info, the three detail tables and Card_Picture in one
    // transaction: either all go or, on a failure, none. A table without a row for the card
    // simply has nothing to delete. Throws AppError.
    static void deleteCard(Database& db, const QString& cardName);
    static QString confirmTitle() { return QStringLiteral("Delete Confirm"); }
    static QString confirmText(const QString& cardName);
};
