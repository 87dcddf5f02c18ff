#pragma once

#include "reports/ReportFontStyle.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QList>
#include <QMap>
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

    explicit ReportTextMeasure(const QMap<QString, ReportFontStyle>& fonts);

    static QFont twipFont(const ReportFontStyle& style);

    const QList<QFont>& fonts() const { return m_fonts; }
    int fontIndex(const QString& name) const { return m_indexes.value(name, 0); }
    double ascent(int font) const { return m_metrics.at(size_t(font)).ascent(); }
    double lineHeight(int font) const { return m_metrics.at(size_t(font)).height(); }

    double width(int font, const QString& text);
    // The text broken into lines no wider than width (words kept whole where they fit);
    // line breaks in the text start new lines.
    std::vector<Line> wrap(int font, const QString& text, double width);
    // The longest beginning of the text that fits width.
    QString fit(int font, const QString& text, double width);

private:
    QList<QFont> m_fonts;
    QHash<QString, int> m_indexes;
    std::vector<QFontMetricsF> m_metrics;
    // Most values repeat (rarities, sets, counts): each is measured once per font.
    std::vector<QHash<QString, double>> m_widths;
    std::vector<QHash<QString, QString>> m_fits;
};
