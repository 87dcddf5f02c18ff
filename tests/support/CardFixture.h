#pragma once

#include <QList>
#include <QString>
#include <QVariant>

class Database;

// Small, explicit card rows for tests: only the columns a test cares about.
class CardFixture {
public:
    struct Card {
        Card(const char* cardName, const char* cardType = "Event", const char* cardSet = "Set A",
             const char* cardAffiliation = "N/A", QString cardNotes = {}, QVariant cardValue = {})
            : name(QString::fromUtf8(cardName)), type(QString::fromUtf8(cardType)),
              set(QString::fromUtf8(cardSet)), affiliation(QString::fromUtf8(cardAffiliation)),
              notes(std::move(cardNotes)), value(std::move(cardValue)) {}
        Card(const QString& cardName, const QString& cardType = QStringLiteral("Event"))
            : name(cardName), type(cardType) {}

        QString name;
        QString type = QStringLiteral("Event");
        QString set = QStringLiteral("Set A");
        QString affiliation = QStringLiteral("N/A");
        QString notes;
        QVariant value; // Owned_Value_1
        QString rarity = QStringLiteral("Common");
    };

    static void add(Database& db, const Card& card);
    // Every card in one transaction: a fixture of many cards is written in one go.
    static void addAll(Database& db, const QList<Card>& cards);
    // The card's detail row (for a mission, personnel or ship card) and its picture row.
    static void addDetailsAndPicture(Database& db, const QString& name, const QString& type);
    static int rowsFor(Database& db, const QString& table, const QString& name);
    static void clearCards(Database& db);
};
