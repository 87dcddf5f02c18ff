/*
 * Gathers consecutive glyph runs that share a raw font and baseline, then draws them in one
 * drawGlyphs call when either changes or flush is called. The caller must flush after its last
 * add, or the glyphs still gathered are never drawn.
 */
#include "reports/ReportGlyphLine.h"

#include "reports/ReportCanvas.h"

void ReportGlyphLine::add(ReportCanvas& canvas, const QGlyphRun& run, double left,
                          double baseline) {
    if (!m_glyphs.isEmpty() && (baseline != m_baseline || run.rawFont() != m_font))
        flush(canvas);
    if (m_glyphs.isEmpty()) {
        m_font = run.rawFont();
        m_baseline = baseline;
    }
    m_glyphs.append(run.glyphIndexes());
    const QList<QPointF> positions = run.positions();
    const qsizetype start = m_positions.size();
    m_positions.resize(start + positions.size());
    QPointF* out = m_positions.data() + start;
    for (const QPointF& position : positions)
        *out++ = QPointF(position.x() + left, position.y());
}

void ReportGlyphLine::flush(ReportCanvas& canvas) {
    if (m_glyphs.isEmpty())
        return;
    canvas.drawGlyphs(m_font, m_glyphs, m_positions, QPointF(0, m_baseline));
    // Once the canvas has let them go, the lists keep their room for the next line.
    m_glyphs.resize(0);
    m_positions.resize(0);
}
