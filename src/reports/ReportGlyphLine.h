#pragma once

#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QRawFont>

class ReportCanvas;

// Shaped texts that follow each other on one line of a page in one font, gathered and drawn in
// one call: the cells of a report row become one or a few glyph runs instead of one each, and a
// PDF gets one text object for them. Texts are drawn in the order they come, and their glyphs
// stand exactly where each text's own run would put them.
class ReportGlyphLine {
public:
    // Adds a run whose positions are relative to (left, baseline); the pending glyphs are drawn
    // first when the run is in another font or on another baseline.
    void add(ReportCanvas& canvas, const QGlyphRun& run, double left, double baseline);
    // Draws what was gathered.
    void flush(ReportCanvas& canvas);

private:
    QRawFont m_font;
    double m_baseline = 0;
    QList<quint32> m_glyphs;
    QList<QPointF> m_positions;
};
