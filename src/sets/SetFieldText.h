#pragma once

#include "data/Currency.h"

#include <QString>

// How the set editor's count and value boxes show their numbers and read them back. A box may
// hold the digits as typed or as shown ("00000", "$0000.00", "0000.00 €"); reading keeps the
// digits (and the decimal point of a value) and ignores the rest, the currency symbol included
// (no usable symbol holds a digit or a period).
class SetFieldText {
public:
    static QString countText(int count);
    static QString moneyText(double value, const Currency& currency = {});
    static int count(const QString& text);
    static double money(const QString& text);

    // What Add puts into the boxes.
    static QString newCountText() { return QStringLiteral("00000"); }
    static QString newMoneyText(const Currency& currency = {}) {
        return currency.withSymbol(QStringLiteral("0000.00"));
    }
};
