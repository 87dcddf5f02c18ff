#pragma once

#include <QString>
#include <QtGlobal>

// A display format such as "#,##0" or "\"$\"#,##0.00": a quoted literal prefix, digit grouping
// and a fixed number of decimals. Money is formatted from whole cents so that what a total
// shows is exactly the sum of what its rows show.
class NumberFormat {
public:
    explicit NumberFormat(const QString& pattern);

    int decimals() const { return m_decimals; }
    bool isValid() const { return m_valid; }

    QString format(double value) const;
    // value given in units of 10^-decimals (cents for a format with two decimals).
    QString formatScaled(qint64 scaled) const;
    // value rounded to units of 10^-decimals, halves away from zero.
    qint64 scale(double value) const;

private:
    QString m_prefix;
    QString m_suffix;
    bool m_grouping = false;
    int m_decimals = 0;
    bool m_valid = false;
};
