#pragma once

#include <QByteArray>
#include <QRawFont>
#include <QtEndian>
#include <map>

// A font's tables by tag, to change one and load the font again from sfnt(tables).
using Tables = std::map<QByteArray, QByteArray>;

// The sfnt checksum: the sum of the big-endian 32-bit words, the last one padded with zeros.
inline quint32 checksum(const QByteArray& d) {
    QByteArray padded = d;
    padded.append((4 - d.size() % 4) % 4, '\0');
    quint32 sum = 0;
    for (qsizetype i = 0; i < padded.size(); i += 4)
        sum += qFromBigEndian<quint32>(padded.constData() + i);
    return sum;
}

// The font's tables as Qt hands them out.
inline Tables tablesOf(const QRawFont& font) {
    Tables tables;
    for (const char* tag :
         {"OS/2", "cmap", "cvt ", "fpgm", "gasp", "glyf", "head", "hhea", "hmtx", "loca", "maxp",
          "name", "post", "prep", "GDEF", "GPOS", "GSUB", "kern"}) {
        const QByteArray data = font.fontTable(tag);
        if (!data.isEmpty())
            tables[tag] = data;
    }
    return tables;
}

// A font file of these tables; std::map keeps the directory sorted by tag.
inline QByteArray sfnt(const Tables& tables) {
    QByteArray file(12, '\0');
    qToBigEndian(quint32(0x00010000), file.data());
    qToBigEndian(quint16(tables.size()), file.data() + 4);
    QByteArray body;
    const qsizetype start = 12 + 16 * qsizetype(tables.size());
    for (const auto& [tag, data] : tables) {
        QByteArray record(16, '\0');
        record.replace(0, 4, tag);
        qToBigEndian(checksum(data), record.data() + 4);
        qToBigEndian(quint32(start + body.size()), record.data() + 8);
        qToBigEndian(quint32(data.size()), record.data() + 12);
        file.append(record);
        body.append(data);
        body.append((4 - data.size() % 4) % 4, '\0');
    }
    return file + body;
}
