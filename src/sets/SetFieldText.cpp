/*
 * Formats set counts and values for the editor's boxes and reads them back from whatever text a
 * box holds.
 */
#include "sets/SetFieldText.h"

QString SetFieldText::countText(int count) {
    return QString::number(count);
}

QString SetFieldText::moneyText(double value, const Currency& currency) {
    return currency.withSymbol(QString::number(value, 'f', 2));
}

int SetFieldText::count(const QString& text) {
    QString digits;
    for (QChar c : text) {
        if (c.isDigit())
            digits += c;
    }
    // At most nine digits are read, so the number fits in an int; "00042" gives 42.
    return digits.left(9).toInt();
}

double SetFieldText::money(const QString& text) {
    QString number;
    bool point = false;
    for (QChar c : text) {
        if (c.isDigit()) {
            number += c;
        } else if (c == u'.' && !point) {
            number += c;
            point = true;
        }
    }
    return number.toDouble();
}
