#pragma once

#include "reports/ReportFontStyle.h"
#include "reports/ReportPlainFonts.h"
#include "reports/ReportSeenTexts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QList>
#include <QMap>
#include <deque>
#include <memory>
#include <vector>

// Fonts sized in twips (a point is 20 twips; hinting off) and the measuring of text in them.
// Because sizes are twips on every device, a text measured here has the same width on the
// screen, a printer and a PDF, and the lines broken here are never broken again.
class ReportTextMeasure {
public:
    struct Line {
        QString text;
        double width = 0;
    };
    // A one-line text as it is drawn in a box: in which font, and its width there.
    struct Fitted {
        QString text;
        int font = 0;
        double width = 0;
    };
    // Condensing stops at this stretch (percent) and this size (twips, 6 pt).
    static constexpr int narrowestStretch = 75;
    static constexpr int smallestSize = 120;

    explicit ReportTextMeasure(const QMap<QString, ReportFontStyle>& fonts);

    static QFont twipFont(const ReportFontStyle& style);

    const QList<QFont>& fonts() const { return m_fonts; }
    int fontIndex(const QString& name) const { return m_indexes.value(name, 0); }
    double ascent(int font) const { return m_ascents.at(size_t(font)); }
    double lineHeight(int font) const { return m_heights.at(size_t(font)); }

    double width(int font, const QString& text);
    // The text broken into lines no wider than width (words kept whole where they fit);
    // line breaks in the text start new lines.
    std::vector<Line> wrap(int font, const QString& text, double width);
    // The longest beginning of the text that fits width.
    QString fit(int font, const QString& text, double width);
    // The text in its font when it fits width; else in the first condensed form of the font in
    // which it fits (stretch down to 75 %, then smaller down to 6 pt); else in the smallest
    // form, cut, with an ellipsis when at least three characters remain. Condensed forms are
    // added to fonts().
    Fitted squeeze(int font, const QString& text, double width);
    // The stretch (percent) and size (twips) of a font.
    int stretchOf(int font) const;
    int sizeOf(int font) const { return m_fonts.at(font).pixelSize(); }
    const std::shared_ptr<ReportPlainFonts>& plainFonts() const { return m_plain; }

private:
    int addFont(const QFont& font);
    // The condensed forms of a font, narrowest last; made when first needed.
    const std::vector<int>& condensedForms(int font);
    QString cutWithEllipsis(int font, const QString& text, double width);
    // The width of a text that is seldom measured twice (no cache is asked).
    double advance(int font, QStringView text);

    QList<QFont> m_fonts;
    QHash<QString, int> m_indexes;
    std::vector<QFontMetricsF> m_metrics;
    // Plain text is measured from each font's advances and kerning, with no cache and no hash.
    std::shared_ptr<ReportPlainFonts> m_plain = std::make_shared<ReportPlainFonts>();
    // Asked for every cell of every row: read from the font once.
    std::vector<double> m_ascents;
    std::vector<double> m_heights;
    // Most values repeat (rarities, sets, counts): each is measured once per font. Names that
    // stand once are measured and not kept.
    std::vector<QHash<QString, double>> m_widths;
    ReportSeenTexts m_seen;
    std::vector<QHash<QString, QString>> m_fits;
    QHash<int, std::vector<int>> m_condensed;
    // Texts squeezed into a box, per font and width of the box.
    struct SqueezedBox {
        int font = 0;
        double width = 0;
        QHash<QString, Fitted> texts;
    };
    QHash<QString, Fitted>& squeezedIn(int font, double width);
    std::deque<SqueezedBox> m_squeezed; // a deque: the boxes stay where they are as it grows
    qsizetype m_squeezedCount = 0;
};
