/*
 * Reads a whole CSV file once before import to decide its encoding and count its line ends, then
 * rewinds it and takes a decoded sample. of() peeks at the first bytes: UTF-32 marks are refused
 * and UTF-16 marks send the file through scanUtf16, which checks surrogate pairing. Everything
 * else goes through scanBytes, which runs bytes through a UTF-8 shape checker. Both scanners share
 * LineEnds and read raw bytes through a CsvChunkReader set to Windows-1252, so nothing is
 * converted while scanning.
 */
#include "exchange/CsvFileScan.h"

#include "data/AppError.h"
#include "exchange/CsvChunkReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// The scan reads 1 MiB at a time; the sample is taken from the first 64 KiB of the file.
constexpr qsizetype chunkSize = 1 << 20;
constexpr qsizetype sampleSize = 64 * 1024;

// Line ends as the record parser counts them: "\n", "\r\n" and a lone "\r".
struct LineEnds {
    qint64 count = 0;
    bool afterCR = false;
    bool atBreak = true;

    qint64 line() const { return count + 1; }
    // A "\r" always counts and a "\n" counts only when no "\r" came just before it, so
    // "a\r\nb\rc\n" gives 3. atBreak tells whether the latest unit was a line end; it starts true,
    // so an empty file ends with a break.
    void step(char16_t unit) {
        atBreak = unit == u'\n' || unit == u'\r';
        if (unit == u'\n' && !afterCR)
            ++count;
        else if (unit == u'\r')
            ++count;
        afterCR = unit == u'\r';
    }
};

// The shape of UTF-8: what may follow each lead byte, without overlong forms, surrogates or
// code points past U+10FFFF.
struct Utf8Shape {
    int pending = 0; // continuation bytes still to come
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    bool sawSequence = false; // a complete multi-byte character
    qint64 badLine = 0;       // the line of the first byte that is not UTF-8

    void bad(qint64 line) {
        if (badLine == 0)
            badLine = line;
    }
    void expect(int count, unsigned char first, unsigned char last) {
        pending = count;
        low = first;
        high = last;
    }
    void step(unsigned char c, qint64 line) {
        // In range, the count drops by one, and reaching zero completes a multi-byte character.
        // Out of range, the sequence is abandoned and the byte is judged again below as a possible
        // lead.
        if (pending > 0) {
            if (c >= low && c <= high) {
                expect(pending - 1, 0x80, 0xBF);
                sawSequence = sawSequence || pending == 0;
                return;
            }
            expect(0, 0x80, 0xBF);
            bad(line); // the character broke off; this byte starts afresh
        }
        if (c < 0x80)
            return;
        // Leads 0xC0, 0xC1 and 0xF5 upwards, and continuation bytes met with no sequence open, are
        // never valid. After 0xE0 the next byte must be 0xA0..0xBF, after 0xED 0x80..0x9F, after
        // 0xF0 0x90..0xBF and after 0xF4 0x80..0x8F.
        if (c >= 0xC2 && c <= 0xDF)
            expect(1, 0x80, 0xBF);
        else if (c >= 0xE0 && c <= 0xEF)
            expect(2, c == 0xE0 ? 0xA0 : 0x80, c == 0xED ? 0x9F : 0xBF);
        else if (c >= 0xF0 && c <= 0xF4)
            expect(3, c == 0xF0 ? 0x90 : 0x80, c == 0xF4 ? 0x8F : 0xBF);
        else
            bad(line);
    }
};

QString native(const QFile& file) {
    return QDir::toNativeSeparators(QFileInfo(file.fileName()).absoluteFilePath());
}

AppError refused(const QFile& file, const QString& why) {
    return AppError::program(AppError::FileAccess,
                             CsvFileScan::tr("The file %1 cannot be imported: %2. Nothing was "
                                             "imported.")
                                 .arg(native(file), why));
}

AppError nulByte(const QFile& file, qint64 line) {
    return refused(file, CsvFileScan::tr("line %1 holds a NUL byte, which no text in UTF-8 or "
                                         "Windows-1252 holds (is it UTF-16 without a byte order "
                                         "mark?). Save it as UTF-8 and import it again")
                             .arg(line));
}

