#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QStringList>
#include <QStringView>
#include <cmath>
#include <vector>

// Greedy word wrap with cached character widths: fast enough to measure every card of a large
// collection, and used both to size the rows and to paint the cells, so a row is always as tall
// as the lines painted in it. Widths are summed without kerning, which wraps a little early
// rather than late: a row is never shorter than its text needs.
class TextWrapper {
public:
    // What happens to a word wider than the line: cut with an ellipsis (names) or broken
    // between characters (notes).
    enum class LongWords { Elide, Break };

    TextWrapper(const QFont& font, LongWords longWords);

    // Pixels kept free at the end of a line for a last glyph that reaches past its advance.
    static constexpr qreal edgeAllowance = 1.5;

    const QFont& font() const { return m_font; }
    // Distance from one line to the next, as Qt's item views lay out wrapped text: whole-pixel
    // lines, each with the font's leading above it.
    qreal lineSpacing() const { return std::ceil(m_metrics.lineSpacing()) + m_metrics.leading(); }
    // Lines the text takes at this width; 0 for an empty text.
    int lineCount(QStringView text, qreal width) const;
    // The lines as painted (long names already cut with an ellipsis, tabs drawn as blanks).
    QStringList lines(QStringView text, qreal width) const;

private:
    struct Line {
        qsizetype start;
        qsizetype end;
        bool cut; // a long word that does not fit: painted with an ellipsis
    };
    template <typename Emit> void wrap(QStringView text, qreal width, Emit&& emit) const;
    template <typename Emit>
    void wrapParagraph(QStringView text, qsizetype from, qsizetype to, qreal width,
                       Emit&& emit) const;
    qreal advance(QStringView text, qsizetype at) const;
    qreal advance(QStringView text, qsizetype from, qsizetype to) const;

    QFont m_font;
    QFontMetricsF m_metrics;
    LongWords m_longWords;
    mutable std::vector<float> m_widths;
};
