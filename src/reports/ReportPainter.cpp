/*
 * Paints one laid-out page at a time. Each call reads the page from the document into a reused
 * buffer, draws its lines, then draws its texts in order along one of several paths. A text with
 * tokens is filled in for that page and drawn alone. A text the glyph cache holds shaped is queued
 * in the glyph line, which batches runs. Any other text is drawn from the plain font's glyphs, or
 * failing that, shaped by the canvas. The glyph line is flushed before every direct draw, so texts
 * still appear in page order.
 */
#include "reports/ReportPainter.h"

#include "reports/ReportGlyphCache.h"
#include "reports/ReportGlyphLine.h"
#include "reports/ReportPainterCanvas.h"
#include "reports/ReportPlainFonts.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>

ReportPainter::ReportPainter(const ReportDocument& document, QDate date)
    : m_document(document), m_date(longDate(date)),
      m_glyphs(std::make_unique<ReportGlyphCache>(document.fonts)),
      m_line(std::make_unique<ReportGlyphLine>()),
      m_plain(document.plainFonts ? document.plainFonts : std::make_shared<ReportPlainFonts>()) {}

ReportPainter::~ReportPainter() = default;

void ReportPainter::beginTwips(QPainter& painter, double dotsPerInch) {
    // A twip is 1/1440 inch: at 96 dpi the scale is 96/1440 ≈ 0.0667, so a 1440-twip line comes
    // out 96 pixels long.
    const double scale = dotsPerInch / 1440.0;
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::TextAntialiasing);
}

QString ReportPainter::longDate(QDate date) {
    return QLocale().toString(date, QLocale::LongFormat);
}

QString ReportPainter::fillTokens(const QString& text, int page) const {
    QString filled = text;
    filled.replace(QLatin1String("%D"), m_date);
    // Pages are counted from zero here, so page 0 prints as 1.
    filled.replace(QLatin1String("%p"), QString::number(page + 1));
    filled.replace(QLatin1String("%P"), QString::number(m_document.pageCount()));
    return filled;
}

void ReportPainter::paintPage(QPainter& painter, int page) const {
    ReportPainterCanvas canvas(painter);
    paintPage(canvas, page);
}

void ReportPainter::paintPage(ReportCanvas& canvas, int page) const {
    m_document.readPage(page, m_page);
    for (const PageLine& line : m_page.lines)
        canvas.drawLine(line.x1, line.y1, line.x2, line.y2, line.width);
    for (const PageText& text : m_page.texts) {
        if (text.hasTokens) {
            // Runs already queued in the glyph line are drawn first, so this text does not jump
            // ahead of them.
            m_line->flush(canvas);
            drawTokens(canvas, text, page);
            continue;
        }
        const ReportGlyphCache::Shaped& shaped = m_glyphs->find(text.font, text.text);
        if (shaped.valid) {
            for (const QGlyphRun& run : shaped.runs)
                m_line->add(canvas, run, text.x, text.baseline);
            continue;
        }
        // A text that stands once is drawn on its own, from the font's advances when it is
        // plain, else shaped where it is drawn.
        m_line->flush(canvas);
        ReportPlainFont& plain = m_plain->at(text.font, m_document.fonts.at(text.font));
        // Fails when the text is not plain; it is then left to the canvas to shape in the font.
        if (plain.glyphs(text.text, m_plainGlyphs, m_plainPositions)) {
            canvas.drawGlyphs(plain.rawFont(), m_plainGlyphs, m_plainPositions,
                              QPointF(text.x, text.baseline));
            continue;
        }
        canvas.drawText(m_document.fonts.at(text.font), QPointF(text.x, text.baseline), text.text);
    }
    // Runs still queued after the last text would otherwise never be drawn.
    m_line->flush(canvas);
}

void ReportPainter::drawTokens(ReportCanvas& canvas, const PageText& text, int page) const {
    const QFont& font = m_document.fonts.at(text.font);
    const QString filled = fillTokens(text.text, page);
    // Alignment uses the filled text's width, since a token's text differs in length from the
    // token. In a 2000-twip box, a 500-twip text moves right by 1500 when right-aligned and by 750
    // when centred.
    const double width = QFontMetricsF(font).horizontalAdvance(filled);
    double x = text.x;
    if (text.alignment & Qt::AlignRight)
        x += text.boxWidth - width;
    else if (text.alignment & Qt::AlignHCenter)
        x += (text.boxWidth - width) / 2;
    canvas.drawText(font, QPointF(x, text.baseline), filled);
}
