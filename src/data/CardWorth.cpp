/*
 * Screens each slot's stored count and value, adds them up per card, and rounds the sums to whole
 * copies and cents.
 */
#include "data/CardWorth.h"

#include "data/AmountBounds.h"

#include <cmath>

double CardWorth::slotCopies(double stored) {
    // A count that is not finite or lies beyond ±100,000 reads as 0, so that slot adds neither
    // copies nor worth.
    return std::isfinite(stored) && std::fabs(stored) <= double(AmountBounds::maxCount) ? stored
                                                                                        : 0.0;
}

double CardWorth::slotValue(double stored) {
    return AmountBounds::valueFits(stored) ? stored : 0.0;
}

void CardWorth::addSlot(double storedCopies, double storedValue) {
    const double copies = slotCopies(storedCopies);
    m_copies += copies;
    m_worth += copies * slotValue(storedValue);
}

qint64 CardWorth::copies() const {
    return roundedCopies(m_copies);
}

qint64 CardWorth::cents() const {
    return roundedCents(m_worth);
}

namespace {
// Converting a larger double to an integer is undefined.
bool countable(double number) {
    return std::isfinite(number) && std::fabs(number) <= CardWorth::largest;
}
} // namespace

qint64 CardWorth::roundedCopies(double sumOfCopies) {
    // The default rounding mode rounds halves to even.
    return countable(sumOfCopies) ? qint64(std::nearbyint(sumOfCopies)) : 0;
}

qint64 CardWorth::roundedCents(double worth) {
    // The check is on the cent figure, so a worth above 1e13 counts 0. llround then rounds halves
    // away from zero: a worth of 0.125 gives 12.5 cents, which rounds to 13.
    return countable(worth * 100) ? std::llround(worth * 100) : 0;
}
