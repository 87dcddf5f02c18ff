/*
 * Stores the card list as compact byte records. A record holds zigzag-encoded copies and cents,
 * the length of its header run, two offsets to column m_jumpTo when that is positive, one
 * variable-length header per column plus the order key, then the inline bytes. A header's low two
 * bits tell an inline cell (length above), one equal to the name, or a pool id. Records are packed
 * into fixed blocks addressed by a 32-bit locator of block number and offset; records over a
 * quarter block live in m_large. Readers walk the headers from the start or from the jump point.
 */
#include "cardlist/CardListData.h"

#include "data/AppError.h"

#include <QtCore/qbytearrayalgorithms.h>
#include <cstring>

namespace {
// Numbers in a record take one byte for each seven bits they need.
void putNumber(std::string& out, quint64 value) {
    // Seven bits go out per byte, low bits first, with the top bit set on every byte but the last:
    // 300 becomes 0xAC 0x02.
    while (value >= 0x80) {
        out.push_back(char(uchar(value) | 0x80));
        value >>= 7;
    }
    out.push_back(char(value));
}

quint64 takeNumber(const uchar*& in) {
    quint64 value = 0;
    // The pointer is left just past the number, so the caller reads the next field from there.
    for (int shift = 0;; shift += 7) {
        const uchar byte = *in++;
        value |= quint64(byte & 0x7f) << shift;
        if (byte < 0x80)
            return value;
    }
}

// Small signed numbers stay small: 0, -1, 1, -2 ... become 0, 1, 2, 3 ...
quint64 zigzag(qint64 value) {
    // For -3 the shift gives ...FFFA and the arithmetic shift spreads the sign to all ones, so the
    // xor yields 5.
    return (quint64(value) << 1) ^ quint64(value >> 63);
}

qint64 unzigzag(quint64 value) {
    // The low bit picks the sign: 5 gives 2 xor all ones, which is -3.
    return qint64(value >> 1) ^ -qint64(value & 1);
}
} // namespace

const uchar* CardListData::recordStart(int row) const {
    const quint32 locator = row == m_hint.row ? m_hint.locator : m_rows[size_t(row)];
    // The top bits name the block and the low blockBits bits the offset in it; block number
    // largeBlock means the offset indexes m_large.
    const quint32 block = locator >> blockBits;
    const quint32 offset = locator & (blockSize - 1);
    if (block == largeBlock)
        return reinterpret_cast<const uchar*>(m_large[offset].data());
    return m_blocks[block].get() + offset;
}

// Fields are read in the order buildRecord wrote them; the jump offsets are present only while
// m_jumpTo is positive, so that value must not change between writing and reading.
CardListData::Record CardListData::record(int row) const {
    const uchar* in = recordStart(row);
    Record result;
    result.copies = unzigzag(takeNumber(in));
    result.cents = unzigzag(takeNumber(in));
    const quint64 headerBytes = takeNumber(in);
    if (m_jumpTo > 0) {
        result.jumpHeaders = takeNumber(in);
        result.jumpBytes = takeNumber(in);
    }
    result.headers = in;
    result.bytes = in + headerBytes;
    return result;
}

CardListData::Cell CardListData::cellOf(quint64 header, const uchar* bytes,
                                        const Record& record) const {
    // A sameAsName cell reads slot 0 of the same record; a pooled cell holds its pool id above the
    // two kind bits; any other is inline, with its byte length above the kind bits and its text at
    // bytes.
    switch (header & headerKind) {
    case sameAsName:
        return {slot(record, 0), -1};
    case pooledKind: {
        const int id = int(header >> 2);
        return {m_pool.text(id), id};
    }
    default:
        return {QByteArrayView(reinterpret_cast<const char*>(bytes), qsizetype(header >> 2)), -1};
    }
}

QByteArrayView CardListData::slot(const Record& record, int slot) const {
    const uchar* headers = record.headers;
    const uchar* bytes = record.bytes;
    // Reaching a slot means decoding every earlier header, moving the byte pointer only past
    // inline cells, since pooled and same-as-name cells take no bytes.
    for (int skipped = 0; skipped < slot; ++skipped) {
        const quint64 header = takeNumber(headers);
        if ((header & headerKind) == inlineKind)
            bytes += header >> 2;
    }
    return cellOf(takeNumber(headers), bytes, record).text;
}

