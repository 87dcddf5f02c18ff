/*
 * Lays out Latin-1 text in one font from per-character glyphs and advances and per-pair kerning.
 * Each value is learnt once from Qt's own layout and kept in tables indexed by the character's
 * offset from the blank. All widths are held as whole 64ths so that sums stay exact integers.
 * plain and kerning fill the tables lazily. advances combines them into per-character steps in
 * m_steps, which width sums and glyphs turns into positions.
 */
#include "reports/ReportPlainFont.h"

#include "reports/FontShapingTables.h"
#include "reports/ReportCanvas.h"

#include <QGlyphRun>
#include <QTextLayout>
#include <cmath>

namespace {
// A width in 64ths, when it is a whole number of them (as every width Qt lays out is).
bool sixtyFourths(double width, qint32& out) {
    // 7.5 scales to 480 and is accepted; 7.51 scales to 480.64 and is refused. The 1e9 bound keeps
    // the qint32 cast from overflowing.
    const double scaled = width * 64;
    if (scaled != std::round(scaled) || std::abs(scaled) > 1e9)
        return false;
    out = qint32(scaled);
    return true;
}

// The glyph runs of a text as Qt lays it out on one line.
QList<QGlyphRun> laidOut(const QFont& font, const QString& text) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    // An invalid line yields no runs, which every caller treats as not plain.
    return line.isValid() ? layout.glyphRuns() : QList<QGlyphRun>();
}
} // namespace

ReportPlainFont::ReportPlainFont(const QFont& font) : m_font(font), m_metrics(font) {
    // Laying out "x" shows which raw font Qt really uses for this QFont. If that is not one run,
    // or the canvas cannot use it, m_usable stays false and advances refuses every text.
    const QList<QGlyphRun> runs = laidOut(m_font, QStringLiteral("x"));
    if (runs.size() != 1 || !ReportCanvas::hasFont(runs.first().rawFont()))
        return;
    m_raw = runs.first().rawFont();
    m_usable = FontShapingTables::onlyPairKerning(m_raw);
}

bool ReportPlainFont::plain(char16_t c) {
    if (c < first || c > 0xff || (c >= 0x7f && c <= 0xa0) || c == 0xad)
        return false;
    const int index = c - first;
    Known& known = m_known[size_t(index)];
    if (known == Known::Unknown) {
        // The character is marked Shaped before testing, so a refused character is never laid out
        // again.
        known = Known::Shaped;
        const QString text(QChar{c});
        const QList<QGlyphRun> runs = laidOut(m_font, text);
        qint32 advance = 0;
        // A character is plain only when Qt draws it as one nonzero glyph from the same raw font
        // at x 0, and its advance is whole 64ths.
        if (runs.size() == 1 && runs.first().rawFont() == m_raw &&
            runs.first().glyphIndexes().size() == 1 && runs.first().glyphIndexes().first() != 0 &&
            runs.first().positions().first() == QPointF(0, runs.first().positions().first().y()) &&
            sixtyFourths(m_metrics.horizontalAdvance(text), advance)) {
            m_glyphs[size_t(index)] = runs.first().glyphIndexes().first();
            m_advances[size_t(index)] = advance;
            known = Known::Plain;
        }
    }
    return known == Known::Plain;
}

bool ReportPlainFont::kerning(char16_t left, char16_t right, qint32& kern) {
    if (!m_pairs) {
        // The 224 × 224 table of qint16 takes about 100 KB, so it is made on the first request.
        m_pairs = std::make_unique<std::array<qint16, characters * characters>>();
        m_pairs->fill(unknownPair);
    }
    // advances asks for a pair only after plain accepted both characters, so both offsets are in
    // range.
    qint16& pair = (*m_pairs)[size_t((left - first) * characters + (right - first))];
    if (pair == unknownPair) {
        pair = shapedPair;
        qint32 both = 0;
        if (sixtyFourths(m_metrics.horizontalAdvance(QString(QChar{left}) + QChar{right}), both)) {
            // The kerning is the pair's width minus both advances: a pair of 1200 with advances
            // 640 and 620 gives -60.
            const qint32 value =
                both - m_advances[size_t(left - first)] - m_advances[size_t(right - first)];
            // Values below the sentinels or above INT16_MAX stay shapedPair, sending that pair to
            // shaping.
            if (value > shapedPair && value <= INT16_MAX)
                pair = qint16(value);
        }
    }
    kern = pair;
    return pair != shapedPair;
}

bool ReportPlainFont::advances(QStringView text) {
    if (!m_usable || text.isEmpty())
        return false;
    m_steps.resize(size_t(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (!plain(c))
            return false;
        m_steps[size_t(i)] = m_advances[size_t(c - first)];
        qint32 kern = 0;
        if (i > 0) {
            if (!kerning(text[i - 1].unicode(), c, kern))
                return false;
            // Kerning moves the next glyph, so it is added to the left character's step.
            m_steps[size_t(i - 1)] += kern;
        }
    }
    return true;
}

bool ReportPlainFont::width(QStringView text, double& width) {
    if (!advances(text))
        return false;
    qint64 total = 0;
    for (const qint32 step : m_steps)
        total += step;
    width = double(total) / 64;
    return true;
}

bool ReportPlainFont::glyphs(QStringView text, QList<quint32>& glyphs, QList<QPointF>& positions) {
    if (!advances(text))
        return false;
    glyphs.resize(text.size());
    positions.resize(text.size());
    qint64 x = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        glyphs[i] = m_glyphs[size_t(text[i].unicode() - first)];
        // Each position is the sum of the steps before it, on the baseline.
        positions[i] = QPointF(double(x) / 64, 0);
        x += m_steps[size_t(i)];
    }
    return true;
}
