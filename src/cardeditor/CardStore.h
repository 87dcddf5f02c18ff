#pragma once

#include "cardeditor/CardRecord.h"

#include <QStringList>

class Database;

// Stores a card as the editor's OK does: Card_Info, Card_Picture, the detail row of its type and
// Related_Affiliation, all in one transaction. Failures leave as AppError with nothing stored.
class CardStore {
public:
    // The labels of the tables that already hold `name` ("General Info", "Mission Info", ...),
    // leaving out the rows of the card `ownName` itself (empty for a new card), so that a rename
    // that only changes the letter case finds nothing.
    static QStringList duplicatesOf(Database& db, const QString& name, const QString& ownName = {});
    static QString duplicateText(const QStringList& labels);

    // A new card. `card` should have had its defaults applied.
    static void insert(Database& db, const CardRecord& card);
    // An existing card, opened under `nameAtOpen`: its rows move to the card's (new) name, and
    // a detail row of another type is replaced by one of the card's type.
    static void update(Database& db, const QString& nameAtOpen, const CardRecord& card);

private:
    static void writeRows(Database& db, const QString& nameAtOpen, CardRecord card, bool isNew);
    static void writePicture(Database& db, const QString& nameAtOpen, const CardRecord& card,
                             bool isNew);
    static void writeDetail(Database& db, const QString& nameAtOpen, CardRecord& card);
    static void writeRelatedAffiliation(Database& db, const CardRecord& card);
};