CardListData::Amounts CardListData::cells(int row, int first, std::span<Cell> out,
                                          bool pooledText) const {
    const Record read = record(row);
    const uchar* headers = read.headers;
    const uchar* bytes = read.bytes;
    int column = 0;
    // When the first wanted column is at or past m_jumpTo, the stored offsets skip the earlier
    // headers and bytes in one step.
    if (m_jumpTo > 0 && first >= m_jumpTo) {
        headers += read.jumpHeaders;
        bytes += read.jumpBytes;
        column = m_jumpTo;
    }
    const int last = first + int(out.size());
    for (; column < last; ++column) {
        const quint64 header = takeNumber(headers);
        // Columns before first are decoded only to move the byte pointer past them.
        if (column >= first) {
            // With pooledText false a pooled cell comes back as its id with an empty text, and the
            // caller looks up the pool itself.
            out[size_t(column - first)] = !pooledText && (header & headerKind) == pooledKind
                                              ? Cell{{}, int(header >> 2)}
                                              : cellOf(header, bytes, read);
        }
        if ((header & headerKind) == inlineKind)
            bytes += header >> 2;
    }
    return {read.copies, read.cents};
}

QByteArrayView CardListData::utf8(int row, int column) const {
    return slot(record(row), column);
}

QString CardListData::text(int row, int column) const {
    return QString::fromUtf8(utf8(row, column));
}

QByteArrayView CardListData::orderKey(int row) const {
    return slot(record(row), keySlot());
}

int CardListData::findRow(QByteArrayView name) const {
    // Names differ in more than ASCII case (the database's rule), so the row found is the one.
    int found = -1;
    // Rows are visited in memory order; once one matches, later visits return at once. The
    // comparison needs equal lengths and ignores ASCII case only.
    forEachRowInMemoryOrder([&](int row) {
        if (found >= 0)
            return;
        const QByteArrayView candidate = utf8(row, 0);
        if (candidate.size() == name.size() &&
            qstrnicmp(candidate.data(), candidate.size(), name.data(), name.size()) == 0)
            found = row;
    });
    return found;
}

void CardListData::reserveRows(int rows) {
    m_rows.reserve(size_t(rows));
}

void CardListData::buildRecord(std::span<const QByteArrayView> cells, QByteArrayView orderKey,
                               qint64 copies, qint64 cents) {
    // Headers in column order, the order key's last.
    std::string headers;
    std::string bytes;
    const auto addInline = [&](QByteArrayView text) {
        // An inline header is the length shifted left two bits with the kind below it; the text
        // goes to a separate buffer laid after all the headers.
        putNumber(headers, (quint64(text.size()) << 2) | inlineKind);
        bytes.append(text.data(), size_t(text.size()));
    };
    const QByteArrayView name = cells.empty() ? QByteArrayView() : cells[0];
    m_rowPooled.assign(cells.size(), -1);
    size_t jumpHeaders = 0;
    size_t jumpBytes = 0;
    for (size_t column = 0; column < cells.size(); ++column) {
        // The jump offsets record how far headers and bytes had reached when column m_jumpTo
        // begins.
        if (int(column) == m_jumpTo) {
            jumpHeaders = headers.size();
            jumpBytes = bytes.size();
        }
        const QByteArrayView text = cells[column];
        // A column after the first whose text equals a non-empty name stores only a sameAsName
        // header and no bytes.
        if (column > 0 && !name.isEmpty() && text == name) {
            putNumber(headers, sameAsName);
        } else if (column < m_pooled.size() && m_pooled[column]) {
            const int id = poolNumber(cells, column);
            // When poolNumber gives a negative id the text is stored inline instead.
            if (id >= 0)
                putNumber(headers, (quint64(id) << 2) | pooledKind);
            else
                addInline(text);
        } else {
            addInline(text);
        }
    }
    // The order key always goes inline after the last column, so its slot is one past the columns.
    addInline(orderKey);
    // The record is assembled in m_scratch, reused from row to row, for storeRecord to copy out.
    m_scratch.clear();
    putNumber(m_scratch, zigzag(copies));
    putNumber(m_scratch, zigzag(cents));
    putNumber(m_scratch, headers.size());
    if (m_jumpTo > 0) {
        putNumber(m_scratch, jumpHeaders);
        putNumber(m_scratch, jumpBytes);
    }
    m_scratch += headers;
    m_scratch += bytes;
}

