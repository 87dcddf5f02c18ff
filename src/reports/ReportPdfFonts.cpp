#include "reports/ReportPdfFonts.h"

#include "reports/PdfFile.h"
#include "reports/ReportCanvas.h"
#include "reports/TrueTypeSubset.h"

#include <algorithm>
#include <cmath>

struct ReportPdfFonts::Face {
    std::unique_ptr<TrueTypeSubset> subset;
    double unitsPerEm = 1000;
    int fontId = 0;
    TrueTypeSubset::Metrics metrics;
    std::vector<bool> used;
    std::vector<quint32> usedList;
};

namespace {
QByteArray hex4(quint32 value) {
    return QByteArray::number(value, 16).rightJustified(4, '0');
}

// A glyph's text as UTF-16 hex, as a ToUnicode map writes it.
QByteArray utf16Hex(const QString& text) {
    QByteArray out;
    for (QChar unit : text)
        out += hex4(unit.unicode());
    return out;
}

// Six capital letters in front of a subset's name, distinct for each face of the file.
QByteArray subsetTag(int index) {
    QByteArray tag = "RVZA";
    tag += char('A' + (index / 26) % 26);
    tag += char('A' + index % 26);
    return tag;
}

// A face drawn narrower than its design (a condensed form made from the regular face) has
// advances smaller than its design advances by the same factor; 1 for a face drawn as designed.
double horizontalScale(const QRawFont& font, const TrueTypeSubset& subset) {
    const int last = std::min(subset.glyphCount(), 512);
    for (int glyph = 1; glyph < last; ++glyph) {
        const int design = subset.advance(quint32(glyph));
        if (design <= 0)
            continue;
        const QList<QPointF> advances =
            font.advancesForGlyphIndexes(QList<quint32>{quint32(glyph)});
        if (advances.isEmpty())
            break;
        const double expected = design * font.pixelSize() / subset.unitsPerEm();
        if (!(expected > 0))
            break;
        const double scale = std::round(advances.first().x() / expected * 1000.0) / 1000.0;
        return std::isfinite(scale) && scale > 0 && std::abs(scale - 1.0) >= 0.001 ? scale : 1.0;
    }
    return 1.0;
}
} // namespace

int ReportPdfFonts::width(const Face& face, quint32 glyph) {
    // Whole thousandths, as readers of PDF text expect (text extraction places its columns by
    // them); the canvas moves the pen wherever the rounding would let a glyph stray.
    return int(std::lround(face.subset->advance(glyph) * 1000.0 / face.unitsPerEm));
}

ReportPdfFonts::ReportPdfFonts(PdfFile& file) : m_file(file) {}

ReportPdfFonts::~ReportPdfFonts() = default;

const ReportPdfFonts::Use* ReportPdfFonts::use(const QRawFont& font) {
    auto it = m_uses.constFind(font);
    if (it == m_uses.constEnd()) {
        Use use;
        // Glyphs without a font have no size to draw them at nor a face to embed.
        use.face = ReportCanvas::hasFont(font) ? faceOf(font) : -1;
        if (use.face >= 0) {
            const Face& face = *m_faces[size_t(use.face)];
            use.size = font.pixelSize();
            use.scale = horizontalScale(font, *face.subset);
            // As font engines do: a bold asked of a face that is not bold is thickened (not
            // for fixed-pitch faces), an italic asked of an upright face slanted.
            use.embolden =
                font.weight() >= QFont::Bold && !face.metrics.bold && !face.metrics.fixedPitch;
            use.oblique = font.style() != QFont::StyleNormal && !face.metrics.italic;
        }
        it = m_uses.insert(font, use);
    }
    return it->face < 0 ? nullptr : &it.value();
}

int ReportPdfFonts::faceOf(const QRawFont& font) {
    // A font without TrueType tables (a Type 1 font, say) cannot be embedded; stopping here also
    // keeps from asking the family of a font engine that may have none.
    const QByteArray head = font.fontTable("head");
    if (head.isEmpty())
        return -1;
    // The face itself, not the weight or style asked of it (a bold made from a regular face is
    // that face): its names and its header, which holds the font's checksum and dates.
    const QByteArray key =
        font.familyName().toUtf8() + '\n' + font.styleName().toUtf8() + '\n' + head;
    auto it = m_faceIndexes.constFind(key);
    if (it != m_faceIndexes.constEnd())
        return it.value();
    auto face = std::make_unique<Face>();
    face->subset = std::make_unique<TrueTypeSubset>(font);
    int index = -1;
    if (face->subset->embeddable()) {
        face->unitsPerEm = face->subset->unitsPerEm();
        face->metrics = face->subset->metrics();
        face->used.assign(size_t(face->subset->glyphCount()), false);
        face->fontId = m_file.reserve();
        index = int(m_faces.size());
        m_faces.push_back(std::move(face));
    }
    m_faceIndexes.insert(key, index);
    return index;
}

double ReportPdfFonts::take(int faceIndex, quint32 glyph) {
    Face& face = *m_faces[size_t(faceIndex)];
    if (glyph >= face.used.size())
        return 0;
    if (!face.used[glyph]) {
        face.used[glyph] = true;
        face.usedList.push_back(glyph);
    }
    return width(face, glyph);
}

