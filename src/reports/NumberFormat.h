#pragma once

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

// A display format such as "#,##0" or "\"$\"#,##0.00": a quoted literal prefix, digit grouping
// and a fixed number of decimals. Money is formatted from whole cents so that what a total
// shows is exactly the sum of what its rows show.
class NumberFormat {
    Q_DECLARE_TR_FUNCTIONS(NumberFormat)
public:
    explicit NumberFormat(const QString& pattern);

    int decimals() const { return m_decimals; }
    bool isValid() const { return m_valid; }

    QString format(double value) const;
    // value given in units of 10^-decimals (cents for a format with two decimals).
    QString formatScaled(qint64 scaled) const;
    // value rounded to units of 10^-decimals, halves away from zero. Throws AppError
    // (Overflow) for an amount no report can show exactly: beyond 10^15 units, or not finite.
    qint64 scale(double value) const;
    // a + b, or AppError (Overflow) when the total leaves the range scale() allows.
    static qint64 add(qint64 a, qint64 b);
    static constexpr double largestScaled = 1e15;

private:
    QString m_prefix;
    QString m_suffix;
    bool m_grouping = false;
    int m_decimals = 0;
    bool m_valid = false;
};
