#pragma once

#include "exchange/CsvSource.h"

#include <QByteArray>
#include <QCoreApplication>

class QFile;

// What one pass over a whole CSV file finds: its encoding, decided by every byte (a
// Windows-1252 accent far down a file would otherwise be read as broken UTF-8), its number of
// lines and its start as the record parser reads it.
struct CsvFileScan {
    Q_DECLARE_TR_FUNCTIONS(CsvFileScan)

public:
    CsvSource::Encoding encoding = CsvSource::Encoding::Utf8;
    qint64 lineEnds = 0;       // "\n", "\r\n" and a lone "\r" each end a line
    bool endsWithBreak = true; // the last line has its line end
    QByteArray sample;         // the first bytes: UTF-8 (or Windows-1252), no byte order mark

    // Throws AppError when the file cannot be read, mixes UTF-8 with bytes that are not UTF-8
    // (naming the line of the first), holds a broken UTF-16 character or a NUL byte, or is in an
    // encoding the import does not read (naming it).
    static CsvFileScan of(QFile& file);
};