QByteArray ReportPdfFonts::resourceName(int face) const {
    return "/F" + QByteArray::number(face + 1);
}

QByteArray ReportPdfFonts::write() {
    QByteArray entries;
    for (size_t index = 0; index < m_faces.size(); ++index) {
        writeFace(*m_faces[index], int(index));
        entries +=
            resourceName(int(index)) + ' ' + QByteArray::number(m_faces[index]->fontId) + " 0 R ";
    }
    return entries;
}

void ReportPdfFonts::writeFace(Face& face, int index) {
    std::vector<quint32> glyphs = face.usedList;
    std::sort(glyphs.begin(), glyphs.end());
    const TrueTypeSubset& subset = *face.subset;
    // A name of letters that PDF names cannot hold (a family named in Chinese, say) is left out.
    QByteArray postScriptName = subset.postScriptName().toLatin1();
    if (postScriptName.isEmpty())
        postScriptName = "Font" + QByteArray::number(index + 1);
    const QByteArray name = '/' + subsetTag(index) + '+' + postScriptName;
    const double unit = 1000.0 / face.unitsPerEm;
    const TrueTypeSubset::Metrics& metrics = face.metrics;

    const int program = m_file.reserve();
    const QByteArray data = subset.build(glyphs);
    m_file.writeStream(program, data, "/Length1 " + QByteArray::number(data.size()) + ' ');

    const int descriptor = m_file.reserve();
    QByteArray text = "<< /Type /FontDescriptor /FontName " + name + " /Flags ";
    text +=
        QByteArray::number(4 | (metrics.fixedPitch ? 1 : 0) | (metrics.italicAngle != 0 ? 64 : 0));
    text += " /FontBBox [";
    for (int value : {metrics.xMin, metrics.yMin, metrics.xMax, metrics.yMax}) {
        PdfFile::appendNumber(text, value * unit);
        text += ' ';
    }
    text += "] /ItalicAngle ";
    PdfFile::appendNumber(text, metrics.italicAngle);
    text += " /Ascent ";
    PdfFile::appendNumber(text, metrics.ascent * unit);
    text += " /Descent ";
    PdfFile::appendNumber(text, metrics.descent * unit);
    text += " /CapHeight ";
    PdfFile::appendNumber(text, metrics.capHeight * unit);
    // No font states its stem width; this common estimate from the weight is what readers expect.
    text += " /StemV " + QByteArray::number(50 + int(std::pow(metrics.weightClass / 65.0, 2)));
    text += " /FontFile2 " + QByteArray::number(program) + " 0 R >>";
    m_file.beginObject(descriptor);
    m_file.write(text);
    m_file.endObject();

    const int cidFont = m_file.reserve();
    m_file.beginObject(cidFont);
    m_file.write("<< /Type /Font /Subtype /CIDFontType2 /BaseFont " + name +
                 " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"
                 " /FontDescriptor " +
                 QByteArray::number(descriptor) + " 0 R /CIDToGIDMap /Identity /W " +
                 widths(face, glyphs) + " >>");
    m_file.endObject();

    const int unicode = m_file.reserve();
    m_file.writeStream(unicode, toUnicode(face, glyphs));

    m_file.beginObject(face.fontId);
    m_file.write("<< /Type /Font /Subtype /Type0 /BaseFont " + name +
                 " /Encoding /Identity-H /DescendantFonts [" + QByteArray::number(cidFont) +
                 " 0 R] /ToUnicode " + QByteArray::number(unicode) + " 0 R >>");
    m_file.endObject();
}

QByteArray ReportPdfFonts::widths(const Face& face, const std::vector<quint32>& glyphs) const {
    // Runs of consecutive glyph ids share one entry: first [w w w ...].
    QByteArray out = "[";
    for (size_t i = 0; i < glyphs.size(); ++i) {
        if (i == 0 || glyphs[i] != glyphs[i - 1] + 1) {
            if (i > 0)
                out += "] ";
            out += QByteArray::number(glyphs[i]) + " [";
        } else {
            out += ' ';
        }
        out += QByteArray::number(width(face, glyphs[i]));
    }
    out += glyphs.empty() ? "]" : "]]";
    return out;
}

QByteArray ReportPdfFonts::toUnicode(const Face& face, const std::vector<quint32>& glyphs) {
    QByteArray entries;
    int count = 0;
    QByteArray blocks;
    const auto flush = [&] {
        if (count == 0)
            return;
        blocks += QByteArray::number(count) + " beginbfchar\n" + entries + "endbfchar\n";
        entries.clear();
        count = 0;
    };
    for (quint32 glyph : glyphs) {
        // A ligature's code stands for all of its text ("ffi"); the map gives each code one text,
        // so a glyph stands for the same text wherever it is drawn.
        const QString text = face.subset->textOf(glyph);
        if (text.isEmpty())
            continue;
        entries += '<' + hex4(glyph) + "> <" + utf16Hex(text) + ">\n";
        if (++count == 100) // a block holds at most 100 entries
            flush();
    }
    flush();
    return "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
           "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
           "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
           "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n" +
           blocks + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}
