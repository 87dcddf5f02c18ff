#pragma once

#include <QString>

#include <optional>

// One card set's completion and worth, as the sets overview shows it.
struct SetProgress {
    QString name;
    QString releaseDate;
    qint64 cardsInSet = 0; // Number_Of_Cards; 0 when the set does not say
    qint64 cardsOwned = 0; // distinct cards with at least one copy in a slot of this set
    qint64 copies = 0;     // copies in this set's slots
    qint64 valueCents = 0; // copies times their value, in this set's slots

    // Owned against the set's size in percent; none when the set's size is not known.
    std::optional<double> completion() const {
        if (cardsInSet <= 0)
            return std::nullopt;
        return 100.0 * double(cardsOwned) / double(cardsInSet);
    }
};
