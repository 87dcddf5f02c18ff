#include "reports/ReportGlyphCache.h"

#include "reports/ReportCanvas.h"

#include <QTextLayout>

ReportGlyphCache::ReportGlyphCache(const QList<QFont>& fonts)
    : m_fonts(fonts), m_shaped(size_t(fonts.size())) {}

const ReportGlyphCache::Shaped& ReportGlyphCache::find(int font, const QString& text) {
    if (text.size() > longestText || font < 0 || size_t(font) >= m_shaped.size())
        return m_none;
    QHash<QString, Shaped>& shaped = m_shaped[size_t(font)];
    auto it = shaped.constFind(text);
    if (it != shaped.constEnd())
        return it.value();
    if (m_count >= mostTexts || !m_seen.seenBefore(font, text))
        return m_none;
    ++m_count;
    return shaped.insert(text, shape(font, text)).value();
}

ReportGlyphCache::Shaped ReportGlyphCache::shape(int font, const QString& text) const {
    QTextLayout layout(text, m_fonts.at(font));
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    Shaped shaped;
    if (!line.isValid() || layout.lineCount() != 1)
        return shaped;
    const double ascent = line.ascent();
    for (QGlyphRun run : layout.glyphRuns()) {
        // Glyphs without a font are drawn as the text's own font draws a missing glyph, and
        // only the text knows that font: such a text is drawn as it is.
        if (!ReportCanvas::hasFont(run.rawFont()))
            return {};
        QList<QPointF> positions = run.positions();
        for (QPointF& position : positions)
            position.ry() -= ascent;
        run.setPositions(positions);
        shaped.runs << run;
    }
    shaped.valid = true;
    return shaped;
}
