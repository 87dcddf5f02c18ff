#include "reports/TrueTypeSubset.h"

#include <QRawFont>
#include <QtEndian>
#include <algorithm>
#include <map>

namespace {
// Readers return 0 past the end of their buffer: a short table reads as zeros, never beyond.
quint16 u16(QByteArrayView d, qsizetype at) {
    return at >= 0 && at + 2 <= d.size() ? qFromBigEndian<quint16>(d.data() + at) : 0;
}
qint16 s16(QByteArrayView d, qsizetype at) {
    return qint16(u16(d, at));
}
quint32 u32(QByteArrayView d, qsizetype at) {
    return at >= 0 && at + 4 <= d.size() ? qFromBigEndian<quint32>(d.data() + at) : 0;
}
void put16(QByteArray& d, qsizetype at, quint16 value) {
    qToBigEndian(value, d.data() + at);
}
void put32(QByteArray& d, qsizetype at, quint32 value) {
    qToBigEndian(value, d.data() + at);
}
void append32(QByteArray& d, quint32 value) {
    d.resize(d.size() + 4);
    put32(d, d.size() - 4, value);
}
void padTo4(QByteArray& d) {
    d.append((4 - d.size() % 4) % 4, '\0');
}

constexpr quint32 headMagic = 0x5F0F3CF5;
constexpr quint32 checksumMagic = 0xB1B0AFBA;
constexpr qsizetype glyphHeaderSize = 10; // numberOfContours and the bbox

// OS/2 fsType bits.
constexpr quint16 embeddingBits = 0x000F;
constexpr quint16 restrictedLicence = 0x0002;
constexpr quint16 noSubsetting = 0x0100;
constexpr quint16 bitmapOnly = 0x0200;

// Composite glyph flags.
constexpr quint16 argsAreWords = 0x0001;
constexpr quint16 haveScale = 0x0008;
constexpr quint16 moreComponents = 0x0020;
constexpr quint16 haveXYScale = 0x0040;
constexpr quint16 haveTwoByTwo = 0x0080;
constexpr quint16 haveInstructions = 0x0100;

// A cmap walk stops after this many code points: more than any well-formed cmap holds, so a
// hostile table of overlapping ranges cannot make it run for minutes.
constexpr quint32 cmapBudget = 0x120000;

// The offset just past the component record of a composite glyph that starts at `at`.
qsizetype afterComponent(QByteArrayView glyph, qsizetype at) {
    const quint16 flags = u16(glyph, at);
    at += 4 + ((flags & argsAreWords) ? 4 : 2);
    if (flags & haveScale)
        at += 2;
    else if (flags & haveXYScale)
        at += 4;
    else if (flags & haveTwoByTwo)
        at += 8;
    return at;
}

std::vector<quint32> componentsOf(QByteArrayView glyph) {
    std::vector<quint32> result;
    if (glyph.size() < glyphHeaderSize || s16(glyph, 0) >= 0)
        return result;
    for (qsizetype at = glyphHeaderSize; at + 4 <= glyph.size();) {
        const quint16 flags = u16(glyph, at);
        result.push_back(u16(glyph, at + 2));
        at = afterComponent(glyph, at);
        if (!(flags & moreComponents))
            break;
    }
    return result;
}

// A glyph without its hinting instructions, which PDF readers do without (they draw outlines
// at any scale) and which are often half of a glyph's bytes. A glyph that does not read as
// expected is kept as it is.
QByteArray withoutInstructions(QByteArrayView glyph) {
    QByteArray out = glyph.toByteArray();
    if (glyph.size() < glyphHeaderSize)
        return out;
    const qint16 contours = s16(glyph, 0);
    if (contours >= 0) {
        const qsizetype lengthAt = glyphHeaderSize + 2 * qsizetype(contours);
        if (lengthAt + 2 > glyph.size())
            return out;
        const qsizetype length = u16(glyph, lengthAt);
        if (lengthAt + 2 + length > glyph.size())
            return out;
        out.remove(lengthAt + 2, length);
        out[lengthAt] = 0;
        out[lengthAt + 1] = 0;
        return out;
    }
    for (qsizetype at = glyphHeaderSize; at + 4 <= glyph.size();) {
        const quint16 flags = u16(glyph, at);
        out[at] = char((flags & ~haveInstructions) >> 8); // the flag's bit is in the high byte
        at = afterComponent(glyph, at);
        if (!(flags & moreComponents))
            return at <= glyph.size() ? out.left(at) : glyph.toByteArray();
    }
    return glyph.toByteArray();
}

quint32 checksum(QByteArrayView d) {
    quint32 sum = 0;
    for (qsizetype i = 0; i < d.size(); i += 4) {
        quint32 word = 0;
        for (qsizetype k = i; k < i + 4; ++k)
            word = (word << 8) | (k < d.size() ? quint8(d[k]) : 0);
        sum += word;
    }
    return sum;
}

// An sfnt file from tables keyed by tag; std::map keeps the directory sorted by tag.
// Returns the file and the offset of the head table in it.
std::pair<QByteArray, qsizetype> assemble(const std::map<QByteArray, QByteArray>& tables) {
    const auto count = quint16(tables.size());
    quint16 power = 1, log2 = 0;
    while (power * 2 <= count) {
        power *= 2;
        ++log2;
    }
    QByteArray file(12, '\0');
    put32(file, 0, 0x00010000);
    put16(file, 4, count);
    put16(file, 6, quint16(power * 16));
    put16(file, 8, log2);
    put16(file, 10, quint16(count * 16 - power * 16));
    QByteArray body;
    qsizetype headOffset = 0;
    const qsizetype bodyStart = 12 + 16 * qsizetype(count);
    for (const auto& [tag, data] : tables) {
        const qsizetype offset = bodyStart + body.size();
        if (tag == "head")
            headOffset = offset;
        file.append(tag);
        append32(file, checksum(data));
        append32(file, quint32(offset));
        append32(file, quint32(data.size()));
        body.append(data);
        padTo4(body);
    }
    file.append(body);
    return {file, headOffset};
}

// The best Unicode subtable of format 4 or 12: Windows Unicode before the Unicode platform,
// full repertoire (format 12) before BMP-only (format 4). Empty when there is none.
QByteArrayView unicodeSubtable(QByteArrayView cmap) {
    QByteArrayView best;
    int bestRank = 4;
    const quint16 tables = u16(cmap, 2);
    for (qsizetype i = 0; i < tables; ++i) {
        const qsizetype record = 4 + 8 * i;
        if (record + 8 > cmap.size())
            break;
        const quint16 platform = u16(cmap, record);
        const quint16 encoding = u16(cmap, record + 2);
        const quint32 offset = u32(cmap, record + 4);
        const quint16 format = u16(cmap, offset);
        if (offset >= quint32(cmap.size()) || (format != 4 && format != 12))
            continue;
        const bool windows = platform == 3 && (encoding == 1 || encoding == 10);
        if (!windows && platform != 0)
            continue;
        const int rank = (windows ? 0 : 2) + (format == 4 ? 1 : 0);
        if (rank < bestRank) {
            bestRank = rank;
            best = cmap.sliced(offset);
        }
    }
    return best;
}

template <typename Note> void readFormat4(QByteArrayView t, Note note) {
    const quint16 segX2 = u16(t, 6);
    quint32 budget = cmapBudget;
    for (qsizetype s = 0; s < segX2 / 2; ++s) {
        const quint32 end = u16(t, 14 + 2 * s);
        const quint32 start = u16(t, 16 + segX2 + 2 * s);
        const quint16 delta = u16(t, 16 + 2 * segX2 + 2 * s);
        const qsizetype rangeAt = 16 + 3 * segX2 + 2 * s;
        const quint16 rangeOffset = u16(t, rangeAt);
        for (quint32 c = std::max<quint32>(start, 0x20); c <= end && budget > 0; ++c, --budget) {
            if (rangeOffset == 0) {
                note(c, quint16(c + delta));
                continue;
            }
            const qsizetype at = rangeAt + rangeOffset + 2 * qsizetype(c - start);
            if (at + 2 > t.size())
                break;
            const quint16 glyph = u16(t, at);
            if (glyph != 0)
                note(c, quint16(glyph + delta));
        }
    }
}

template <typename Note> void readFormat12(QByteArrayView t, quint32 glyphCount, Note note) {
    const quint32 groups = u32(t, 12);
    quint32 budget = cmapBudget;
    for (quint32 g = 0; g < groups; ++g) {
        const qsizetype at = 16 + 12 * qsizetype(g);
        if (at + 12 > t.size())
            break;
        const quint32 start = u32(t, at);
        const quint32 end = u32(t, at + 4);
        const quint32 firstGlyph = u32(t, at + 8);
        if (start > end || end > 0x10FFFF)
            continue;
        for (quint32 c = std::max<quint32>(start, 0x20); c <= end && budget > 0; ++c, --budget) {
            const quint64 glyph = quint64(firstGlyph) + (c - start);
            if (glyph >= glyphCount)
                break;
            note(c, quint32(glyph));
        }
    }
}

QString keepNameCharacters(const QString& text) {
    QString result;
    for (QChar c : text) {
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
            c == u'-' || c == u'_')
            result += c;
    }
    return result;
}
} // namespace

