#include "reports/ReportPdfCanvas.h"

#include "reports/PdfFile.h"
#include "reports/ReportPdfFonts.h"

#include <QGlyphRun>
#include <QTextLayout>
#include <cmath>

namespace {
// Differences below this (in twips, 1/80 of a point) are not worth a move of the text position.
constexpr double smallestMove = 0.25;

void appendHex4(QByteArray& out, quint32 value) {
    static const char digits[] = "0123456789ABCDEF";
    const char text[4] = {digits[(value >> 12) & 15], digits[(value >> 8) & 15],
                          digits[(value >> 4) & 15], digits[value & 15]};
    out.append(text, 4);
}
} // namespace

ReportPdfCanvas::ReportPdfCanvas(ReportPdfFonts& fonts, int pageHeight)
    : m_fonts(fonts), m_pageHeight(pageHeight) {}

void ReportPdfCanvas::beginPage() {
    m_content.resize(0);
    m_inText = false;
    m_lineWidth = -1;
    m_face = -1;
    m_embolden = false;
    // One unit is one twip, measured from the top left corner like the layout; lines end square.
    m_content += "0.05 0 0 -0.05 0 ";
    PdfFile::appendNumber(m_content, m_pageHeight / 20.0);
    m_content += " cm 2 J\n";
}

const QByteArray& ReportPdfCanvas::endPage() {
    endText();
    return m_content;
}

void ReportPdfCanvas::endText() {
    if (m_inText)
        m_content += "ET\n";
    m_inText = false;
}

void ReportPdfCanvas::drawLine(int x1, int y1, int x2, int y2, int width) {
    endText();
    if (width != m_lineWidth) {
        m_lineWidth = width;
        m_content += QByteArray::number(width) + " w\n";
    }
    m_content += QByteArray::number(x1) + ' ' + QByteArray::number(y1) + " m " +
                 QByteArray::number(x2) + ' ' + QByteArray::number(y2) + " l S\n";
}

void ReportPdfCanvas::selectFont(const ReportPdfFonts::Use& use) {
    if (!m_inText) {
        m_content += "BT\n";
        m_inText = true;
    }
    const bool otherFont = use.face != m_face || use.size != m_size;
    if (otherFont) {
        m_face = use.face;
        m_size = use.size;
        m_content += m_fonts.resourceName(use.face) + ' ';
        PdfFile::appendNumber(m_content, use.size);
        m_content += " Tf\n";
    }
    if (use.embolden != m_embolden || (use.embolden && otherFont)) {
        m_embolden = use.embolden;
        if (use.embolden) {
            // Filled and outlined with a pen of 1/24 em: as much wider as a font engine
            // makes a bold from a regular face.
            PdfFile::appendNumber(m_content, use.size / 24.0);
            m_content += " w 2 Tr\n";
            m_lineWidth = -1;
        } else {
            m_content += "0 Tr\n";
        }
    }
}

void ReportPdfCanvas::moveTo(double x, double y, const ReportPdfFonts::Use& use) {
    // The text matrix turns the page's downward y back up, so that glyphs stand upright; it
    // narrows a condensed form (as a horizontal scale, which text extraction reads as such) and
    // slants a made-up italic.
    PdfFile::appendNumber(m_content, use.scale);
    m_content += use.oblique ? " 0 0.3 -1 " : " 0 0 -1 ";
    PdfFile::appendNumber(m_content, x);
    m_content += ' ';
    PdfFile::appendNumber(m_content, y);
    m_content += " Tm\n";
}

void ReportPdfCanvas::drawGlyphs(const QRawFont& font, const QList<quint32>& glyphs,
                                 const QList<QPointF>& positions, QPointF origin) {
    if (glyphs.isEmpty())
        return;
    // An invalid font equals the canvas's unset last font, which has no face to draw in.
    if (m_last.face < 0 || !(font == m_lastFont)) {
        const ReportPdfFonts::Use* use = m_fonts.use(font);
        if (!use)
            throw FontNotEmbeddable{};
        m_lastFont = font;
        m_last = *use;
    }
    selectFont(m_last);
    // Twips per thousandth of the font size, along the line.
    const double unit = m_last.size * m_last.scale / 1000.0;
    double penX = 0;
    double lineY = 0;
    bool open = false;  // inside "[ ... ] TJ"
    bool inHex = false; // inside "<...>"
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const double x = origin.x() + positions[i].x();
        const double y = origin.y() + positions[i].y();
        if (!open || std::abs(y - lineY) > 0.001) {
            if (open)
                m_content += inHex ? ">] TJ\n" : "] TJ\n";
            moveTo(x, y, m_last);
            m_content += '[';
            open = true;
            inHex = false;
            penX = x;
            lineY = y;
        }
        const double move = x - penX;
        if (std::abs(move) > smallestMove) {
            if (inHex)
                m_content += '>';
            inHex = false;
            m_content += ' ';
            PdfFile::appendNumber(m_content, -move / unit);
            m_content += ' ';
            penX = x;
        }
        if (!inHex)
            m_content += '<';
        inHex = true;
        appendHex4(m_content, glyphs[i]);
        penX += m_fonts.take(m_last.face, glyphs[i]) * unit;
    }
    m_content += inHex ? ">] TJ\n" : "] TJ\n";
}

void ReportPdfCanvas::drawText(const QFont& font, QPointF position, const QString& text) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine(); // no width: the whole text on one line
    layout.endLayout();
    if (!line.isValid())
        return;
    // Glyph runs are placed from the line's top; its baseline is at position.
    const QPointF origin = position - QPointF(0, line.ascent());
    for (const QGlyphRun& run : layout.glyphRuns()) {
        if (hasFont(run.rawFont()))
            drawGlyphs(run.rawFont(), run.glyphIndexes(), run.positions(), origin);
        else
            drawMissing(font, run.positions(), origin);
    }
}

void ReportPdfCanvas::drawMissing(const QFont& font, const QList<QPointF>& positions,
                                  QPointF origin) {
    // As the font itself shows a character it lacks: its glyph 0, the missing-glyph box, one
    // where each glyph stands, so the text around them keeps its place.
    drawGlyphs(QRawFont::fromFont(font), QList<quint32>(positions.size(), 0), positions, origin);
}
