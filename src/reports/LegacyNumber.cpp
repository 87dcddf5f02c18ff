/*
 * Pads each count that is not negative with one blank, so 5 becomes " 5" while -5 stays "-5".
 */
#include "reports/LegacyNumber.h"

QString LegacyNumber::countText(qint64 value) {
    return value < 0 ? QString::number(value) : QLatin1Char(' ') + QString::number(value);
}
