#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <vector>

class QIODevice;

// The object layer of a PDF file written front to back: numbered objects, compressed streams,
// the cross-reference table and the trailer. Object numbers can be taken before their object is
// written, so that pages can point to resources written at the end.
class PdfFile {
public:
    // Thrown when the device does not take a write; the device knows why.
    struct WriteFailed {};

    explicit PdfFile(QIODevice& device);

    int reserve();
    void beginObject(int id);
    void endObject();
    void write(QByteArrayView bytes);
    // A whole object holding a stream; dictionary holds the entries besides /Length and /Filter.
    void writeStream(int id, QByteArrayView data, QByteArrayView dictionary = {});
    // The cross-reference table and the trailer.
    void finish(int catalog, int info);

    // A number as PDF writes it: at most three decimals, no trailing zeros.
    static void appendNumber(QByteArray& out, double value);
    // A text string (UTF-16BE with its byte order mark, as hex).
    static QByteArray textString(const QString& text);

    // Streams are compressed at this zlib level: on page contents this repetitive, about 15 %
    // larger than zlib's default level in less than half its time.
    static constexpr int compressionLevel = 3;

private:
    QIODevice& m_device;
    qint64 m_offset = 0;
    std::vector<qint64> m_offsets; // by object number - 1; -1 until written
};
