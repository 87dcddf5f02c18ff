#pragma once

#include <QString>
#include <QVariant>
#include <array>

// One card of a quick entry run: what the window shows of it and the three amounts (counts or
// values, as stored) of its owned-copies slots.
struct QuickEntryCard {
    static constexpr int slotCount = 3;

    QString name;
    QString type;
    QString rarity;
    QString affiliation;
    std::array<QString, slotCount> sets;
    std::array<QString, slotCount> borders;
    std::array<QVariant, slotCount> amounts;

    // "N/A" (and nothing at all) is no affiliation to show.
    bool showsAffiliation() const {
        return !affiliation.isEmpty() && affiliation != QLatin1String("N/A");
    }
};
