#pragma once

#include "cardeditor/CardRecord.h"

#include <optional>

class Database;
struct CardColumn;

// Reads one card for the editor. Only reads; failures leave as AppError.
class CardLoader {
public:
    struct Result {
        CardRecord card;
        // The card's type has a detail table but the card has no row in it.
        bool detailMissing = false;
        // The picture of the card's first set; empty when the set has none (or is "N/A").
        QString setPicturePath;
    };

    static bool exists(Database& db, const QString& name);
    // The card, or nothing when no Card_Info row bears the name.
    static std::optional<Result> load(Database& db, const QString& name);
    // The stored picture path of a card (empty when it has none); for prefetching.
    static QString picturePath(Database& db, const QString& name);
    static QString setPicturePath(Database& db, const QString& setName);

private:
    static bool readRow(Database& db, const QString& table, const QList<CardColumn>& columns,
                        const QString& name, CardRecord& card);
};
