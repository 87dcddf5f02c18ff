#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

class QRawFont;

// A font's TrueType outlines, read through QRawFont by HarfBuzz, and from them a font program
// holding only the glyphs a document uses (glyph ids unchanged, so a PDF can map its codes to
// glyphs 1:1). The font comes from the user's system: the tables a subset needs are checked
// before HarfBuzz reads them, and a font that does not hold up is not embeddable rather than a
// crash.
class TrueTypeSubset {
public:
    explicit TrueTypeSubset(const QRawFont& font);
    ~TrueTypeSubset();
    TrueTypeSubset(const TrueTypeSubset&) = delete;
    TrueTypeSubset& operator=(const TrueTypeSubset&) = delete;

    // False when the font cannot be embedded this way: no 'glyf'/'loca' outlines (a CFF/OpenType-PS
    // font), a missing or malformed required table (head, hhea, maxp, hmtx, loca, glyf), or an
    // OS/2 fsType that forbids embedding (restricted licence as the only embedding bits set, or
    // bitmap-only). Everything else below assumes embeddable().
    bool embeddable() const { return m_embeddable; }

    int unitsPerEm() const { return m_unitsPerEm; }
    int glyphCount() const { return m_glyphCount; }
    // Design advance width, font units; ids past the font's count take the last glyph's.
    int advance(quint32 glyph) const;
    // The lowest code point >= U+0020 that the font's Unicode cmap maps to this glyph, 0 when none
    // (ligatures, .notdef). The reverse map is built once, on first use; not thread-safe.
    char32_t unicodeOf(quint32 glyph) const;
    // The text the glyph stands for in a document: for a glyph the font's ligature substitutions
    // (GSUB) form, the text of its components ("ffi"), even where the cmap also maps a
    // presentation form (U+FB03) to it; else its unicodeOf(); empty when it has none. A ligature
    // formed from several sequences takes the first the font lists. Built once, on first use.
    QString textOf(quint32 glyph) const;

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

    // A TrueType file of head, hhea, maxp, hmtx, loca and glyf without hinting (no cvt , fpgm,
    // prep; no instructions in the glyphs), made by HarfBuzz's subsetter. glyf keeps the given
    // glyphs, .notdef and every component of a kept composite; every other glyph is empty, and
    // the font ends at the last glyph kept. A font whose licence forbids subsetting keeps all
    // its glyphs. Glyph ids past the font's count are ignored. Empty when the subsetter fails.
    QByteArray build(const std::vector<quint32>& glyphs) const;

private:
    struct Faces;
    bool readLayout();
    QByteArray table(const char* tag) const;
    void buildUnicodeMap() const;
    void buildTextMap() const;

    std::unique_ptr<Faces> m_faces;
    QByteArray m_head, m_hhea, m_os2, m_post;
    QString m_familyName;
    bool m_embeddable = false;
    int m_unitsPerEm = 0;
    int m_glyphCount = 0;
    mutable std::vector<char32_t> m_unicode;
    mutable bool m_unicodeBuilt = false;
    mutable std::vector<QString> m_text;
    mutable bool m_textBuilt = false;
};
