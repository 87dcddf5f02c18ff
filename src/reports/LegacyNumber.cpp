#include "reports/LegacyNumber.h"

#include "data/AppError.h"
#include "reports/NumberFormat.h"

#include <cmath>

double LegacyNumber::leadingNumber(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t')))
        ++i;
    QString number;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        number += text.at(i++);
    bool point = false;
    bool exponent = false;
    bool digits = false;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isDigit() && c.unicode() < 128) {
            number += c;
            digits = true;
        } else if (c == QLatin1Char('.') && !point && !exponent) {
            point = true;
            number += c;
        } else if ((c == QLatin1Char('e') || c == QLatin1Char('E')) && !exponent && digits) {
            // An exponent only counts when digits follow it.
            qsizetype j = i + 1;
            if (j < text.size() &&
                (text.at(j) == QLatin1Char('-') || text.at(j) == QLatin1Char('+')))
                ++j;
            if (j >= text.size() || !text.at(j).isDigit())
                break;
            exponent = true;
            number += text.mid(i, j - i);
            i = j - 1;
        } else {
            break;
        }
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? value : 0.0;
}

double LegacyNumber::leadingNumber(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        return value.toDouble();
    default:
        return value.isNull() ? 0.0 : leadingNumber(value.toString());
    }
}

qint64 LegacyNumber::roundHalfEven(double value) {
    if (!std::isfinite(value) || std::fabs(value) > NumberFormat::largestScaled)
        throw AppError::program(AppError::Overflow,
                                LegacyNumber::tr("A count in the collection (%1) is too large for "
                                                 "this report. Correct it in the card editor and "
                                                 "run the report again.")
                                    .arg(QString::number(value, 'g', 17)));
    return qint64(std::nearbyint(value)); // the default rounding mode rounds halves to even
}

QString LegacyNumber::countText(qint64 value) {
    return value < 0 ? QString::number(value) : QLatin1Char(' ') + QString::number(value);
}