int CardListData::poolNumber(std::span<const QByteArrayView> cells, size_t column) {
    // The loader gives a value read once for two columns (a shown type and the type the find
    // box searches) as the same bytes: its number is looked up once.
    const QByteArrayView text = cells[column];
    // Only identity counts here: an earlier pooled cell pointing at the same bytes with the same
    // length lends its id, while equal text elsewhere goes through intern.
    for (size_t earlier = 0; earlier < column; ++earlier) {
        if (m_rowPooled[earlier] >= 0 && cells[earlier].data() == text.data() &&
            cells[earlier].size() == text.size())
            return m_rowPooled[earlier];
    }
    m_rowPooled[column] = m_pool.intern(text);
    return m_rowPooled[column];
}

quint32 CardListData::storeRecord() {
    const size_t length = m_scratch.size();
    // A record bigger than a quarter block (only one with a very long note) is kept on its own.
    if (length > blockSize / 4) {
        // A large record's index sits in the offset bits, so m_large holds at most blockSize - 1
        // of them.
        if (m_large.size() >= blockSize - 1)
            throw AppError::program(AppError::Overflow, tr("Too many long notes."));
        m_large.push_back(m_scratch);
        return (largeBlock << blockBits) | quint32(m_large.size() - 1);
    }
    // A record that does not fit in the rest of the current block starts a new one, leaving the
    // old block's tail unused.
    if (m_blockUsed + length > blockSize) {
        // Block numbers stop below largeBlock, which is kept as the mark for m_large.
        if (m_blocks.size() >= largeBlock)
            throw AppError::program(AppError::Overflow,
                                    tr("The card list cannot hold more cards."));
        m_blocks.push_back(std::make_unique_for_overwrite<uchar[]>(blockSize));
        m_blockUsed = 0;
    }
    const quint32 locator = (quint32(m_blocks.size() - 1) << blockBits) | m_blockUsed;
    std::memcpy(m_blocks.back().get() + m_blockUsed, m_scratch.data(), length);
    m_blockUsed += quint32(length);
    return locator;
}

void CardListData::appendRow(std::span<const QByteArrayView> cells, QByteArrayView orderKey,
                             Amounts amounts) {
    buildRecord(cells, orderKey, amounts.copies, amounts.cents);
    m_rows.push_back(storeRecord());
    // Once any row has been placed, appended rows are tracked in m_placed and m_placedLocators
    // too.
    if (!m_placed.empty()) {
        m_placed.push_back(rowCount() - 1);
        m_placedLocators.push_back(m_rows.back());
    }
    m_totals.addRounded(amounts.copies, amounts.cents);
}

void CardListData::reserveRowPlaces(int rows) {
    // Every place starts as emptyPlace; placeRow fills them in any order and dropEmptyPlaces
    // closes the gaps afterwards.
    m_rows.assign(size_t(rows), emptyPlace);
    m_placed.reserve(size_t(rows));
    m_placedLocators.reserve(size_t(rows));
}

void CardListData::placeRow(int row, std::span<const QByteArrayView> cells, QByteArrayView orderKey,
                            Amounts amounts) {
    buildRecord(cells, orderKey, amounts.copies, amounts.cents);
    m_rows[size_t(row)] = storeRecord();
    m_placed.push_back(row);
    m_placedLocators.push_back(m_rows[size_t(row)]);
    m_totals.addRounded(amounts.copies, amounts.cents);
}

void CardListData::dropEmptyPlaces() {
    // Each filled place moves up by the empty places before it.
    std::vector<int> moved(m_rows.size(), -1);
    int kept = 0;
    for (size_t place = 0; place < m_rows.size(); ++place) {
        if (m_rows[place] != emptyPlace)
            moved[place] = kept++;
    }
    // Locators are not changed by closing the gaps, so m_placedLocators is left as it is.
    std::erase(m_rows, emptyPlace);
    for (int& row : m_placed)
        row = moved[size_t(row)];
}

