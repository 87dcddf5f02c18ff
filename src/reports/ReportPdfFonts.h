#pragma once

#include <QByteArray>
#include <QHash>
#include <QRawFont>
#include <QString>
#include <memory>
#include <vector>

class PdfFile;
class TrueTypeSubset;

// The fonts of a report's PDF: each face a report draws in is embedded once, at the end of the
// file, as a subset holding the glyphs used, with the widths and the text of each glyph (so that
// the PDF's text can be searched and copied). Glyph ids stay those of the font.
class ReportPdfFonts {
public:
    // How a raw font is drawn: in which embedded face, at what size (twips) and horizontal
    // scale (a condensed form of a font is its face drawn narrower), and whether the system
    // makes its bold or italic from a face that is neither (thickened, slanted).
    struct Use {
        int face = -1;
        double size = 0;
        double scale = 1;
        bool embolden = false;
        bool oblique = false;
    };

    explicit ReportPdfFonts(PdfFile& file);
    ~ReportPdfFonts();
    ReportPdfFonts(const ReportPdfFonts&) = delete;
    ReportPdfFonts& operator=(const ReportPdfFonts&) = delete;

    // Null when the font cannot be embedded (no TrueType outlines, or its licence forbids it) or
    // is no font at all (see ReportCanvas::hasFont).
    const Use* use(const QRawFont& font);
    // A glyph's advance in thousandths of the font size; the glyph is marked as used.
    double take(int face, quint32 glyph);
    // "/F3": the face's name in the pages' resources.
    QByteArray resourceName(int face) const;

    // Writes every face used; returns the entries of the resources' /Font dictionary.
    QByteArray write();

private:
    struct Face;
    int faceOf(const QRawFont& font);
    void writeFace(Face& face, int index);
    QByteArray widths(const Face& face, const std::vector<quint32>& glyphs) const;
    static int width(const Face& face, quint32 glyph);
    static QByteArray toUnicode(const Face& face, const std::vector<quint32>& glyphs);

    PdfFile& m_file;
    std::vector<std::unique_ptr<Face>> m_faces;
    QHash<QByteArray, int> m_faceIndexes;
    QHash<QRawFont, Use> m_uses;
};