TrueTypeSubset::TrueTypeSubset(const QRawFont& font) {
    if (!font.isValid())
        return;
    m_head = font.fontTable("head");
    // No TrueType font; and Qt's stand-in for glyphs that no font has, which has no header
    // either, has no family name to ask for (asking crashes).
    if (m_head.isEmpty())
        return;
    m_hhea = font.fontTable("hhea");
    m_maxp = font.fontTable("maxp");
    m_hmtx = font.fontTable("hmtx");
    m_loca = font.fontTable("loca");
    m_glyf = font.fontTable("glyf");
    m_cmap = font.fontTable("cmap");
    m_os2 = font.fontTable("OS/2");
    m_post = font.fontTable("post");
    m_name = font.fontTable("name");
    m_familyName = font.familyName();
    m_embeddable = readLayout() && embeddingAllowed();
}

bool TrueTypeSubset::readLayout() {
    if (m_head.size() < 54 || m_hhea.size() < 36 || m_maxp.size() < 6 || m_glyf.isEmpty() ||
        u32(m_head, 12) != headMagic)
        return false;
    m_unitsPerEm = u16(m_head, 18);
    m_glyphCount = u16(m_maxp, 4);
    m_hMetricCount = u16(m_hhea, 34);
    const qint16 locaFormat = s16(m_head, 50);
    if (m_unitsPerEm < 16 || m_unitsPerEm > 16384 || m_glyphCount == 0 || m_hMetricCount == 0 ||
        m_hMetricCount > m_glyphCount || m_hmtx.size() < 4 * qsizetype(m_hMetricCount) ||
        (locaFormat != 0 && locaFormat != 1))
        return false;
    const qsizetype entry = locaFormat == 1 ? 4 : 2;
    if (m_loca.size() < entry * (m_glyphCount + 1))
        return false;
    m_offsets.resize(m_glyphCount + 1);
    for (int i = 0; i <= m_glyphCount; ++i)
        m_offsets[i] = locaFormat == 1 ? u32(m_loca, 4 * i) : 2 * quint32(u16(m_loca, 2 * i));
    return true;
}

