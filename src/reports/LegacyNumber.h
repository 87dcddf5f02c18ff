#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVariant>

// How the report tables read and write the counts and values that the card tables hold as
// text or as numbers.
class LegacyNumber {
    Q_DECLARE_TR_FUNCTIONS(LegacyNumber)
public:
    // The number at the start of a text: leading blanks skipped, reading stops at the first
    // character that cannot continue a decimal number; a text that does not begin with a
    // number gives 0.
    static double leadingNumber(const QString& text);
    static double leadingNumber(const QVariant& value);
    // Rounded to the nearest whole number, halves to the even neighbour. Throws AppError
    // (Overflow) for a count no report can show: beyond 10^15, or not finite.
    static qint64 roundHalfEven(double value);
    // A whole number as the count columns store it: one leading blank unless it is negative.
    static QString countText(qint64 value);
};
