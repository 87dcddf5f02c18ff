/*
 * Writes and counts card rows for tests through Database. add inserts one Card_Info row, owned
 * once in its set, with a value of 1.5 when the card has none, and addAll puts many adds inside a
 * single transaction. addDetailsAndPicture adds the detail row that matches the card's type, plus
 * a picture row. rowsFor counts a card's rows in one table, and clearCards empties the card
 * tables.
 */
#include "support/CardFixture.h"

#include "data/Database.h"

void CardFixture::add(Database& db, const Card& card) {
    // Owned_1 is always 1, and an unset value becomes 1.5, so every added card counts as owned
    // with a price.
    db.exec(QStringLiteral("INSERT INTO Card_Info (Card_Name, Card_Type, Rarity, "
                           "Related_Affiliation, Notes, Owned_CardSet_1, Owned_1, Owned_Value_1) "
                           "VALUES (?, ?, ?, ?, ?, ?, 1, ?)"),
            {card.name, card.type, card.rarity, card.affiliation, card.notes, card.set,
             card.value.isValid() ? card.value : QVariant(1.5)});
}

void CardFixture::addAll(Database& db, const QList<Card>& cards) {
    db.transaction([&] {
        for (const Card& card : cards)
            add(db, card);
    });
}

void CardFixture::addDetailsAndPicture(Database& db, const QString& name, const QString& type) {
    // The type is matched regardless of case. Any other type gets only the picture row.
    const QString upper = type.toUpper();
    if (upper == QLatin1String("MISSION"))
        db.exec(QStringLiteral("INSERT INTO Card_Info_Mission (Card_Name, Span) VALUES (?, 3)"),
                {name});
    else if (upper == QLatin1String("PERSONNEL"))
        db.exec(QStringLiteral("INSERT INTO Card_Info_Personnel (Card_Name, Integrity) VALUES "
                               "(?, 5)"),
                {name});
    else if (upper == QLatin1String("SHIP"))
        db.exec(QStringLiteral("INSERT INTO Card_Info_Ship (Card_Name, Range) VALUES (?, 7)"),
                {name});
    db.exec(QStringLiteral("INSERT INTO Card_Picture (Card_Name, Picture_Location) VALUES (?, "
                           "'N/A')"),
            {name});
}

int CardFixture::rowsFor(Database& db, const QString& table, const QString& name) {
    // The table name is pasted into the SQL text, while the card name is bound as a parameter.
    return db
        .scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Card_Name = ?").arg(table), {name})
        .toInt();
}

void CardFixture::clearCards(Database& db) {
    // Empties these six card tables only; Prog_Options and other tables are left as they are.
    for (const char* table : {"Card_Info", "Card_Info_Mission", "Card_Info_Ship",
                              "Card_Info_Personnel", "Card_Picture", "Card_Wants"})
        db.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
}
