#pragma once

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

class Database;

// The collector's currency: a short symbol and its place beside the amount ("$1,234.50",
// "1,234.50 €"). Only the symbol and its place change; the digits keep their grouping and decimal
// point. Stored in Prog_Options, so that the program and ruviziz-tool print alike; a missing or
// unusable row means the default, "$" before the amount without a space.
class Currency {
    Q_DECLARE_TR_FUNCTIONS(Currency)
public:
    // At most this many characters: a longer symbol would not fit the reports' value columns.
    static constexpr int maxSymbolLength = 4;

    Currency() = default;
    // The symbol as given; check it with problem() first (format() does not refuse one).
    Currency(QString symbol, bool after, bool spaced);

    const QString& symbol() const { return m_symbol; }
    bool after() const { return m_after; }
    bool spaced() const { return m_spaced; }
    bool operator==(const Currency& other) const = default;

    // Why the symbol cannot be used, or an empty text when it can. Refused: an empty symbol, one
    // longer than maxSymbolLength, blanks around it, control characters, digits and the
    // characters that would read as part of an amount (. , - ( )), and the double quote and
    // semicolon, which would break a report's number format.
    static QString problem(const QString& symbol);

    // The amount text ("1,234.50") with the symbol in its place ("1,234.50 €").
    QString withSymbol(const QString& amount) const;
    // Whole cents as money: "$1,234.50", "-5.00 €" (the minus sign always first).
    QString formatCents(qint64 cents) const;
    // The report engine's number format for money with two decimals: "\"$\"#,##0.00",
    // "#,##0.00\" €\"".
    QString pattern() const;

    // The stored choice; the default when no usable symbol is stored (no rows, no options
    // table, an unusable symbol). A usable symbol with an unknown place stands before the amount.
    static Currency stored(Database& db);
    // Stores the choice in one transaction. Throws AppError for an unusable symbol (nothing is
    // stored then) or when the database refuses.
    static void store(Database& db, const Currency& currency);

    static QString symbolOption() { return QStringLiteral("CurrencySymbol"); }
    static QString placeOption() { return QStringLiteral("CurrencyPlace"); }

private:
    QString placeText() const;

    QString m_symbol = QStringLiteral("$");
    bool m_after = false;
    bool m_spaced = false;
};
