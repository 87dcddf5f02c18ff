#pragma once

#include <optional>

// How many copies of a card the collector wants, and how many he keeps before the rest may be
// traded; a card without a keep count of its own keeps the collection's default.
struct CardWant {
    int wanted = 0;
    std::optional<int> keep;

    bool operator==(const CardWant&) const = default;
};
