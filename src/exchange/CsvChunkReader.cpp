/*
 * Wraps a QFile for chunked reading. The first chunk loses the encoding's byte order mark. UTF-16
 * chunks go through one stateful decoder, so a code unit or surrogate pair split between reads is
 * completed by the next chunk before it is returned as UTF-8.
 */
#include "exchange/CsvChunkReader.h"

#include "data/AppError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
bool isUtf16(CsvSource::Encoding encoding) {
    return encoding == CsvSource::Encoding::Utf16Le || encoding == CsvSource::Encoding::Utf16Be;
}
} // namespace

// The decoder is built for every encoding but used only for the two UTF-16 ones.
CsvChunkReader::CsvChunkReader(QFile& file, CsvSource::Encoding encoding)
    : m_file(file), m_encoding(encoding),
      m_utf16(encoding == CsvSource::Encoding::Utf16Be ? QStringDecoder::Utf16BE
                                                       : QStringDecoder::Utf16LE) {}

QByteArray CsvChunkReader::byteOrderMark(CsvSource::Encoding encoding) {
    switch (encoding) {
    case CsvSource::Encoding::Utf8Bom:
        return QByteArrayLiteral("\xEF\xBB\xBF");
    case CsvSource::Encoding::Utf16Le:
        return QByteArrayLiteral("\xFF\xFE");
    case CsvSource::Encoding::Utf16Be:
        return QByteArrayLiteral("\xFE\xFF");
    case CsvSource::Encoding::Utf8:
    case CsvSource::Encoding::Windows1252:
        break;
    }
    // UTF-8 without a mark and Windows-1252 get an empty array, which next() then strips as
    // nothing.
    return {};
}

bool CsvChunkReader::atEnd() const {
    return m_file.atEnd();
}

QByteArray CsvChunkReader::next(qsizetype size) {
    QByteArray chunk = m_file.read(size);
    // An empty read with no error is the end of the file and returns an empty chunk.
    if (chunk.isEmpty() && m_file.error() != QFileDevice::NoError)
        throw AppError::program(
            AppError::FileAccess,
            tr("The file %1 could not be read: %2")
                .arg(QDir::toNativeSeparators(QFileInfo(m_file.fileName()).absoluteFilePath()),
                     m_file.errorString()));
    if (m_first) {
        m_first = false;
        const QByteArray mark = byteOrderMark(m_encoding);
        if (chunk.startsWith(mark))
            chunk.remove(0, mark.size());
    }
    if (!isUtf16(m_encoding))
        return chunk;
    return QString(m_utf16.decode(chunk)).toUtf8();
}
