#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

struct csv_parser;

// libcsv fed one physical line at a time (ended by "\n", "\r\n" or a lone "\r"), so that every
// record comes with the line of the file it starts on. Each field is turned into text by the
// caller's decoder as it is read. Unquoted fields lose their blanks at either end; blank lines are
// skipped.
class CsvRecordParser {
    Q_DECLARE_TR_FUNCTIONS(CsvRecordParser)
public:
    using Fields = QStringList;
    using Decode = QString (*)(const char* data, qsizetype size);
    // Returns false to stop: no further records are reported.
    using Visit = std::function<bool(int line, const Fields& fields)>;

    CsvRecordParser(char delimiter, Decode decode, Visit visit);
    ~CsvRecordParser();
    CsvRecordParser(const CsvRecordParser&) = delete;
    CsvRecordParser& operator=(const CsvRecordParser&) = delete;

    // Any amount of the file, in order. Throws AppError (naming the line) on a parse failure.
    void feed(const char* data, qsizetype size);
    // The end of the file: a last record without a line break, or an unclosed quote (an
    // AppError).
    void finish();
    bool stopped() const { return m_stopped; }

private:
    static qsizetype lineLength(const char* data, qsizetype size);
    void feedLine(const char* data, qsizetype size);
    void parse(const char* data, qsizetype size);
    static void onField(void* data, size_t size, void* self);
    static void onRecord(int terminator, void* self);

    std::unique_ptr<csv_parser> m_parser;
    Decode m_decode;
    Visit m_visit;
    Fields m_fields;
    int m_line = 0;             // the line being fed (1-based)
    int m_recordLine = 0;       // where the current record started; 0 between records
    bool m_lineOpen = false;    // the last piece fed did not end its line
    bool m_endedWithCR = false; // it ended with "\r", which a "\n" may still follow
    bool m_stopped = false;
};
