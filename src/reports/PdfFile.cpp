/*
 * Writes a PDF front to back onto a device, counting the bytes it writes so that each object's
 * start offset can be recorded. Callers reserve object numbers, which start at 1, then write each
 * object between beginObject and endObject or whole with writeStream. finish comes after every
 * other write: it lists the recorded offsets and points startxref at its own table. Any short
 * write throws WriteFailed.
 */
#include "reports/PdfFile.h"

#include <QIODevice>
#include <charconv>
#include <cmath>

PdfFile::PdfFile(QIODevice& device) : m_device(device) {
    // The binary comment tells transfer programs that the file is not text.
    write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
}

int PdfFile::reserve() {
    m_offsets.push_back(-1);
    // The number is the new size, so numbers start at 1; -1 marks an object that is not written
    // yet.
    return int(m_offsets.size());
}

void PdfFile::beginObject(int id) {
    // at() throws for a number that was never reserved, including 0.
    m_offsets.at(size_t(id - 1)) = m_offset;
    QByteArray head = QByteArray::number(id);
    head += " 0 obj\n";
    write(head);
}

void PdfFile::endObject() {
    write("\nendobj\n");
}

void PdfFile::write(QByteArrayView bytes) {
    if (bytes.isEmpty())
        return;
    if (m_device.write(bytes.data(), bytes.size()) != bytes.size())
        throw WriteFailed{};
    // beginObject and finish take this count as the position in the file.
    m_offset += bytes.size();
}

void PdfFile::writeStream(int id, QByteArrayView data, QByteArrayView dictionary) {
    // qCompress puts the length in front of a zlib stream; the stream is what /FlateDecode reads.
    const QByteArray packed =
        qCompress(reinterpret_cast<const uchar*>(data.data()), int(data.size()), compressionLevel);
    const QByteArrayView stream = QByteArrayView(packed).sliced(4);
    beginObject(id);
    QByteArray head = "<< /Length ";
    head += QByteArray::number(stream.size());
    head += " /Filter /FlateDecode ";
    head += dictionary.toByteArray();
    head += ">>\nstream\n";
    write(head);
    write(stream);
    write("\nendstream");
    endObject();
}

void PdfFile::finish(int catalog, int info) {
    const qint64 start = m_offset;
    QByteArray table = "xref\n0 ";
    // Entry 0 heads the free list, so 3 objects give "0 4".
    table += QByteArray::number(qsizetype(m_offsets.size()) + 1);
    table += "\n0000000000 65535 f \n";
    for (qint64 offset : m_offsets) {
        // An object taken and never written is listed as free.
        table += offset < 0 ? QByteArray("0000000000 65535 f \n")
                            : QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    }
    table += "trailer\n<< /Size " + QByteArray::number(qsizetype(m_offsets.size()) + 1) +
             " /Root " + QByteArray::number(catalog) + " 0 R /Info " + QByteArray::number(info) +
             " 0 R >>\nstartxref\n" + QByteArray::number(start) + "\n%%EOF\n";
    write(table);
}

void PdfFile::appendNumber(QByteArray& out, double value) {
    // 1.23456 prints as "1.235", 2.5 as "2.5" and 3.0 as "3". Mapping a zero result to 0.0 keeps
    // -0.0004 from printing as "-0". The fixed form always holds a point, so the trimming stops
    // there.
    const double rounded = std::round(value * 1000.0) / 1000.0;
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, rounded == 0 ? 0.0 : rounded,
                                      std::chars_format::fixed, 3);
    // A value whose fixed form does not fit the 32-character buffer is written as 0.
    if (error != std::errc()) {
        out += '0';
        return;
    }
    char* last = end;
    while (last[-1] == '0')
        --last;
    if (last[-1] == '.')
        --last;
    out.append(buffer, last - buffer);
}

QByteArray PdfFile::textString(const QString& text) {
    QByteArray out = "<FEFF";
    // Each UTF-16 unit becomes 4 uppercase hex digits, so "é" gives "<FEFF00E9>" and a character
    // outside the basic plane gives two units.
    for (QChar c : text)
        out += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    out += '>';
    return out;
}
