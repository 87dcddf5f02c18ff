#pragma once

#include "cardeditor/CardLoader.h"
#include "cardeditor/CardRecord.h"

#include <QCoreApplication>
#include <QStringList>

class Database;

// Stores a card as the editor's OK does: Card_Info, Card_Picture, the detail row of its type and
// Related_Affiliation, all in one transaction. Failures leave as AppError with nothing stored.
// A picture newly given by an absolute path is copied into the collection's pictures folder and
// stored by its relative path (CollectionPictures); a copy made for a failed store is removed.
class CardStore {
    Q_DECLARE_TR_FUNCTIONS(CardStore)
public:
    // The labels of the tables that already hold `name` ("General Info", "Mission Info", ...),
    // leaving out the rows of the card `ownName` itself (empty for a new card), so that a rename
    // that only changes the letter case finds nothing.
    static QStringList duplicatesOf(Database& db, const QString& name, const QString& ownName = {});
    static QString duplicateText(const QStringList& labels);

    // A new card. `card` should have had its defaults applied.
    static void insert(Database& db, const CardRecord& card);
    // An existing card as the editor changed it: only the columns whose text differs from
    // `stored` are written (empty ones take their defaults), so a card stored without edits
    // stays byte for byte as it was. Its rows move to the card's (new) name. Only a change of
    // type removes the detail row of the old type; the new type's row is added when missing.
    static void update(Database& db, const CardLoader::Result& stored, const CardRecord& card);
    // The same for the card stored under `nameAtOpen`, read first.
    static void update(Database& db, const QString& nameAtOpen, const CardRecord& card);
    // update() inside the caller's transaction (a change of many cards at once).
    static void updateWithin(Database& db, const CardLoader::Result& stored,
                             const CardRecord& card) {
        QString copied; // the picture is not among what changes here
        updateRows(db, stored, card, copied);
    }

private:
    static void insertRows(Database& db, CardRecord card, QString& copied);
    static void updateRows(Database& db, const CardLoader::Result& stored, CardRecord card,
                           QString& copied);
    static void adoptPicture(Database& db, CardRecord& card, QString& copied);
    static void updateGeneral(Database& db, CardRecord& before, CardRecord& card);
    static void updatePicture(Database& db, const CardRecord& before, CardRecord& card,
                              QString& copied);
    static bool updateDetail(Database& db, const CardLoader::Result& stored, CardRecord::Kind kind,
                             CardRecord& before, CardRecord& card);
    static void insertDetail(Database& db, CardRecord::Kind kind, CardRecord card);
    static void writeRelatedAffiliation(Database& db, const CardRecord& card);
};