bool TrueTypeSubset::embeddingAllowed() const {
    if (m_os2.size() < 10)
        return true;
    const quint16 fsType = u16(m_os2, 8);
    return (fsType & embeddingBits) != restrictedLicence && !(fsType & bitmapOnly);
}

// A glyph whose loca entry runs backwards or past glyf, or is too short for its header, reads
// as empty: it is dropped from the subset rather than copied as garbage.
QByteArrayView TrueTypeSubset::glyphData(quint32 glyph) const {
    if (glyph >= quint32(m_glyphCount))
        return {};
    const quint32 start = m_offsets[glyph];
    const quint32 end = m_offsets[glyph + 1];
    if (end <= start || end > quint32(m_glyf.size()) || end - start < glyphHeaderSize)
        return {};
    return QByteArrayView(m_glyf).sliced(start, end - start);
}

int TrueTypeSubset::advance(quint32 glyph) const {
    if (!m_embeddable)
        return 0;
    const quint32 index = std::min<quint32>(glyph, quint32(m_hMetricCount - 1));
    return u16(m_hmtx, 4 * qsizetype(index));
}

char32_t TrueTypeSubset::unicodeOf(quint32 glyph) const {
    if (!m_embeddable || glyph >= quint32(m_glyphCount))
        return 0;
    if (!m_unicodeBuilt)
        buildUnicodeMap();
    return m_unicode[glyph];
}

void TrueTypeSubset::buildUnicodeMap() const {
    m_unicodeBuilt = true;
    m_unicode.assign(m_glyphCount, 0);
    const auto note = [this](char32_t code, quint32 glyph) {
        if (glyph == 0 || glyph >= m_unicode.size())
            return;
        char32_t& slot = m_unicode[glyph];
        if (slot == 0 || code < slot)
            slot = code;
    };
    const QByteArrayView table = unicodeSubtable(m_cmap);
    if (u16(table, 0) == 4)
        readFormat4(table, note);
    else if (u16(table, 0) == 12)
        readFormat12(table, quint32(m_glyphCount), note);
}

TrueTypeSubset::Metrics TrueTypeSubset::metrics() const {
    Metrics m;
    m.xMin = s16(m_head, 36);
    m.yMin = s16(m_head, 38);
    m.xMax = s16(m_head, 40);
    m.yMax = s16(m_head, 42);
    m.ascent = s16(m_hhea, 4);
    m.descent = s16(m_hhea, 6);
    m.capHeight = u16(m_os2, 0) >= 2 && m_os2.size() >= 90 ? s16(m_os2, 88) : m.ascent;
    m.italicAngle = qint32(u32(m_post, 4)) / 65536.0;
    m.fixedPitch = u32(m_post, 12) != 0;
    if (m_os2.size() >= 6 && u16(m_os2, 4) != 0)
        m.weightClass = u16(m_os2, 4);
    // The face's own style as font engines read it: OS/2 fsSelection (italic, bold, oblique)
    // or head.macStyle (bold, italic).
    const quint16 selection = m_os2.size() >= 64 ? u16(m_os2, 62) : 0;
    const quint16 macStyle = u16(m_head, 44);
    m.bold = (selection & 0x0020) || (macStyle & 0x0001);
    m.italic = (selection & 0x0201) || (macStyle & 0x0002);
    return m;
}

