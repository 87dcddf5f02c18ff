/*
 * Turns fields into CSV bytes held in one buffer. field() puts the delimiter before every field
 * but the first of a record, marks formula-like text and quotes only when needsQuotes() asks.
 * endRecord() adds CRLF and hands the buffer to the device once it has reached flushSize, and the
 * destructor hands on whatever is left.
 */
#include "exchange/CsvWriter.h"

#include "exchange/FormulaGuard.h"

#include <QIODevice>
#include <csv.h>

namespace {
// The buffer is written out only at endRecord() or flush(), never inside a record, so a single
// write can be larger than this.
constexpr qsizetype flushSize = 256 * 1024;
}

CsvWriter::CsvWriter(QIODevice& device, const CsvOptions& options)
    : m_device(device), m_delimiter(options.delimiter) {
    m_buffer.reserve(flushSize + 4096);
    // The buffer is empty here, so the byte order mark comes ahead of the first record's bytes.
    if (options.byteOrderMark)
        m_buffer.append("\xEF\xBB\xBF");
}

CsvWriter::~CsvWriter() {
    flush();
}

bool CsvWriter::needsQuotes(const char* data, qsizetype size) const {
    if (size == 0)
        return false;
    if (data[0] == ' ' || data[0] == '\t' || data[size - 1] == ' ' || data[size - 1] == '\t')
        return true;
    for (qsizetype i = 0; i < size; ++i) {
        const char c = data[i];
        if (c == m_delimiter || c == '"' || c == '\n' || c == '\r')
            return true;
    }
    return false;
}

void CsvWriter::field(const char* data, qsizetype size) {
    if (!m_firstField)
        m_buffer.append(m_delimiter);
    m_firstField = false;
    // Quoting is decided on the marked bytes, so the apostrophe lands inside the quotes: =a,b is
    // written as "'=a,b".
    if (size > 0 && FormulaGuard::needed(data, size)) {
        const QByteArray guarded = FormulaGuard::mark + QByteArray(data, size);
        write(guarded.constData(), guarded.size());
        return;
    }
    write(data, size);
}

void CsvWriter::write(const char* data, qsizetype size) {
    if (!needsQuotes(data, size)) {
        m_buffer.append(data, size);
        return;
    }
    // Quoted with every quote doubled: at most twice the field plus the two quotes.
    const qsizetype start = m_buffer.size();
    // Example: a"b (3 bytes) gets room for 8; csv_write2 writes "a""b", 6 bytes, and the resize
    // below cuts the buffer back to them.
    m_buffer.resize(start + 2 * size + 2);
    const size_t written =
        csv_write2(m_buffer.data() + start, size_t(2 * size + 2), data, size_t(size), '"');
    m_buffer.resize(start + qsizetype(written));
}

void CsvWriter::field(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    field(bytes.constData(), bytes.size());
}

void CsvWriter::endRecord() {
    m_buffer.append("\r\n", 2);
    m_firstField = true;
    if (m_buffer.size() >= flushSize)
        flush();
}

void CsvWriter::record(const QStringList& cells) {
    for (const QString& cell : cells)
        field(cell);
    endRecord();
}

void CsvWriter::flush() {
    if (m_buffer.isEmpty())
        return;
    // A short write is remembered by the checked device underneath and reported on commit.
    m_device.write(m_buffer);
    m_buffer.clear();
}
