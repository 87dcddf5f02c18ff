#pragma once

class QRawFont;

// What a font's OpenType layout tables do to plain text, read from the tables themselves.
class FontShapingTables {
public:
    // True when shaping text in this font does nothing but kern pairs of glyphs: no glyph
    // substitution at all (no GSUB lookup, no AAT tables), and every positioning lookup adds to
    // the advance of the first glyph of a pair only, the same for every script. A text in such
    // a font is then as wide as its glyphs' advances plus the kerning of each neighbouring
    // pair, and its glyphs stand where those advances put them.
    static bool onlyPairKerning(const QRawFont& font);
};
