#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <vector>

class QRawFont;

// A font's TrueType tables read once through QRawFont, and from them a font program holding only
// the glyphs a document uses (glyph ids unchanged, so a PDF can map its codes to glyphs 1:1).
// The font comes from the user's system: every table is read defensively, and a font that does
// not hold up is not embeddable rather than a crash.
class TrueTypeSubset {
public:
    explicit TrueTypeSubset(const QRawFont& font);

    // False when the font cannot be embedded this way: no 'glyf'/'loca' outlines (a CFF/OpenType-PS
    // font), a missing or malformed required table (head, hhea, maxp, hmtx, loca, glyf), or an
    // OS/2 fsType that forbids embedding (restricted licence as the only embedding bits set, or
    // bitmap-only). Everything else below assumes embeddable().
    bool embeddable() const { return m_embeddable; }

    int unitsPerEm() const { return m_unitsPerEm; }
    int glyphCount() const { return m_glyphCount; }
    // Design advance width from hmtx, font units; ids past numberOfHMetrics take the last advance.
    int advance(quint32 glyph) const;
    // The lowest code point >= U+0020 that the font's Unicode cmap maps to this glyph, 0 when none
    // (ligatures, .notdef). The reverse map is built once, on first use; not thread-safe.
    char32_t unicodeOf(quint32 glyph) const;

    struct Metrics {                                // all in font units
        int xMin = 0, yMin = 0, xMax = 0, yMax = 0; // head bbox
        int ascent = 0, descent = 0;                // hhea (descent negative)
        int capHeight = 0;       // OS/2 sCapHeight when version >= 2, else ascent
        double italicAngle = 0;  // post, 16.16 fixed
        bool fixedPitch = false; // post isFixedPitch
        int weightClass = 400;   // OS/2 usWeightClass, 400 when absent
        bool bold = false;       // the face is a bold one (OS/2 fsSelection, head macStyle)
        bool italic = false;     // the face is an italic or oblique one
    };
    Metrics metrics() const;
    // The PostScript name (name id 6), else the family name without spaces; only [A-Za-z0-9-_].
    QString postScriptName() const;

    // A TrueType file with head, hhea, maxp, hmtx, loca (long format) and glyf, without hinting
    // (no cvt , fpgm, prep; no instructions in the glyphs). glyf keeps the given glyphs, .notdef
    // and every component of a kept composite; every other glyph is empty, and the font ends at
    // the last glyph kept. A
    // font whose licence forbids subsetting keeps all its glyphs. Glyph ids past the font's
    // count are ignored.
    QByteArray build(const std::vector<quint32>& glyphs) const;

private:
    bool readLayout();
    bool embeddingAllowed() const;
    QByteArrayView glyphData(quint32 glyph) const;
    std::vector<bool> keptGlyphs(const std::vector<quint32>& glyphs) const;
    QByteArray subsetGlyf(const std::vector<bool>& keep, int count, QByteArray& loca) const;
    void buildUnicodeMap() const;
    QString nameRecord(quint16 nameId) const;

    QByteArray m_head, m_hhea, m_maxp, m_hmtx, m_loca, m_glyf;
    QByteArray m_cmap, m_os2, m_post, m_name;
    QString m_familyName;
    bool m_embeddable = false;
    int m_unitsPerEm = 0;
    int m_glyphCount = 0;
    int m_hMetricCount = 0;
    std::vector<quint32> m_offsets; // glyph i spans glyf[m_offsets[i], m_offsets[i + 1])
    mutable std::vector<char32_t> m_unicode;
    mutable bool m_unicodeBuilt = false;
};
