#pragma once

#include "exchange/CsvSource.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QStringDecoder>

class QFile;

// A CSV file read a piece at a time as the record parser takes it: without its byte order mark,
// and UTF-16 turned into UTF-8 (a character split between two pieces is carried to the next).
class CsvChunkReader {
    Q_DECLARE_TR_FUNCTIONS(CsvChunkReader)
public:
    CsvChunkReader(QFile& file, CsvSource::Encoding encoding);

    bool atEnd() const;
    // The next piece from at most `size` bytes of the file. Throws AppError when it cannot be
    // read.
    QByteArray next(qsizetype size);

    // The byte order mark an encoding's file starts with.
    static QByteArray byteOrderMark(CsvSource::Encoding encoding);

private:
    QFile& m_file;
    CsvSource::Encoding m_encoding;
    bool m_first = true;
    QStringDecoder m_utf16;
};
