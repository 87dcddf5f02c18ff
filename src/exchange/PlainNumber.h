#pragma once

#include <QString>
#include <QtGlobal>

// Amounts as a file stores them for other programs: digits, a leading minus and a decimal point,
// no currency sign and no grouping, so that a spreadsheet reads them as numbers ("3705.09", not
// "$3,705.09"). Where the currency matters, the column's header names it.
class PlainNumber {
public:
    // Whole cents with two decimals: 370509 -> "3705.09", -5 -> "-0.05".
    static QString cents(qint64 cents);
    // The shortest text that reads back as the same number: 1.5 -> "1.5", 12.0 -> "12".
    static QString number(double value);
    // Buffer form of number(), for writers that avoid a QString per cell; returns the length.
    static qsizetype write(double value, char* buffer, qsizetype size);
};
