#pragma once

#include <QString>

// A CSV cell that begins with =, +, -, @, a tab or a carriage return is run as a formula by
// spreadsheet programs. The export puts an apostrophe in front of such a cell (and of one that
// begins with apostrophes before such a character, so that the mark is never ambiguous); the
// import takes exactly that apostrophe off again. Export then import gives back every text
// exactly. A number ("-1.5") is a number, not a formula, and is written as it is.
class FormulaGuard {
public:
    static constexpr char mark = '\'';

    // True when an exported cell (UTF-8 bytes) gets the mark in front.
    static bool needed(const char* data, qsizetype size);
    // The cell without the mark the export put in front; any other text as it is.
    static QString removed(const QString& cell);

private:
    static bool startsFormula(char16_t c);
    static bool isNumber(const char* data, qsizetype size);
};
