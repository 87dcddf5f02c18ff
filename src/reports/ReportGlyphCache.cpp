/*
 * Keeps one shaped copy of each short text per font, and only from the text's second sighting on.
 * The first sighting is recorded in m_seen and gets m_none, so the caller draws it as it is.
 * Shapes are numbered per font by ReportTextIds and kept in deques, so references already returned
 * stay valid as more are added.
 */
#include "reports/ReportGlyphCache.h"

#include "reports/ReportCanvas.h"

#include <QTextLayout>

ReportGlyphCache::ReportGlyphCache(const QList<QFont>& fonts)
    : m_fonts(fonts), m_ids(size_t(fonts.size())), m_shaped(size_t(fonts.size())) {}

const ReportGlyphCache::Shaped& ReportGlyphCache::find(int font, const QString& text) {
    // Long texts, fonts out of range and anything after mostTexts shapes all go uncached.
    if (text.size() > longestText || font < 0 || size_t(font) >= m_shaped.size())
        return m_none;
    std::unique_ptr<ReportTextIds>& ids = m_ids[size_t(font)];
    if (!ids)
        ids = std::make_unique<ReportTextIds>();
    // Seeding the hash with the font index keeps the same text in two fonts apart.
    const size_t hash = qHash(text, size_t(font));
    const int id = ids->find(text, hash);
    if (id >= 0)
        return m_shaped[size_t(font)][size_t(id)];
    if (m_count >= mostTexts || !m_seen.seenBefore(hash))
        return m_none;
    ++m_count;
    ids->add(text, hash);
    return m_shaped[size_t(font)].emplace_back(shape(font, text));
}

ReportGlyphCache::Shaped ReportGlyphCache::shape(int font, const QString& text) const {
    QTextLayout layout(text, m_fonts.at(font));
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    Shaped shaped;
    // A text that breaks into more than one line gets an invalid shape and is drawn as it is.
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
