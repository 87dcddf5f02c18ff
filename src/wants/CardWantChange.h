#pragma once

#include "wants/CardWant.h"

#include <optional>

// What a change of many cards' wants sets; what it leaves unset each card keeps as it was.
struct CardWantChange {
    std::optional<int> wanted;
    bool changesKeep = false;
    std::optional<int> keep; // with changesKeep: empty gives the cards the collection's default

    bool isEmpty() const { return !wanted && !changesKeep; }
    CardWant appliedTo(CardWant want) const {
        if (wanted)
            want.wanted = *wanted;
        if (changesKeep)
            want.keep = keep;
        return want;
    }
};
