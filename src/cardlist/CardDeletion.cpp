#include "cardlist/CardDeletion.h"

#include "data/Database.h"

void CardDeletion::deleteCard(Database& db, const QString& cardName) {
    static const char* const tables[] = {"Card_Info",      "Card_Info_Mission",
                                         "Card_Info_Ship", "Card_Info_Personnel",
                                         "Card_Picture",   "Card_Wants"};
    db.transaction([&] {
        for (const char* table : tables)
            db.exec(QStringLiteral("DELETE FROM %1 WHERE Card_Name = ?").arg(QLatin1String(table)),
                    {cardName});
    });
}

QString CardDeletion::confirmText(const QString& cardName) {
    return QStringLiteral("Are you sure you wish to delete \r\n\r\n") + cardName +
           QStringLiteral("\r\n\r\nfrom the database?");
}
