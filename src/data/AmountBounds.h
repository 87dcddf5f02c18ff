#pragma once

#include <QCoreApplication>
#include <QString>

// The numbers a card may hold, one set of bounds for every way in (the editor, quick entry,
// import): what the reports can count, multiply and add for any collection without leaving
// their exact range. A number of copies times the value of one copy, summed over a million
// cards, stays far inside it.
class AmountBounds {
    Q_DECLARE_TR_FUNCTIONS(AmountBounds)
public:
    // Copies owned, points and the detail numbers: whole numbers within ±maxCount.
    static constexpr qint64 maxCount = 100'000;
    // The value of one copy: within ±maxValue, and either 0 or at least minValue in size (a
    // smaller amount is no money, and a subnormal number breaks the sums).
    static constexpr double maxValue = 10'000'000.0;
    static constexpr double minValue = 0.0001;

    static bool countFits(qint64 count);
    static bool valueFits(double value);
    // Why a number does not fit, for messages ("... must lie between -100,000 and 100,000").
    static QString countRange();
    static QString valueRange();
};