// The Windows UTF-16BE record (US English first), else the Mac Roman one.
QString TrueTypeSubset::nameRecord(quint16 nameId) const {
    const quint16 count = u16(m_name, 2);
    const qsizetype strings = u16(m_name, 4);
    QString mac;
    int bestWindows = 0; // 2: US English, 1: another language
    QString windows;
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype record = 6 + 12 * i;
        if (record + 12 > m_name.size())
            break;
        if (u16(m_name, record + 6) != nameId)
            continue;
        const quint16 platform = u16(m_name, record);
        const quint16 language = u16(m_name, record + 4);
        const qsizetype length = u16(m_name, record + 8);
        const qsizetype at = strings + u16(m_name, record + 10);
        if (at + length > m_name.size())
            continue;
        const QByteArrayView bytes = QByteArrayView(m_name).sliced(at, length);
        if (platform == 3 && bestWindows < (language == 0x0409 ? 2 : 1)) {
            bestWindows = language == 0x0409 ? 2 : 1;
            windows.clear();
            for (qsizetype k = 0; k + 1 < bytes.size(); k += 2)
                windows += QChar(u16(bytes, k));
        } else if (platform == 1 && mac.isEmpty()) {
            mac = QString::fromLatin1(bytes); // only ASCII is kept, where both encodings agree
        }
    }
    return bestWindows > 0 ? windows : mac;
}

QString TrueTypeSubset::postScriptName() const {
    const QString name = keepNameCharacters(nameRecord(6));
    return name.isEmpty() ? keepNameCharacters(m_familyName) : name;
}

// .notdef, the asked glyphs and, recursively, the components of kept composites. A glyph is
// expanded once, so a composite that refers to itself or loops ends the walk.
std::vector<bool> TrueTypeSubset::keptGlyphs(const std::vector<quint32>& glyphs) const {
    std::vector<bool> keep(m_glyphCount, false);
    if (m_os2.size() >= 10 && (u16(m_os2, 8) & noSubsetting)) {
        keep.assign(m_glyphCount, true);
        return keep;
    }
    std::vector<quint32> pending(glyphs);
    pending.push_back(0);
    while (!pending.empty()) {
        const quint32 glyph = pending.back();
        pending.pop_back();
        if (glyph >= quint32(m_glyphCount) || keep[glyph])
            continue;
        keep[glyph] = true;
        const std::vector<quint32> parts = componentsOf(glyphData(glyph));
        pending.insert(pending.end(), parts.begin(), parts.end());
    }
    return keep;
}

QByteArray TrueTypeSubset::subsetGlyf(const std::vector<bool>& keep, int count,
                                      QByteArray& loca) const {
    QByteArray glyf;
    loca.clear();
    loca.reserve(4 * (count + 1));
    for (int glyph = 0; glyph < count; ++glyph) {
        append32(loca, quint32(glyf.size()));
        if (keep[glyph]) {
            glyf.append(withoutInstructions(glyphData(glyph)));
            padTo4(glyf); // keeps every glyph 4-byte aligned
        }
    }
    append32(loca, quint32(glyf.size()));
    return glyf;
}

QByteArray TrueTypeSubset::build(const std::vector<quint32>& glyphs) const {
    if (!m_embeddable)
        return {};
    const std::vector<bool> keep = keptGlyphs(glyphs);
    // The font ends at the last glyph kept: ids stay the same, and loca and hmtx, which hold an
    // entry for every glyph, shrink to what the document can refer to.
    const int count = int(std::find(keep.rbegin(), keep.rend(), true).base() - keep.begin());
    const int hMetrics = std::min(m_hMetricCount, count);
    QByteArray loca;
    std::map<QByteArray, QByteArray> tables;
    tables["glyf"] = subsetGlyf(keep, count, loca);
    tables["loca"] = loca;
    QByteArray head = m_head;
    put32(head, 8, 0); // checkSumAdjustment, set once the whole file is known
    put16(head, 50, 1);
    tables["head"] = head;
    QByteArray hhea = m_hhea;
    put16(hhea, 34, quint16(hMetrics));
    tables["hhea"] = hhea;
    QByteArray maxp = m_maxp;
    put16(maxp, 4, quint16(count));
    tables["maxp"] = maxp;
    tables["hmtx"] = m_hmtx.left(4 * hMetrics + 2 * (count - hMetrics));
    auto [file, headOffset] = assemble(tables);
    put32(file, headOffset + 8, checksumMagic - checksum(file));
    return file;
}
