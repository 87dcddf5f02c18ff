#include "reports/ReportPageStore.h"

#include "data/AppError.h"

#include <QDir>
#include <QTemporaryFile>

namespace {
// Numbers as 7 bits a byte, low bits first; signed ones zigzagged so that small negative
// numbers stay short.
void putUnsigned(QByteArray& out, quint32 value) {
    while (value >= 0x80) {
        out.append(char(value | 0x80));
        value >>= 7;
    }
    out.append(char(value));
}

void putSigned(QByteArray& out, int value) {
    putUnsigned(out, (quint32(value) << 1) ^ quint32(value >> 31));
}

quint32 getUnsigned(const char*& data) {
    quint32 value = 0;
    int shift = 0;
    while (true) {
        const auto byte = quint8(*data++);
        value |= quint32(byte & 0x7f) << shift;
        if (!(byte & 0x80))
            return value;
        shift += 7;
    }
}

int getSigned(const char*& data) {
    const quint32 value = getUnsigned(data);
    return int(value >> 1) ^ -int(value & 1);
}

constexpr quint8 tokensFlag = 0x80;

AppError cannotKeepPages() {
    return AppError::program(
        AppError::FileAccess,
        ReportPageStore::tr("The pages of the report could not be kept in a temporary file in %1.")
            .arg(QDir::toNativeSeparators(QDir::tempPath())));
}
} // namespace

ReportPageStore::ReportPageStore() = default;

ReportPageStore::~ReportPageStore() = default;

void ReportPageStore::append(const ReportPage& page) {
    putUnsigned(m_memory, quint32(page.lines.size()));
    for (const PageLine& line : page.lines) {
        putSigned(m_memory, line.x1);
        putSigned(m_memory, line.y1);
        putSigned(m_memory, line.x2);
        putSigned(m_memory, line.y2);
        putSigned(m_memory, line.width);
    }
    putUnsigned(m_memory, quint32(page.texts.size()));
    int baseline = 0;
    for (const PageText& text : page.texts) {
        putSigned(m_memory, text.x);
        // Texts come row by row: the step from the last baseline is mostly 0 or one row.
        putSigned(m_memory, text.baseline - baseline);
        baseline = text.baseline;
        m_memory.append(char(text.font));
        if (text.hasTokens) {
            m_memory.append(char(tokensFlag | (text.alignment & 0x7f)));
            putSigned(m_memory, text.boxWidth);
        } else {
            m_memory.append(char(text.alignment & 0x7f));
        }
        encodeText(text.text);
    }
    m_offsets.push_back(m_fileSize + m_memory.size());
    if (m_memory.size() >= memoryLimit)
        spill();
}

void ReportPageStore::encodeText(const QString& text) {
    // Values that repeat (rarities, sets, counts, captions) are kept once and named by number;
    // names and notes that stand once are kept as they are.
    if (text.size() <= longestSharedText) {
        const size_t hash = ReportTextIds::hashOf(text);
        int id = m_shared.find(text, hash);
        if (id < 0 && m_seen.seenBefore(hash))
            id = m_shared.add(text, hash);
        if (id >= 0) {
            putUnsigned(m_memory, (quint32(id) << 1) | 1);
            return;
        }
    }
    const QByteArray utf8 = text.toUtf8();
    putUnsigned(m_memory, quint32(utf8.size()) << 1);
    m_memory.append(utf8);
}

QString ReportPageStore::decodeText(const char*& data) const {
    const quint32 tag = getUnsigned(data);
    if (tag & 1)
        return m_shared.text(int(tag >> 1));
    const auto size = qsizetype(tag >> 1);
    const QString text = QString::fromUtf8(data, size);
    data += size;
    return text;
}

void ReportPageStore::spill() {
    if (!m_file) {
        // An empty path (a temporary folder that does not exist) would put the file in the
        // working folder.
        const QString folder = QDir::tempPath();
        if (folder.isEmpty())
            throw cannotKeepPages();
        m_file = std::make_unique<QTemporaryFile>(
            QDir(folder).filePath(QStringLiteral("ruviziz-report-XXXXXX")));
        if (!m_file->open())
            throw cannotKeepPages();
    }
    if (!m_file->seek(m_fileSize) || m_file->write(m_memory) != m_memory.size())
        throw cannotKeepPages();
    m_fileSize += m_memory.size();
    m_memory.resize(0); // the buffer is kept for the next pages
}

const char* ReportPageStore::pageBytes(int page) const {
    const qint64 start = m_offsets.at(size_t(page));
    const qint64 end = m_offsets.at(size_t(page) + 1);
    // Pages go to the file whole, so a page is either in memory or in the file.
    if (start >= m_fileSize)
        return m_memory.constData() + (start - m_fileSize);
    m_readBuffer.resize(end - start);
    if (!m_file->seek(start) || m_file->read(m_readBuffer.data(), end - start) != end - start)
        throw cannotKeepPages();
    return m_readBuffer.constData();
}

void ReportPageStore::read(int page, ReportPage& into) const {
    const char* data = pageBytes(page);
    into.lines.resize(getUnsigned(data));
    for (PageLine& line : into.lines) {
        line.x1 = getSigned(data);
        line.y1 = getSigned(data);
        line.x2 = getSigned(data);
        line.y2 = getSigned(data);
        line.width = getSigned(data);
    }
    into.texts.resize(getUnsigned(data));
    int baseline = 0;
    for (PageText& text : into.texts) {
        text.x = getSigned(data);
        baseline += getSigned(data);
        text.baseline = baseline;
        text.font = quint8(*data++);
        const auto flags = quint8(*data++);
        text.hasTokens = flags & tokensFlag;
        text.alignment = flags & 0x7f;
        text.boxWidth = text.hasTokens ? getSigned(data) : 0;
        text.text = decodeText(data);
    }
}
