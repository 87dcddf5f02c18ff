#include "reports/FontShapingTables.h"

#include <QByteArray>
#include <QList>
#include <QRawFont>

namespace {
// Reads big-endian numbers of a table; any read past its end makes the table unusable.
class TableReader {
public:
    explicit TableReader(const QByteArray& table) : m_table(table) {}
    quint16 u16(qsizetype at) {
        if (at < 0 || at + 2 > m_table.size()) {
            m_broken = true;
            return 0;
        }
        return quint16((uchar(m_table[at]) << 8) | uchar(m_table[at + 1]));
    }
    quint32 tag(qsizetype at) { return (quint32(u16(at)) << 16) | u16(at + 2); }
    bool broken() const { return m_broken; }

private:
    const QByteArray& m_table;
    bool m_broken = false;
};

constexpr quint16 pairAdjustment = 2;
constexpr quint16 positioningExtension = 9;
constexpr quint16 xAdvanceOnly = 0x0004;

quint16 lookupCount(TableReader& table) {
    const quint16 lookups = table.u16(8);
    return lookups ? table.u16(lookups) : 0;
}

// Every positioning lookup a pair adjustment that moves only the first glyph's advance.
bool pairAdjustmentsOnly(TableReader& gpos) {
    const quint16 list = gpos.u16(8);
    const quint16 count = lookupCount(gpos);
    for (quint16 i = 0; i < count; ++i) {
        const qsizetype lookup = list + gpos.u16(list + 2 + 2 * i);
        const quint16 type = gpos.u16(lookup);
        const quint16 subtables = gpos.u16(lookup + 4);
        for (quint16 j = 0; j < subtables; ++j) {
            qsizetype subtable = lookup + gpos.u16(lookup + 6 + 2 * j);
            quint16 subtype = type;
            if (type == positioningExtension) {
                subtype = gpos.u16(subtable + 2);
                subtable += qsizetype(gpos.tag(subtable + 4));
            }
            // Format 1 or 2; both give the value formats of the first and second glyph at 4, 6.
            if (subtype != pairAdjustment || (gpos.u16(subtable + 4) & ~xAdvanceOnly) != 0 ||
                gpos.u16(subtable + 6) != 0)
                return false;
        }
    }
    return !gpos.broken();
}

// The features of a script's default language, as indexes into the feature list.
QList<quint16> defaultFeatures(TableReader& gpos, quint32 wanted, bool& found) {
    const quint16 list = gpos.u16(4);
    const quint16 count = gpos.u16(list);
    QList<quint16> features;
    found = false;
    for (quint16 i = 0; i < count; ++i) {
        if (gpos.tag(list + 2 + 6 * i) != wanted)
            continue;
        found = true;
        const qsizetype script = list + gpos.u16(list + 6 + 6 * i);
        const quint16 language = gpos.u16(script);
        if (!language)
            return features;
        const qsizetype system = script + language;
        const quint16 required = gpos.u16(system + 2);
        if (required != 0xffff)
            features << required;
        const quint16 indexes = gpos.u16(system + 4);
        for (quint16 j = 0; j < indexes; ++j)
            features << gpos.u16(system + 6 + 2 * j);
        return features;
    }
    return features;
}

// Digits and signs are shaped as a script of their own when no letter stands beside them: they
// must be kerned as they are among letters.
bool sameForEveryScript(TableReader& gpos) {
    bool hasDefault = false;
    bool hasLatin = false;
    const QList<quint16> fallback = defaultFeatures(gpos, 0x44464C54 /* DFLT */, hasDefault);
    const QList<quint16> latin = defaultFeatures(gpos, 0x6C61746E /* latn */, hasLatin);
    return !gpos.broken() && (hasDefault || !hasLatin) && (!hasLatin || fallback == latin);
}
} // namespace

bool FontShapingTables::onlyPairKerning(const QRawFont& font) {
    for (const char* substitutes : {"morx", "mort", "kerx"}) {
        if (!font.fontTable(substitutes).isEmpty())
            return false;
    }
    const QByteArray gsubTable = font.fontTable("GSUB");
    if (!gsubTable.isEmpty()) {
        TableReader gsub(gsubTable);
        if (lookupCount(gsub) != 0 || gsub.broken())
            return false;
    }
    const QByteArray gposTable = font.fontTable("GPOS");
    // An old kerning table alone is read by rules of its own: such a font is shaped.
    if (gposTable.isEmpty())
        return font.fontTable("kern").isEmpty();
    TableReader gpos(gposTable);
    return pairAdjustmentsOnly(gpos) && sameForEveryScript(gpos);
}
