/*
 * Converts between a stored amount and an amount box's text. display turns the stored QVariant
 * into text. parse first checks the text against looksLikeAmount's patterns, then against
 * AmountBounds, and only then yields a number: a qlonglong for counts, a double for values.
 * refusal chooses the message for text that parse turned down: out of range when the pattern
 * matched, otherwise not a number.
 */
#include "quickentry/QuickAmount.h"

#include "data/AmountBounds.h"
#include "quickentry/QuickEntryMode.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace {
// Only these three types count as numbers; any other stored type is shown as its string.
bool isNumber(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

// The fewest digits that read back as the same double, for example 0.1 gives "0.1".
QString shortest(double number) {
    return QString::number(number, 'g', QLocale::FloatingPointShortest);
}
} // namespace

QString QuickAmount::display(const QuickEntryMode& mode, const QVariant& stored) {
    if (stored.isNull() || !stored.isValid())
        return {};
    if (!isNumber(stored))
        return stored.toString();
    if (stored.typeId() != QMetaType::Double)
        return QString::number(stored.toLongLong());
    const double number = stored.toDouble();
    // A count stored as a double is printed whole when it has no fraction and is below 1e15 in
    // magnitude: 3.0 gives "3", 2.5 gives "2.5".
    if (!mode.isPrice())
        return number == std::trunc(number) && std::abs(number) < 1e15
                   ? QString::number(qlonglong(number))
                   : shortest(number);
    // 1.5 gives "1.50", which reads back as 1.5, so it is kept; 0.125 gives "0.13", which does
    // not, so "0.125" is shown.
    const QString cents = QString::number(number, 'f', 2);
    return cents.toDouble() == number ? cents : shortest(number);
}

bool QuickAmount::looksLikeAmount(const QuickEntryMode& mode, const QString& trimmed) {
    static const QRegularExpression count(QStringLiteral("^[0-9]+$"));
    // Matches "1", "1.", "1.5" and ".5" but not "." or "1.2.3"; no sign is allowed, so negative
    // numbers never match.
    static const QRegularExpression value(QStringLiteral("^([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    return (mode.isPrice() ? value : count).match(trimmed).hasMatch();
}

std::optional<QVariant> QuickAmount::parse(const QuickEntryMode& mode, const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return mode.isPrice() ? QVariant(0.0) : QVariant(qlonglong(0));
    if (!looksLikeAmount(mode, trimmed))
        return std::nullopt;
    bool ok = false;
    // Only what every report can count and add is stored (AmountBounds).
    if (!mode.isPrice()) {
        const qlonglong number = trimmed.toLongLong(&ok);
        return ok && AmountBounds::countFits(number) ? std::optional<QVariant>(number)
                                                     : std::nullopt;
    }
    // The C locale always reads '.' as the decimal point, whatever the user's locale.
    const double number = QLocale::c().toDouble(trimmed, &ok);
    return ok && AmountBounds::valueFits(number) ? std::optional<QVariant>(number) : std::nullopt;
}

// Only the check uses the trimmed text; the message quotes the text as it was typed.
QString QuickAmount::refusal(const QuickEntryMode& mode, const QString& text) {
    if (looksLikeAmount(mode, text.trimmed()))
        return tr("\"%1\" is out of range. Type %2.")
            .arg(text, mode.isPrice() ? AmountBounds::valueRange() : AmountBounds::countRange());
    if (mode.isPrice())
        return tr("\"%1\" is not a number. Type the value of one copy with at most "
                  "one decimal point, for example 1.50.")
            .arg(text);
    return tr("\"%1\" is not a number. Type the number of copies owned, for "
              "example 3.")
        .arg(text);
}
