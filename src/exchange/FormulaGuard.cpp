/*
 * Decides which exported cells get an apostrophe in front and takes exactly that apostrophe off on
 * import. needed() and removed() skip any leading apostrophes and look at the next character, so
 * an apostrophe-led cell is marked again and round-trips.
 */
#include "exchange/FormulaGuard.h"

bool FormulaGuard::startsFormula(char16_t c) {
    return c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\t' || c == u'\r';
}

// "-12", "-1.5", "-1e-05": what the program writes for a number, sign and exponent included.
bool FormulaGuard::isNumber(const char* data, qsizetype size) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    // A leading minus is allowed; digits before and after the point count together, so "-.5" and
    // "3." are numbers while "-" and "." are not.
    qsizetype i = data[0] == '-' ? 1 : 0;
    qsizetype digits = 0;
    for (; i < size && digit(data[i]); ++i)
        ++digits;
    if (i < size && data[i] == '.') {
        for (++i; i < size && digit(data[i]); ++i)
            ++digits;
    }
    if (digits == 0)
        return false;
    if (i < size && (data[i] == 'e' || data[i] == 'E')) {
        ++i;
        if (i < size && (data[i] == '-' || data[i] == '+'))
            ++i;
        const qsizetype exponent = i;
        while (i < size && digit(data[i]))
            ++i;
        if (i == exponent)
            return false;
    }
    return i == size;
}

bool FormulaGuard::needed(const char* data, qsizetype size) {
    qsizetype marks = 0;
    while (marks < size && data[marks] == mark)
        ++marks;
    if (marks == size || !startsFormula(char16_t(static_cast<unsigned char>(data[marks]))))
        return false;
    // Example: -1.5 is a number and stays bare, and -x gets marked. '-1 already starts with the
    // mark, so it is marked again as ''-1, and removed() gives back '-1.
    return marks > 0 || !isNumber(data, size);
}

QString FormulaGuard::removed(const QString& cell) {
    qsizetype marks = 0;
    while (marks < cell.size() && cell.at(marks) == QLatin1Char(mark))
        ++marks;
    if (marks == 0 || marks == cell.size() || !startsFormula(cell.at(marks).unicode()))
        return cell;
    // Only one apostrophe is removed, the one the export added; '' followed by =x becomes '=x.
    return cell.mid(1);
}
