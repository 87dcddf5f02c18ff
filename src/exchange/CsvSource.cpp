/*
 * Opens a CSV file for import and reads its rows. open() scans the whole file for its encoding and
 * line count. It then parses the decoded sample with comma, semicolon and tab, keeps the delimiter
 * whose records are most uniformly wide, and decides from the first two records whether the first
 * is a header. forEachRow later reopens the file by its path and streams it through CsvChunkReader
 * and CsvRecordParser with the stored delimiter and encoding, dropping the header record.
 */
#include "exchange/CsvSource.h"

#include "data/AppError.h"
#include "exchange/CardField.h"
#include "exchange/CsvChunkReader.h"
#include "exchange/CsvFileScan.h"
#include "exchange/CsvRecordParser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
constexpr qsizetype chunkSize = 1 << 20;
constexpr qsizetype sampleSize = 64 * 1024;
constexpr int sampleRecords = 50;

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; the five unused codes stay as Latin-1.
constexpr char16_t windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString fromWindows1252(const char* data, qsizetype size) {
    QString text(size, Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < size; ++i) {
        const auto c = static_cast<unsigned char>(data[i]);
        // Bytes below 0x80 and from 0xA0 up map to the code point of the same value; only
        // 0x80..0x9F go through the table.
        out[i] = c >= 0x80 && c < 0xA0 ? QChar(windows1252High[c - 0x80]) : QChar(c);
    }
    return text;
}

QString fromUtf8(const char* data, qsizetype size) {
    return QString::fromUtf8(data, size);
}

// The parser reads UTF-16 files as UTF-8: CsvChunkReader turns them into it.
CsvRecordParser::Decode decoderFor(CsvSource::Encoding encoding) {
    return encoding == CsvSource::Encoding::Windows1252 ? fromWindows1252 : fromUtf8;
}

AppError unreadable(const QString& path, const QString& reason) {
    return AppError::program(
        AppError::FileAccess,
        CsvSource::tr("The file %1 could not be read: %2")
            .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), reason));
}

void openForReading(QFile& file) {
    // Tested first so that a missing path or a folder gets a plain reason rather than whatever
    // open reports.
    if (!QFileInfo(file.fileName()).isFile())
        throw unreadable(file.fileName(), CsvSource::tr("there is no such file"));
    if (!file.open(QIODevice::ReadOnly))
        throw unreadable(file.fileName(), file.errorString());
}

QList<CsvRecordParser::Fields> sampleRecordsOf(const QByteArray& sample, char delimiter,
                                               CsvSource::Encoding encoding, bool wholeFile) {
    QList<CsvRecordParser::Fields> records;
    CsvRecordParser parser(delimiter, decoderFor(encoding),
                           [&records](int, const CsvRecordParser::Fields& fields) {
                               records << fields;
                               // Returning false at the 50th record stops the parser.
                               return records.size() < sampleRecords;
                           });
    try {
        parser.feed(sample.constData(), sample.size());
        // finish() is called only when the sample holds the whole file: it reports a last record
        // without a line break, whereas in a cut sample the last line may end mid-record.
        if (wholeFile)
            parser.finish();
    } catch (const AppError&) {
        // A sample that does not parse with this delimiter simply scores what it reached.
    }
    return records;
}

// The delimiter that splits the sample into the most rows of one width, above one column.
int delimiterScore(const QList<CsvRecordParser::Fields>& records) {
    if (records.isEmpty() || records.first().size() < 2)
        return 0;
    const qsizetype width = records.first().size();
    int same = 0;
    for (const CsvRecordParser::Fields& fields : records)
        same += fields.size() == width ? 1 : 0;
    // The count of records as wide as the first dominates: 50 records of 4 fields score 50004. The
    // width, capped at 999, only breaks ties between equal counts, and a first record of one field
    // scores 0.
    return same * 1000 + int(qMin<qsizetype>(width, 999));
}

bool isNumber(const QString& text) {
    bool ok = false;
    // "$12.50" counts as a number once the dollar sign and blanks are gone.
    QString(text).remove(QLatin1Char('$')).trimmed().toDouble(&ok);
    return ok;
}

