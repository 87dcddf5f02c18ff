#pragma once

#include "exchange/CsvOptions.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class QIODevice;

// Writes RFC 4180 records to a device: fields separated by the delimiter, records ended by CRLF,
// a field quoted (by libcsv) only when it holds the delimiter, a quote, a line break or blanks
// at either end, and a field a spreadsheet would run as a formula marked (FormulaGuard). Output
// is buffered; flush() hands it on.
class CsvWriter {
public:
    CsvWriter(QIODevice& device, const CsvOptions& options);
    ~CsvWriter();
    CsvWriter(const CsvWriter&) = delete;
    CsvWriter& operator=(const CsvWriter&) = delete;

    // One field of the current record, as UTF-8 bytes.
    void field(const char* data, qsizetype size);
    void field(const QString& text);
    void endRecord();
    void record(const QStringList& cells);
    void flush();

private:
    bool needsQuotes(const char* data, qsizetype size) const;
    void write(const char* data, qsizetype size);

    QIODevice& m_device;
    char m_delimiter;
    bool m_firstField = true;
    QByteArray m_buffer;
};
