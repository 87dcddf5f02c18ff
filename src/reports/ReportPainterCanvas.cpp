/*
 * Draws on a QPainter that is scaled to twips, remembering the last pen width and font. The pen
 * width starts at -1 and the font flag starts false, so the first line or text always sets them;
 * after that they are set only when they change. Each glyph call builds a fresh glyph run.
 */
#include "reports/ReportPainterCanvas.h"

#include <QGlyphRun>
#include <QPainter>

void ReportPainterCanvas::drawLine(int x1, int y1, int x2, int y2, int width) {
    if (width != m_penWidth) {
        m_penWidth = width;
        m_painter.setPen(QPen(Qt::black, width));
    }
    m_painter.drawLine(x1, y1, x2, y2);
}

void ReportPainterCanvas::drawGlyphs(const QRawFont& font, const QList<quint32>& glyphs,
                                     const QList<QPointF>& positions, QPointF origin) {
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    m_painter.drawGlyphRun(origin, run);
}

void ReportPainterCanvas::drawText(const QFont& font, QPointF position, const QString& text) {
    if (!m_fontSet || font != m_font) {
        m_font = font;
        m_fontSet = true;
        m_painter.setFont(font);
    }
    m_painter.drawText(position, text);
}
