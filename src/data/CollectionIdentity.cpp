#include "data/CollectionIdentity.h"

#include "data/Database.h"

#include <QFile>
#include <QRandomGenerator>
#include <QtEndian>

namespace {
// The header's application id: 4 bytes, big-endian, at offset 68 of the first page.
constexpr qint64 identityOffset = 68;
constexpr qint64 headerSize = 100;
// A rollback journal's header: its magic, then (big-endian) the record count, the checksum
// nonce, the original size in pages, the sector size and the page size. Records start at the
// sector size: a page number, the page's original bytes, a checksum.
constexpr char journalMagic[] = "\xd9\xd5\x05\xf9\x20\xa1\x63\xd7";
constexpr int largestPage = 65536;

quint32 bigEndian(const QByteArray& bytes, qsizetype at) {
    return qFromBigEndian<quint32>(bytes.constData() + at);
}
} // namespace

quint32 CollectionIdentity::of(Database& db) {
    return quint32(db.scalar(QStringLiteral("PRAGMA application_id")).toLongLong());
}

void CollectionIdentity::ensure(Database& db) {
    if (of(db) != 0)
        return;
    quint32 identity = 0;
    while (identity == 0 || identity > quint32(INT32_MAX))
        identity = QRandomGenerator::system()->generate() & 0x7fffffffU;
    // PRAGMA takes no bound parameters; the value is a number made here.
    db.exec(QStringLiteral("PRAGMA application_id = %1").arg(identity));
}

void CollectionIdentity::touch(Database& db) {
    if (const quint32 identity = of(db))
        db.exec(QStringLiteral("PRAGMA application_id = %1").arg(identity));
}

std::optional<quint32> CollectionIdentity::inFile(const QString& databasePath) {
    QFile file(databasePath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray header = file.read(headerSize);
    if (header.size() < headerSize)
        return std::nullopt;
    return bigEndian(header, identityOffset);
}

std::optional<quint32> CollectionIdentity::inJournal(const QString& journalPath) {
    QFile file(journalPath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray header = file.read(28);
    if (header.size() < 28 || !header.startsWith(QByteArray(journalMagic, 8)))
        return std::nullopt;
    const quint32 sector = bigEndian(header, 20);
    const quint32 page = bigEndian(header, 24);
    if (sector < 32 || sector > largestPage || page < 512 || page > largestPage)
        return std::nullopt;
    // The records of the journal's first segment: a page number, the page as it was, a
    // checksum. Every recorded change writes the first page early (touch), so it is there.
    const quint32 records = bigEndian(header, 8);
    const qint64 recordSize = 4 + qint64(page) + 4;
    for (qint64 at = sector, n = 0; records == 0 || n < records; at += recordSize, ++n) {
        if (!file.seek(at))
            break;
        const QByteArray record = file.read(4 + qint64(page));
        if (record.size() < 4 + qint64(page))
            break;
        const quint32 number = bigEndian(record, 0);
        if (number == 0)
            break;
        if (number == 1)
            return bigEndian(record, 4 + identityOffset);
    }
    return std::nullopt;
}

bool CollectionIdentity::isForeign(const QString& databasePath, const QString& journalPath) {
    const std::optional<quint32> journal = inJournal(journalPath);
    // A journal without the first page, or of a change made before the collection had a
    // number, proves nothing either way.
    if (!journal || *journal == 0)
        return false;
    const std::optional<quint32> file = inFile(databasePath);
    return file && *file != *journal;
}
