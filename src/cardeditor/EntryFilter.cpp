/*
 * Turns typed, pasted and stored texts into what entry fields may hold and show. filter keeps the
 * allowed characters, filterEdit applies it to the inserted part of one edit only, and display
 * formats numbers for a field without focus.
 */
#include "cardeditor/EntryFilter.h"

#include <QLocale>
#include <cmath>

QString EntryFilter::filter(const QString& text, Kind kind, int maxLength) {
    QString result;
    bool period = false;
    // Digits pass for every number kind; Money also keeps its first period only, so "1.2.3" gives
    // "1.23".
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

QString EntryFilter::partShownNote(qsizetype length) {
    const QLocale c(QLocale::English, QLocale::UnitedStates);
    return tr("Only the first %1 of %2 characters are shown. The text is kept as "
              "it is stored and cannot be edited here.")
        .arg(c.toString(qlonglong(shownLimit)), c.toString(qlonglong(length)));
}

QString EntryFilter::filterEdit(const QString& before, const QString& after, Kind kind,
                                int maxLength, int* cursor) {
    // The inserted part lies between the longest common prefix and suffix of the two texts.
    qsizetype prefix = 0;
    const qsizetype shorter = qMin(before.size(), after.size());
    while (prefix < shorter && before.at(prefix) == after.at(prefix))
        ++prefix;
    qsizetype suffix = 0;
    // Bounded by shorter - prefix so the suffix never overlaps the prefix.
    while (suffix < shorter - prefix &&
           before.at(before.size() - 1 - suffix) == after.at(after.size() - 1 - suffix))
        ++suffix;
    const QString kept = after.left(prefix) + after.right(suffix);
    const qsizetype insertedSize = after.size() - prefix - suffix;
    QString inserted = filter(after.mid(prefix, insertedSize), kind);
    // A period already in the kept text drops inserted ones: typing "." after "12.5" leaves
    // "12.5".
    if (kind == Kind::Money && kept.contains(QLatin1Char('.')))
        inserted.remove(QLatin1Char('.'));
    if (maxLength > 0)
        inserted.truncate(qMax<qsizetype>(0, maxLength - kept.size()));
    if (cursor) {
        const qsizetype end = prefix + insertedSize;
        // A cursor past the insertion moves back by the characters dropped: pasting "$1,234.50"
        // into an empty field keeps 7 of 9, so the cursor goes from 9 to 7.
        if (*cursor >= end)
            *cursor -= int(insertedSize - inserted.size());
        else if (*cursor > prefix)
            *cursor = int(prefix + qMin<qsizetype>(*cursor - prefix, inserted.size()));
    }
    return after.left(prefix) + inserted + after.right(suffix);
}

QString EntryFilter::display(const QString& text, Kind kind, const Currency& currency) {
    if (kind == Kind::Text || text.isEmpty())
        return text;
    bool ok = false;
    const double value = text.toDouble(&ok);
    // Beyond 2^53 a double no longer holds every whole number: grouping would change digits.
    if (!ok || !std::isfinite(value) || std::fabs(value) > 9007199254740992.0)
        return text;
    // Grouped with commas and a period before the cents, whatever the system's locale.
    const QLocale c(QLocale::English, QLocale::UnitedStates);
    if (kind == Kind::Count) {
        // A fractional count is shown as typed, not rounded.
        if (value != std::trunc(value))
            return text;
        return c.toString(static_cast<qlonglong>(value));
    }
    // Values with more than two decimals are shown as typed rather than rounded to cents.
    if (QString::number(value, 'f', 2).toDouble() != value)
        return text;
    const QString amount = currency.withSymbol(c.toString(std::fabs(value), 'f', 2));
    // Negative amounts appear in parentheses without the minus sign.
    return value < 0 ? QStringLiteral("(") + amount + QStringLiteral(")") : amount;
}