// A first row is a header when it names a card field, or when it holds only non-numeric texts
// above a row with a number in one of those columns.
bool looksLikeHeader(const QList<QStringList>& rows) {
    if (rows.isEmpty())
        return false;
    const QStringList& first = rows.first();
    for (const QString& cell : first) {
        if (!CardFields::guess(cell).isEmpty())
            return true;
    }
    // Reached only when no cell names a card field: any empty or numeric cell in the first row
    // rules out a header.
    for (const QString& cell : first) {
        if (cell.trimmed().isEmpty() || isNumber(cell))
            return false;
    }
    // A single record of non-numeric texts is taken as a header.
    if (rows.size() < 2)
        return true;
    const QStringList& second = rows.at(1);
    for (qsizetype i = 0; i < second.size() && i < first.size(); ++i) {
        if (isNumber(second.at(i)))
            return true;
    }
    return false;
}
} // namespace

CsvSource CsvSource::open(const QString& path) {
    QFile file(path);
    openForReading(file);
    const CsvFileScan facts = CsvFileScan::of(file);
    CsvSource source;
    source.m_path = path;
    source.m_encoding = facts.encoding;
    const QByteArray& sample = facts.sample;
    const bool wholeFile = file.size() <= sampleSize;
    int best = -1;
    for (const char delimiter : {',', ';', '\t'}) {
        const int score =
            delimiterScore(sampleRecordsOf(sample, delimiter, source.m_encoding, wholeFile));
        // Strictly greater, from a start of -1: on a tie the earlier delimiter wins, and when all
        // score 0 the comma is kept.
        if (score > best) {
            best = score;
            source.m_delimiter = delimiter;
        }
    }
    const QList<QStringList> rows =
        sampleRecordsOf(sample, source.m_delimiter, source.m_encoding, wholeFile).mid(0, 2);
    source.m_hasHeader = looksLikeHeader(rows);
    if (source.m_hasHeader) {
        for (const QString& cell : rows.first())
            source.m_headers << cell.trimmed();
    } else {
        // Without a header the names are "Column 1" to "Column n" for the width of the first
        // record; an empty sample gives none.
        const qsizetype width = rows.isEmpty() ? 0 : rows.first().size();
        for (qsizetype i = 1; i <= width; ++i)
            source.m_headers << tr("Column %1").arg(i);
    }
    // A last line without its break still counts: lineEnds 2 with no final break gives 3 lines,
    // which is 2 rows after a header. Blank lines and line ends inside quoted fields are counted
    // too, so this is only an estimate.
    const qint64 lines = facts.lineEnds + (facts.endsWithBreak ? 0 : 1);
    source.m_rowCountEstimate = int(qMax<qint64>(0, lines - (source.m_hasHeader ? 1 : 0)));
    return source;
}

void CsvSource::forEachRow(
    const std::function<bool(int line, const QStringList& cells)>& visit) const {
    QFile file(m_path);
    openForReading(file);
    bool header = m_hasHeader;
    CsvRecordParser parser(m_delimiter, decoderFor(m_encoding),
                           [&](int line, const QStringList& cells) {
                               // The parser skips blank lines, so the first record it reports is
                               // the header.
                               if (header) {
                                   header = false;
                                   return true;
                               }
                               return visit(line, cells);
                           });
    CsvChunkReader reader(file, m_encoding);
    // The loop ends early once visit returns false; finish() then does nothing, because the parser
    // has stopped.
    while (!reader.atEnd() && !parser.stopped()) {
        const QByteArray chunk = reader.next(chunkSize);
        parser.feed(chunk.constData(), chunk.size());
    }
    parser.finish();
}

QString CsvSource::encodingName() const {
    switch (m_encoding) {
    case Encoding::Utf8:
        break;
    case Encoding::Utf8Bom:
        return tr("UTF-8 with a byte order mark");
    case Encoding::Windows1252:
        return QStringLiteral("Windows-1252");
    case Encoding::Utf16Le:
        return tr("UTF-16 little-endian");
    case Encoding::Utf16Be:
        return tr("UTF-16 big-endian");
    }
    return QStringLiteral("UTF-8");
}
