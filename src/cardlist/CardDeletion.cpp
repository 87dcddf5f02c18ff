/*
 * Deletes cards by name from six tables inside one ChangeCapture transaction carrying an undo
 * label, and builds the confirmation and label texts; deleting one card takes the same path as
 * deleting many.
 */
#include "cardlist/CardDeletion.h"

#include "data/Database.h"
#include "journal/ChangeCapture.h"

void CardDeletion::deleteCard(Database& db, const QString& cardName) {
    deleteCards(db, {cardName});
}

void CardDeletion::deleteCards(Database& db, const QStringList& cardNames) {
    static const char* const tables[] = {"Card_Info",      "Card_Info_Mission",
                                         "Card_Info_Ship", "Card_Info_Personnel",
                                         "Card_Picture",   "Card_Wants"};
    ChangeCapture::inTransaction(db, changeLabel(cardNames), [&] {
        for (const char* table : tables) {
            // One statement is prepared per table and reused for every name, reset before each
            // bind; an empty list binds nothing.
            auto statement = db.statement(
                QStringLiteral("DELETE FROM %1 WHERE Card_Name = ?").arg(QLatin1String(table)));
            for (const QString& name : cardNames) {
                statement->tryReset();
                Database::bind(*statement, 1, name);
                Database::run(*statement);
            }
        }
    });
}

QString CardDeletion::confirmText(const QString& cardName) {
    return tr("Are you sure you wish to delete \r\n\r\n%1\r\n\r\nfrom the database?").arg(cardName);
}

QString CardDeletion::confirmManyText(qsizetype count) {
    return tr("Are you sure you wish to delete these %L1 cards from the database?").arg(count);
}

QString CardDeletion::changeLabel(const QStringList& cardNames) {
    // One name is quoted in the label; any other count, zero included, reads as a number of cards.
    if (cardNames.size() == 1)
        return tr("delete of \u201c%1\u201d").arg(cardNames.first());
    return tr("delete of %L1 cards").arg(cardNames.size());
}