void CardListData::appendCell(const char* text, qsizetype length) {
    // Cells are gathered one at a time; a record is written once m_columns of them have arrived,
    // with an empty order key and zero amounts.
    m_pending.emplace_back(text, size_t(length));
    if (int(m_pending.size()) < m_columns)
        return;
    std::vector<QByteArrayView> cells(m_pending.begin(), m_pending.end());
    buildRecord(cells, {}, 0, 0);
    m_rows.push_back(storeRecord());
    m_pending.clear();
}

void CardListData::rewrite(int row, std::span<const QByteArrayView> cells, qint64 copies,
                           qint64 cents) {
    // The order key is kept as it was; the new record goes into fresh space, and the old bytes
    // stay unused in their block.
    const std::string key(orderKey(row).data(), size_t(orderKey(row).size()));
    buildRecord(cells, QByteArrayView(key.data(), qsizetype(key.size())), copies, cents);
    m_rows[size_t(row)] = storeRecord();
    // The placed rows' locators no longer all hold: passes look each one up again.
    m_placedStored = false;
    m_hint = {};
}

void CardListData::replaceRow(int row, const std::vector<std::string>& cells) {
    // Cells not given keep their text.
    std::vector<std::string> texts;
    // Cells past the end of the given list keep their old text; a given cell, even an empty one,
    // replaces it. Copies and cents are carried over unchanged.
    for (int column = 0; column < m_columns; ++column) {
        const QByteArrayView kept = utf8(row, column);
        texts.push_back(column < int(cells.size()) ? cells[size_t(column)]
                                                   : std::string(kept.data(), size_t(kept.size())));
    }
    const std::vector<QByteArrayView> views(texts.begin(), texts.end());
    const Record old = record(row);
    rewrite(row, views, old.copies, old.cents);
}

CardListData::Amounts CardListData::amounts(int row) const {
    const Record counted = record(row);
    return {counted.copies, counted.cents};
}

void CardListData::replaceRowTotals(int row, Amounts amounts) {
    // Out-of-range rows and unchanged amounts are ignored; otherwise the totals move by the
    // difference and the record is rewritten with the same texts.
    if (row < 0 || row >= rowCount())
        return;
    const Record old = record(row);
    if (old.copies == amounts.copies && old.cents == amounts.cents)
        return;
    m_totals.copies += amounts.copies - old.copies;
    m_totals.cents += amounts.cents - old.cents;
    std::vector<std::string> texts;
    for (int column = 0; column < m_columns; ++column) {
        const QByteArrayView text = utf8(row, column);
        texts.emplace_back(text.data(), size_t(text.size()));
    }
    const std::vector<QByteArrayView> views(texts.begin(), texts.end());
    rewrite(row, views, amounts.copies, amounts.cents);
}

CardListTotals CardListData::totalsOf(const std::vector<int>& rows) const {
    CardListTotals totals;
    // A row out of range still passes zeros to addRounded, so every entry of rows goes into the
    // totals.
    for (const int row : rows) {
        if (row >= 0 && row < rowCount())
            countRow(row, totals);
        else
            totals.addRounded(0, 0);
    }
    return totals;
}

void CardListData::countRow(int row, CardListTotals& totals) const {
    const Record counted = record(row);
    totals.addRounded(counted.copies, counted.cents);
}

qsizetype CardListData::memoryBytes() const {
    // The count includes whole blocks with their unused tails and the vectors' capacities, not
    // their sizes.
    qsizetype bytes = qsizetype(m_blocks.size()) * blockSize +
                      qsizetype(m_rows.capacity() * sizeof(quint32)) +
                      qsizetype(m_placed.capacity() * sizeof(int)) +
                      qsizetype(m_placedLocators.capacity() * sizeof(quint32)) +
                      qsizetype(m_scratch.capacity()) + m_pool.memoryBytes();
    for (const std::string& text : m_large)
        bytes += qsizetype(text.capacity());
    return bytes;
}
