/*
 * Checks numbers against the AmountBounds limits and phrases those limits for messages, with the
 * digits always in a US English format.
 */
#include "data/AmountBounds.h"

#include <QLocale>
#include <cmath>

bool AmountBounds::countFits(qint64 count) {
    return count >= -maxCount && count <= maxCount;
}

// NaN and infinities fail first. Zero then passes, and any other value needs a size from minValue
// to maxValue: 0.00005 fails, while -3.5 passes.
bool AmountBounds::valueFits(double value) {
    if (!std::isfinite(value))
        return false;
    const double size = std::fabs(value);
    return size == 0.0 || (size >= minValue && size <= maxValue);
}

QString AmountBounds::countRange() {
    const QLocale c(QLocale::English, QLocale::UnitedStates);
    return tr("a whole number from %1 to %2").arg(c.toString(-maxCount), c.toString(maxCount));
}

QString AmountBounds::valueRange() {
    const QLocale c(QLocale::English, QLocale::UnitedStates);
    return tr("an amount from %1 to %2 (0, or at least %3)")
        .arg(c.toString(-maxValue, 'f', 2), c.toString(maxValue, 'f', 2),
             QString::number(minValue));
}
