#include "quickentry/QuickAmount.h"

#include "quickentry/QuickEntryMode.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace {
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
    if (!mode.isPrice())
        return number == std::trunc(number) && std::abs(number) < 1e15
                   ? QString::number(qlonglong(number))
                   : shortest(number);
    const QString cents = QString::number(number, 'f', 2);
    return cents.toDouble() == number ? cents : shortest(number);
}

std::optional<QVariant> QuickAmount::parse(const QuickEntryMode& mode, const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return mode.isPrice() ? QVariant(0.0) : QVariant(qlonglong(0));
    static const QRegularExpression count(QStringLiteral("^[0-9]+$"));
    static const QRegularExpression value(QStringLiteral("^([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    bool ok = false;
    if (!mode.isPrice()) {
        if (!count.match(trimmed).hasMatch())
            return std::nullopt;
        const qlonglong number = trimmed.toLongLong(&ok);
        return ok ? std::optional<QVariant>(number) : std::nullopt;
    }
    if (!value.match(trimmed).hasMatch())
        return std::nullopt;
    const double number = QLocale::c().toDouble(trimmed, &ok);
    return ok && std::isfinite(number) ? std::optional<QVariant>(number) : std::nullopt;
}

QString QuickAmount::refusal(const QuickEntryMode& mode, const QString& text) {
    if (mode.isPrice())
        return QStringLiteral("\"%1\" is not a number. Type the value of one copy with at most "
                              "one decimal point, for example 1.50.")
            .arg(text);
    return QStringLiteral("\"%1\" is not a number. Type the number of copies owned, for "
                          "example 3.")
        .arg(text);
}
