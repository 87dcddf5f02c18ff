#pragma once

#include "reports/ReportCanvas.h"
#include "reports/ReportPdfFonts.h"

#include <QByteArray>
#include <QRawFont>

// A report page drawn as a PDF content stream. Each run of glyphs becomes one text-showing
// operator with its glyphs' codes, moved only where the shaped positions differ from the
// font's advances (kerning, the gap between two cells), instead of one positioning operator
// per glyph.
class ReportPdfCanvas : public ReportCanvas {
public:
    // Thrown when a text needs a font that cannot be embedded (or glyphs without a font come
    // without their text's font); the report is then written by Qt's own PDF writer, which draws
    // such text as outlines.
    struct FontNotEmbeddable {};

    ReportPdfCanvas(ReportPdfFonts& fonts, int pageHeight);

    void beginPage();
    // The page's content stream; valid until the next beginPage().
    const QByteArray& endPage();

    void drawLine(int x1, int y1, int x2, int y2, int width) override;
    void drawGlyphs(const QRawFont& font, const QList<quint32>& glyphs,
                    const QList<QPointF>& positions, QPointF origin) override;
    void drawText(const QFont& font, QPointF position, const QString& text) override;

private:
    // Glyphs of a script that no installed font covers (see hasFont), in the text's font.
    void drawMissing(const QFont& font, const QList<QPointF>& positions, QPointF origin);
    void endText();
    void selectFont(const ReportPdfFonts::Use& use);
    void moveTo(double x, double y, const ReportPdfFonts::Use& use);
    void appendGlyph(quint32 glyph);

    ReportPdfFonts& m_fonts;
    int m_pageHeight;
    QByteArray m_content;
    bool m_inText = false;
    int m_lineWidth = -1;
    int m_face = -1;
    double m_size = 0;
    bool m_embolden = false;
    // The last raw font drawn and how it is drawn: most runs of a page share one.
    QRawFont m_lastFont;
    ReportPdfFonts::Use m_last;
};
