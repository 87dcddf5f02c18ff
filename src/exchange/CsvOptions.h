#pragma once

// How a CSV file is written: the field delimiter (comma, or semicolon for spreadsheet programs
// set to a decimal comma) and whether a UTF-8 byte order mark comes first, which some
// spreadsheet programs need to read the accents right.
struct CsvOptions {
    char delimiter = ',';
    bool byteOrderMark = false;
};
