/*
 * Checks, formats and stores the collector's currency choice in Prog_Options. problem() is the one
 * gate for symbols: store() refuses what it rejects and stored() falls back to the default for it.
 * pattern() can therefore wrap the symbol in double quotes. Amounts group whole units by threes
 * with commas, always show two decimals and put the minus sign before the symbol. The place is
 * kept as one of four words, which places() maps to the after and spaced flags.
 */
#include "data/Currency.h"

#include "data/AppError.h"
#include "data/Database.h"

#include <QList>

namespace {
// The AppError code store() throws, carrying problem()'s text.
constexpr int unusableSymbol = 3510;

// placeText() searches this list by flag pair and stored() by word, so both directions read the
// same four entries.
const QList<std::pair<QString, std::pair<bool, bool>>>& places() {
    // The stored words for after and spaced.
    static const QList<std::pair<QString, std::pair<bool, bool>>> words{
        {QStringLiteral("Before"), {false, false}},
        {QStringLiteral("BeforeSpaced"), {false, true}},
        {QStringLiteral("After"), {true, false}},
        {QStringLiteral("AfterSpaced"), {true, true}},
    };
    return words;
}

// Inserts from the right so the positions still to be used do not shift: "1234567" gets a comma at
// 4, then at 1, giving "1,234,567". With three digits or fewer the loop never runs.
QString grouped(QString digits) {
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(','));
    return digits;
}

// A missing row gives a null value and so a null string, which stored() treats as "nothing
// stored".
QString setting(Database& db, const QString& option) {
    const QVariant value =
        db.scalar(QStringLiteral("SELECT Setting FROM Prog_Options WHERE Option = ?"), {option});
    return value.isNull() ? QString() : value.toString();
}
} // namespace

Currency::Currency(QString symbol, bool after, bool spaced)
    : m_symbol(std::move(symbol)), m_after(after), m_spaced(spaced) {}

QString Currency::problem(const QString& symbol) {
    if (symbol.isEmpty())
        return tr("Type a currency symbol, for example $, \u20ac or CHF.");
    // toUcs4 counts code points, so a symbol outside the basic plane counts as one character, not
    // two.
    const QList<uint> characters = symbol.toUcs4();
    if (characters.size() > maxSymbolLength)
        return tr("A currency symbol has at most %1 characters.").arg(maxSymbolLength);
    // first() and last() are safe here: the empty symbol was refused above.
    if (QChar::isSpace(characters.first()) || QChar::isSpace(characters.last()))
        return tr("A currency symbol cannot begin or end with a blank; choose "
                  "\"with a space\" for room between it and the amount.");
    for (const uint c : characters) {
        // A symbol holding tabs, newlines or other unprintable code points is refused before the
        // digit check.
        if (!QChar::isPrint(c))
            return tr("A currency symbol cannot hold control characters.");
        // Digits and these marks would be read as part of the amount when a shown or pasted
        // value is read back; the quote and the semicolon end a report's number format.
        if (QChar::isDigit(c) || QStringLiteral(".,-()\";").contains(QChar(c)))
            return tr("A currency symbol cannot hold digits or the characters "
                      ". , - ( ) \" ;");
    }
    return {};
}

QString Currency::withSymbol(const QString& amount) const {
    const QString space = m_spaced ? QStringLiteral(" ") : QString();
    // after=true, spaced=true, "€" gives "1,234.50 €"; the defaults give "$1,234.50".
    return m_after ? amount + space + m_symbol : m_symbol + space + amount;
}

QString Currency::formatCents(qint64 cents) const {
    const bool negative = cents < 0;
    // Negating as unsigned keeps the most negative qint64 from overflowing. For example, -123456
    // becomes 123456, giving "1,234" and "56".
    const quint64 magnitude = negative ? quint64(0) - quint64(cents) : quint64(cents);
    // Cents are padded to two digits: 5 cents shows as ".05".
    const QString amount = grouped(QString::number(magnitude / 100)) + QLatin1Char('.') +
                           QString::number(magnitude % 100).rightJustified(2, QLatin1Char('0'));
    // The sign stays outside the symbol: -500 cents gives "-$5.00" or "-5.00 €".
    return (negative ? QStringLiteral("-") : QString()) + withSymbol(amount);
}

QString Currency::pattern() const {
    // problem() keeps the quote out of a usable symbol, so the literal cannot end early.
    const QString literal = QLatin1Char('"') + withSymbol(QString()) + QLatin1Char('"');
    const QString digits = QStringLiteral("#,##0.00");
    // The literal is the symbol with its space and no amount, so "€" after, spaced, gives
    // #,##0.00" €".
    return m_after ? digits + literal : literal + digits;
}

QString Currency::placeText() const {
    for (const auto& [word, place] : places()) {
        if (place == std::pair(m_after, m_spaced))
            return word;
    }
    // The four words cover every pair of the two flags, so the loop always returns; this line only
    // gives the function an ending.
    return places().first().first;
}

Currency Currency::stored(Database& db) {
    try {
        const QString symbol = setting(db, symbolOption());
        // No row, or a stored symbol that problem() now refuses, both mean the default "$" before
        // the amount.
        if (symbol.isNull() || !problem(symbol).isEmpty())
            return {};
        // Surrounding blanks and letter case are ignored, so " afterspaced" matches "AfterSpaced".
        const QString place = setting(db, placeOption()).trimmed();
        for (const auto& [word, where] : places()) {
            if (place.compare(word, Qt::CaseInsensitive) == 0)
                return Currency(symbol, where.first, where.second);
        }
        // A usable symbol with an unknown or missing place stands before the amount, unspaced.
        return Currency(symbol, false, false);
    } catch (const AppError&) {
        // No options table (a collection the program has not opened yet): the default.
        return {};
    }
}

void Currency::store(Database& db, const Currency& currency) {
    // Checked before the transaction starts, so a refused symbol writes nothing.
    const QString refused = problem(currency.symbol());
    if (!refused.isEmpty())
        throw AppError::program(unusableSymbol, refused);
    // Both rows are written inside one transaction, so a failure cannot leave a new symbol with an
    // old place.
    db.transaction([&] {
        // Added on first use: collections made before the choice existed have no rows for it.
        for (const auto& [option, value] : {std::pair(symbolOption(), currency.symbol()),
                                            std::pair(placeOption(), currency.placeText())})
            db.exec(QStringLiteral("INSERT INTO Prog_Options (Option, Setting) VALUES (?, ?) ON "
                                   "CONFLICT (Option) DO UPDATE SET Setting = excluded.Setting"),
                    {option, value});
    });
}
