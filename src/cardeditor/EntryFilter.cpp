#include "cardeditor/EntryFilter.h"

#include <QLocale>
#include <cmath>

QString EntryFilter::filter(const QString& text, Kind kind, int maxLength) {
    QString result;
    bool period = false;
    for (const QChar c : text) {
        if (kind == Kind::Text) {
            if (c != QLatin1Char('"'))
                result += c;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            result += c;
        } else if (kind == Kind::Money && c == QLatin1Char('.') && !period) {
            period = true;
            result += c;
        }
    }
    if (maxLength > 0 && result.size() > maxLength)
        result.truncate(maxLength);
    return result;
}

QString EntryFilter::display(const QString& text, Kind kind) {
    if (kind == Kind::Text || text.isEmpty())
        return text;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok)
        return text;
    // Grouped with commas and a period before the cents, whatever the system's locale.
    const QLocale c(QLocale::English, QLocale::UnitedStates);
    if (kind == Kind::Count)
        return c.toString(static_cast<qlonglong>(std::llround(value)));
    const QString amount = QStringLiteral("$") + c.toString(std::fabs(value), 'f', 2);
    return value < 0 ? QStringLiteral("(") + amount + QStringLiteral(")") : amount;
}
