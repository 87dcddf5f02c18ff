#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <functional>

// A CSV file as read for import. open() looks at the start of the file once to tell its
// encoding, delimiter and header row; forEachRow() then streams the rows through libcsv, so
// memory does not grow with the file.
class CsvSource {
    Q_DECLARE_TR_FUNCTIONS(CsvSource)
public:
    enum class Encoding { Utf8, Utf8Bom, Windows1252, Utf16Le, Utf16Be };

    // Detects the encoding (UTF-8 with or without a byte order mark; Windows-1252 when no UTF-8
    // character appears at all; UTF-16 with its byte order mark), the delimiter (comma,
    // semicolon or tab) and whether the first row is a header. Throws AppError when the file is
    // missing or cannot be read, or when its encoding cannot be told (a file mixing UTF-8 with
    // other bytes, naming the line of the first).
    static CsvSource open(const QString& path);

    QString path() const { return m_path; }
    Encoding encoding() const { return m_encoding; }
    // "UTF-8", "Windows-1252"...: how the file was read, for the user.
    QString encodingName() const;
    char delimiter() const { return m_delimiter; }
    bool hasHeader() const { return m_hasHeader; }
    // From the header row, or "Column 1", "Column 2"... when there is none.
    QStringList headers() const { return m_headers; }

    // Streams the data rows (not the header) with the 1-based line number in the file where
    // each row starts; `visit` returns false to stop. Throws AppError when the file cannot be
    // read or is not valid CSV (naming the line).
    void forEachRow(const std::function<bool(int line, const QStringList& cells)>& visit) const;
    // The number of data rows, for progress; exact when the file has no line breaks in fields.
    int rowCountEstimate() const { return m_rowCountEstimate; }

private:
    QString m_path;
    Encoding m_encoding = Encoding::Utf8;
    char m_delimiter = ',';
    bool m_hasHeader = true;
    QStringList m_headers;
    int m_rowCountEstimate = 0;
};
