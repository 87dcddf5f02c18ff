#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What is wrong with a PDF file's cross-reference table: every object it lists as in use must
// start where it is listed, every entry be 20 bytes, and the file end with %%EOF.
inline QStringList crossReferenceFaults(const QByteArray& pdf) {
    QStringList faults;
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    if (startxref < 0)
        return {QStringLiteral("no startxref")};
    const qsizetype table = pdf.mid(startxref + 9).trimmed().split('\n').first().toLongLong();
    if (!pdf.mid(table).startsWith("xref\n0 "))
        return {QStringLiteral("startxref does not point at the table")};
    const QList<QByteArray> lines = pdf.mid(table).split('\n');
    const int count = lines.at(1).split(' ').at(1).toInt();
    for (int object = 1; object < count; ++object) {
        const QByteArray entry = lines.value(2 + object);
        if (entry.size() != 19) // 20 bytes with the line feed
            faults << QStringLiteral("entry %1 is not 20 bytes long").arg(object);
        if (!entry.endsWith(" n "))
            continue;
        const qsizetype offset = entry.left(10).toLongLong();
        if (!pdf.mid(offset).startsWith(QByteArray::number(object) + " 0 obj"))
            faults << QStringLiteral("object %1 is not at %2").arg(object).arg(offset);
    }
    if (!pdf.trimmed().endsWith("%%EOF"))
        faults << QStringLiteral("no %%EOF at the end");
    return faults;
}
