#pragma once

#include "reports/ReportSeenTexts.h"
#include "reports/ReportTextIds.h"

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QString>
#include <deque>
#include <memory>
#include <vector>

// Short texts that repeat in a report (rarities, sets, counts, prices, captions) shaped once
// per font and drawn from their glyph runs, so that painting a page does not shape the same
// text again and again. A text is shaped only when it comes a second time: names and notes that
// stand once are drawn as they are, and so are texts with glyphs that have no font (see
// ReportCanvas::hasFont).
class ReportGlyphCache {
public:
    struct Shaped {
        QList<QGlyphRun> runs; // positioned with the text's baseline at 0
        bool valid = false;
    };

    explicit ReportGlyphCache(const QList<QFont>& fonts);

    // The shaped text, or an invalid one when the text is to be drawn as it is.
    const Shaped& find(int font, const QString& text);

    static constexpr qsizetype longestText = 40;
    static constexpr int mostTexts = 20000;

private:
    Shaped shape(int font, const QString& text) const;

    const QList<QFont>& m_fonts;
    // Per font, made when first needed; one hash of a text finds it and tells whether it came
    // before. The shapes are numbered in the order they were kept.
    std::vector<std::unique_ptr<ReportTextIds>> m_ids;
    std::vector<std::deque<Shaped>> m_shaped;
    ReportSeenTexts m_seen;
    int m_count = 0;
    Shaped m_none;
};
