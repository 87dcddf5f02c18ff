#include "exchange/CsvRecordParser.h"

#include "data/AppError.h"

#include <csv.h>

namespace {
int isBlank(unsigned char c) {
    // Only the blank: a tab may be the delimiter, and is kept inside fields.
    return c == ' ';
}

bool isBlankLine(const char* data, qsizetype size) {
    for (qsizetype i = 0; i < size; ++i) {
        if (data[i] != ' ' && data[i] != '\r' && data[i] != '\n')
            return false;
    }
    return true;
}
} // namespace

CsvRecordParser::CsvRecordParser(char delimiter, Decode decode, Visit visit)
    : m_parser(std::make_unique<csv_parser>()), m_decode(decode), m_visit(std::move(visit)) {
    // Strict: a stray quote is an error naming its line rather than a guess, and an unclosed
    // quote is not a field silently holding the rest of the file.
    if (csv_init(m_parser.get(), CSV_STRICT | CSV_STRICT_FINI) != 0)
        throw AppError::program(AppError::Overflow, tr("Out of memory."));
    csv_set_delim(m_parser.get(), static_cast<unsigned char>(delimiter));
    csv_set_space_func(m_parser.get(), isBlank);
    // The field buffer grows by this much at a time: by the default 128 bytes, a field of
    // megabytes (a huge note) is copied over and over, quadratic in its length.
    csv_set_blk_size(m_parser.get(), 1024 * 1024);
}

CsvRecordParser::~CsvRecordParser() {
    csv_free(m_parser.get());
}

void CsvRecordParser::onField(void* data, size_t size, void* self) {
    auto* parser = static_cast<CsvRecordParser*>(self);
    parser->m_fields.append(data ? parser->m_decode(static_cast<const char*>(data), qsizetype(size))
                                 : QString());
}

void CsvRecordParser::onRecord(int, void* self) {
    auto* parser = static_cast<CsvRecordParser*>(self);
    if (!parser->m_stopped && !parser->m_fields.isEmpty())
        parser->m_stopped = !parser->m_visit(parser->m_recordLine, parser->m_fields);
    parser->m_fields.clear();
    parser->m_recordLine = 0;
}

// The length of the first line of data with its line end: "\n", "\r\n" or a lone "\r", as
// libcsv ends records.
qsizetype CsvRecordParser::lineLength(const char* data, qsizetype size) {
    for (qsizetype i = 0; i < size; ++i) {
        if (data[i] == '\n')
            return i + 1;
        if (data[i] == '\r')
            return i + 1 < size && data[i + 1] == '\n' ? i + 2 : i + 1;
    }
    return size;
}

void CsvRecordParser::feedLine(const char* data, qsizetype size) {
    if (!m_lineOpen)
        ++m_line;
    const char last = data[size - 1];
    m_lineOpen = last != '\n' && last != '\r';
    m_endedWithCR = last == '\r';
    // A record starts on the first line fed after the previous one ended, blank lines aside.
    if (m_recordLine == 0 && !isBlankLine(data, size))
        m_recordLine = m_line;
    parse(data, size);
}

void CsvRecordParser::parse(const char* data, qsizetype size) {
    const size_t parsed = csv_parse(m_parser.get(), data, size_t(size), onField, onRecord, this);
    if (parsed != size_t(size)) {
        const int error = csv_error(m_parser.get());
        throw AppError::program(
            AppError::FileAccess,
            error == CSV_EPARSE ? tr("Line %1: a quote is out of place. In a CSV file a field with "
                                     "quotes is itself quoted and its quotes are doubled.")
                                      .arg(m_line)
                                : QStringLiteral("Line %1: %2.")
                                      .arg(m_line)
                                      .arg(QString::fromLatin1(csv_strerror(error))));
    }
}

void CsvRecordParser::feed(const char* data, qsizetype size) {
    // A "\r\n" split between two pieces ends one line: its "\n" belongs to the line fed last.
    if (size > 0 && m_endedWithCR && data[0] == '\n' && !m_stopped) {
        m_endedWithCR = false;
        parse(data, 1);
        ++data;
        --size;
    }
    while (size > 0 && !m_stopped) {
        const qsizetype length = lineLength(data, size);
        feedLine(data, length);
        data += length;
        size -= length;
    }
}

void CsvRecordParser::finish() {
    if (m_stopped)
        return;
    if (csv_fini(m_parser.get(), onField, onRecord, this) != 0)
        throw AppError::program(
            AppError::FileAccess,
            tr("Line %1: a quoted field is not closed before the end of the file.")
                .arg(m_recordLine ? m_recordLine : m_line));
}