// UTF-8 unless a byte is not UTF-8: then Windows-1252, which every byte is, but only when no
// UTF-8 character appears at all (one wrong byte in a UTF-8 file is not another encoding).
void scanBytes(QFile& file, bool byteOrderMark, CsvFileScan& scan) {
    CsvChunkReader raw(file, CsvSource::Encoding::Windows1252); // the bytes as they are
    LineEnds lines;
    Utf8Shape shape;
    while (!raw.atEnd()) {
        const QByteArray chunk = raw.next(chunkSize);
        for (const char byte : chunk) {
            const auto c = static_cast<unsigned char>(byte);
            if (c == 0)
                throw nulByte(file, lines.line());
            // ASCII bytes skip the shape check unless a sequence is open, and there they break it.
            if (c >= 0x80 || shape.pending > 0)
                shape.step(c, lines.line());
            lines.step(c);
        }
    }
    // A file that ends in the middle of a character counts as not UTF-8 on its last line.
    if (shape.pending > 0)
        shape.bad(lines.line());
    scan.lineEnds = lines.count;
    scan.endsWithBreak = lines.atBreak;
    if (shape.badLine == 0) {
        scan.encoding = byteOrderMark ? CsvSource::Encoding::Utf8Bom : CsvSource::Encoding::Utf8;
        return;
    }
    // A lone high byte among ASCII text is bad UTF-8 with no sequence seen, so such a file is
    // Windows-1252. A byte order mark or any complete UTF-8 character makes the same bad byte an
    // error instead.
    if (!byteOrderMark && !shape.sawSequence) {
        scan.encoding = CsvSource::Encoding::Windows1252;
        return;
    }
    throw refused(file, CsvFileScan::tr("it is UTF-8 text, but line %1 holds a byte that is not "
                                        "UTF-8 (a file mixing two encodings would import wrong "
                                        "letters). Correct that line, or save the whole file as "
                                        "UTF-8, and import it again")
                            .arg(shape.badLine));
}

// Every code unit, each high surrogate followed by a low one.
void scanUtf16(QFile& file, bool bigEndian, CsvFileScan& scan) {
    CsvChunkReader raw(file, CsvSource::Encoding::Windows1252); // the bytes as they are
    LineEnds lines;
    QByteArray carried;
    bool awaitingLow = false;
    qint64 badLine = 0;
    while (!raw.atEnd() && badLine == 0) {
        const QByteArray bytes = carried + raw.next(chunkSize);
        // An odd last byte is kept in `carried` and joined to the next chunk, so a unit split
        // between reads is still read whole.
        const qsizetype even = bytes.size() & ~qsizetype(1);
        for (qsizetype i = 0; i < even && badLine == 0; i += 2) {
            const auto first = static_cast<unsigned char>(bytes.at(i));
            const auto second = static_cast<unsigned char>(bytes.at(i + 1));
            const auto unit = char16_t(bigEndian ? first << 8 | second : second << 8 | first);
            const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
            // The unit is bad when a low surrogate comes without a high one before it, when
            // anything else follows a high one, or when it is NUL. The loops stop at the first bad
            // line.
            if (awaitingLow != low || unit == 0)
                badLine = lines.line();
            awaitingLow = unit >= 0xD800 && unit <= 0xDBFF;
            lines.step(unit);
        }
        carried = bytes.mid(even);
    }
    // Ending after a high surrogate, or with an odd byte left over, is a broken last character.
    if (badLine == 0 && (awaitingLow || !carried.isEmpty()))
        badLine = lines.line();
    if (badLine != 0)
        throw refused(file, CsvFileScan::tr("it is UTF-16 (%1), but line %2 holds a broken "
                                            "character. Save it as UTF-8 and import it again")
                                .arg(bigEndian ? CsvFileScan::tr("big-endian")
                                               : CsvFileScan::tr("little-endian"))
                                .arg(badLine));
    scan.encoding = bigEndian ? CsvSource::Encoding::Utf16Be : CsvSource::Encoding::Utf16Le;
    scan.lineEnds = lines.count;
    scan.endsWithBreak = lines.atBreak;
}
} // namespace

CsvFileScan CsvFileScan::of(QFile& file) {
    CsvFileScan scan;
    const QByteArray start = file.peek(4);
    if (start.startsWith(QByteArray("\xFF\xFE\x00\x00", 4)) ||
        start.startsWith(QByteArray("\x00\x00\xFE\xFF", 4)))
        throw refused(file, CsvFileScan::tr("it is UTF-32, which the import does not read. Save "
                                            "it as UTF-8 and import it again"));
    if (start.startsWith("\xFF\xFE") || start.startsWith("\xFE\xFF"))
        scanUtf16(file, start.startsWith("\xFE\xFF"), scan);
    else
        scanBytes(file, start.startsWith("\xEF\xBB\xBF"), scan);
    // The scan read the file to its end, so the sample is read again from the start with the
    // decided encoding; it thus loses its mark, and UTF-16 arrives as UTF-8.
    if (!file.seek(0))
        throw refused(file, file.errorString());
    CsvChunkReader reader(file, scan.encoding);
    scan.sample = reader.next(sampleSize);
    return scan;
}
