#pragma once

#include <QString>

// How the report tables write a count the way the card tables' count columns hold it.
class LegacyNumber {
public:
    // A whole number as the count columns store it: one leading blank unless it is negative.
    static QString countText(qint64 value);
};
