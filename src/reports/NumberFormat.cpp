/*
 * Turns a display pattern into a literal prefix, a grouping flag, a count of decimals and a
 * literal suffix, then prints amounts held as whole units of 10^-decimals. format passes a double
 * through scale and hands the integer to formatScaled. Totals are built by adding scaled values
 * with add, so each figure is printed from exact integers. Amounts beyond largestScaled units, or
 * not finite, raise an Overflow AppError before any conversion to an integer.
 */
#include "reports/NumberFormat.h"

#include "data/AppError.h"

#include <cmath>
#include <cstdlib>

namespace {
// The literal parts of a pattern: quoted text, or a plain character that is no digit mark.
QString literal(const QString& pattern, qsizetype& i) {
    QString text;
    while (i < pattern.size()) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('"')) {
            // A quote without a closing one takes the rest of the pattern. For "\"$\"#,##0.00" at
            // i = 0, end is 2, text becomes "$" and i moves past the closing quote to 3.
            const qsizetype end = pattern.indexOf(QLatin1Char('"'), i + 1);
            const qsizetype stop = end < 0 ? pattern.size() : end;
            text += pattern.mid(i + 1, stop - i - 1);
            i = stop + 1;
        } else if (c == QLatin1Char('#') || c == QLatin1Char('0') || c == QLatin1Char(',') ||
                   c == QLatin1Char('.')) {
            break;
        } else {
            text += c;
            ++i;
        }
    }
    return text;
}

QString grouped(QString digits) {
    // Commas go in from the right, and at > 0 keeps one from leading the number: "1234567" becomes
    // "1234,567" at 4, then "1,234,567" at 1. Each insertion lies to the right of the next
    // position, so the positions taken from the original size stay correct.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(','));
    return digits;
}
} // namespace

NumberFormat::NumberFormat(const QString& pattern) {
    // Only the first section counts: negative amounts are shown with a minus sign.
    const QString first = pattern.section(QLatin1Char(';'), 0, 0);
    // The pattern is read as prefix, one run of digit marks, then suffix. "\"$\"#,##0.00" gives
    // prefix "$", grouping on, 2 decimals and an empty suffix; digit marks after the suffix are
    // ignored, because literal() stops at them.
    qsizetype i = 0;
    m_prefix = literal(first, i);
    bool digits = false;
    bool afterPoint = false;
    for (; i < first.size(); ++i) {
        const QChar c = first.at(i);
        if (c == QLatin1Char('#') || c == QLatin1Char('0')) {
            digits = true;
            if (afterPoint)
                ++m_decimals;
        } else if (c == QLatin1Char(',')) {
            m_grouping = true;
        } else if (c == QLatin1Char('.')) {
            afterPoint = true;
        } else {
            break;
        }
    }
    m_suffix = literal(first, i);
    // A pattern with commas or points but no # or 0 is invalid.
    m_valid = digits;
}

namespace {
AppError tooLarge(const QString& amount) {
    return AppError::program(AppError::Overflow,
                             NumberFormat::tr("An amount in the collection (%1) is too large for "
                                              "this report. Correct it in the card editor and run "
                                              "the report again.")
                                 .arg(amount));
}
} // namespace

qint64 NumberFormat::scale(double value) const {
    // llround rounds halves away from zero: 2.5 with no decimals gives 3, and -2.5 gives -3.
    const double scaled = value * std::pow(10.0, m_decimals);
    // Converting a larger double to an integer is undefined; it once printed negative totals.
    if (!std::isfinite(scaled) || std::fabs(scaled) > largestScaled)
        throw tooLarge(QString::number(value, 'g', 17));
    return std::llround(scaled);
}

qint64 NumberFormat::add(qint64 a, qint64 b) {
    const qint64 sum = a + b; // both within 10^15 * rows, far from the 64-bit limit
    // A total is held to the bound that scale() uses, so it prints like any single amount.
    if (double(std::llabs(sum)) > largestScaled)
        throw tooLarge(NumberFormat::tr("a total beyond %1").arg(largestScaled, 0, 'g', 3));
    return sum;
}

QString NumberFormat::format(double value) const {
    return formatScaled(scale(value));
}

QString NumberFormat::formatScaled(qint64 scaled) const {
    const bool negative = scaled < 0;
    // Unsigned subtraction is defined for every qint64, including the most negative one.
    const quint64 magnitude = negative ? quint64(0) - quint64(scaled) : quint64(scaled);
    quint64 unit = 1;
    // unit is 10^decimals. With -123456, 2 decimals, grouping and prefix "$": the whole part 1234
    // becomes "1,234", the fraction is 56, and the result is "-$1,234.56", with the minus sign
    // before the prefix.
    for (int d = 0; d < m_decimals; ++d)
        unit *= 10;
    QString whole = QString::number(magnitude / unit);
    if (m_grouping)
        whole = grouped(whole);
    QString text = whole;
    if (m_decimals > 0)
        text += QLatin1Char('.') +
                QString::number(magnitude % unit).rightJustified(m_decimals, QLatin1Char('0'));
    return (negative ? QStringLiteral("-") : QString()) + m_prefix + text + m_suffix;
}
