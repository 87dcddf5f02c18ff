#pragma once

#include "cardeditor/CardRecord.h"

#include <array>
#include <optional>

class Database;
struct CardColumn;

// Reads one card for the editor. Only reads; failures leave as AppError.
class CardLoader {
public:
    struct Result {
        // Every detail row the card has is read, not only that of its type: a card whose type
        // was renamed keeps its details, and the editor shows them when the type is set back.
        CardRecord card;
        // The card's type has a detail table but the card has no row in it.
        bool detailMissing = false;
        // Which detail tables hold a row of the card (Mission, Personnel, Ship).
        std::array<bool, 3> detailRows{};
        // The picture of the card's first set; empty when the set has none (or is "N/A").
        QString setPicturePath;

        bool hasDetail(CardRecord::Kind kind) const;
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
