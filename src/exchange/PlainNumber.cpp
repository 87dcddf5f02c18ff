/*
 * Formats cents and doubles as locale-free plain numbers. number() writes into a stack buffer
 * through write(), which uses std::to_chars to get the shortest form that reads back as the same
 * double.
 */
#include "exchange/PlainNumber.h"

#include <charconv>

QString PlainNumber::cents(qint64 cents) {
    // The magnitude as unsigned, so that the most negative cents have one too.
    const quint64 magnitude = cents < 0 ? 0 - quint64(cents) : quint64(cents);
    return QStringLiteral("%1%2.%3")
        .arg(cents < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 100)
        .arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

QString PlainNumber::number(double value) {
    char buffer[64];
    return QString::fromLatin1(buffer, write(value, buffer, sizeof buffer));
}

qsizetype PlainNumber::write(double value, char* buffer, qsizetype size) {
    const auto result = std::to_chars(buffer, buffer + size, value);
    // The length is the distance from the buffer start to to_chars's end pointer; no terminator is
    // written.
    return result.ptr - buffer;
}
