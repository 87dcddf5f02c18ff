/*
 * Builds one twip-sized font per named style, then measures, wraps, cuts and squeezes text in
 * those fonts and in condensed forms added later to the same list. A font number indexes several
 * parallel vectors (fonts, metrics, ascents, heights, width and fit caches), which addFont grows
 * together. squeeze tries condensed forms in order and falls back to cutWithEllipsis, which uses
 * fit's bisection on prefix length; the fit caches and the squeezed boxes stop taking entries at
 * 20000.
 */
#include "reports/ReportTextMeasure.h"

#include <QTextLayout>

namespace {
constexpr int twipsPerPoint = 20;
constexpr qsizetype cachedLength = 40;
// Cut and condensed texts are kept up to this many, so that a report of long unique values
// cannot make them grow without end.
constexpr qsizetype mostCutTexts = 20000;
constexpr int stretchStep = 5;
constexpr int sizeStep = 10; // half a point
// A page's text carries its font as one byte.
constexpr int maximumFonts = 256;
const QString ellipsis = QString(QChar(0x2026));
} // namespace

// QMap iterates in key order, so fonts take numbers in name order from 0; fontIndex gives 0, the
// first font, for an unknown name.
ReportTextMeasure::ReportTextMeasure(const QMap<QString, ReportFontStyle>& fonts) {
    for (auto it = fonts.begin(); it != fonts.end(); ++it)
        m_indexes.insert(it.key(), addFont(twipFont(it.value())));
}

// Every per-font vector grows here, together, so one number indexes them all; the new font's
// caches start empty.
int ReportTextMeasure::addFont(const QFont& font) {
    m_fonts.append(font);
    m_metrics.emplace_back(font);
    m_ascents.push_back(m_metrics.back().ascent());
    m_heights.push_back(m_metrics.back().height());
    m_widths.emplace_back();
    m_fits.emplace_back();
    return int(m_fonts.size()) - 1;
}

int ReportTextMeasure::stretchOf(int font) const {
    const int stretch = m_fonts.at(font).stretch();
    return stretch == QFont::AnyStretch ? 100 : stretch;
}

// For a 10 pt base (200 twips): stretches 95, 90, 85, 80 and 75 at 200, then 190 down to 120 at
// stretch 75, thirteen forms, fewer once 256 fonts exist.
const std::vector<int>& ReportTextMeasure::condensedForms(int font) {
    auto it = m_condensed.find(font);
    if (it != m_condensed.end())
        return it.value();
    std::vector<int> forms;
    const QFont base = m_fonts.at(font);
    const auto add = [&](int stretch, int size) {
        if (m_fonts.size() >= maximumFonts)
            return;
        QFont condensed = base;
        condensed.setStretch(stretch);
        condensed.setPixelSize(size);
        forms.push_back(addFont(condensed));
    };
    for (int stretch = 100 - stretchStep; stretch >= narrowestStretch; stretch -= stretchStep)
        add(stretch, base.pixelSize());
    for (int size = base.pixelSize() - sizeStep; size >= smallestSize; size -= sizeStep)
        add(narrowestStretch, size);
    return m_condensed.insert(font, std::move(forms)).value();
}

ReportTextMeasure::Fitted ReportTextMeasure::squeeze(int font, const QString& text, double width) {
    const double natural = this->width(font, text);
    if (natural <= width)
        return {text, font, natural};
    QHash<QString, Fitted>& squeezed = squeezedIn(font, width);
    auto cached = squeezed.constFind(text);
    if (cached != squeezed.constEnd())
        return cached.value();
    // When no form fits, fitted ends as the last, smallest form (the base font if no form could be
    // added), and the cut text is measured in that font.
    Fitted fitted{text, font, natural};
    const std::vector<int> forms = condensedForms(font);
    bool fits = false;
    for (int form : forms) {
        const double condensed = this->width(form, text);
        fitted = {text, form, condensed};
        if (condensed <= width) {
            fits = true;
            break;
        }
    }
    if (!fits) {
        fitted.text = cutWithEllipsis(fitted.font, text, width);
        fitted.width = this->width(fitted.font, fitted.text);
    }
    // One count covers all boxes, so at most 20000 squeezed texts are kept in total; later ones
    // are worked out again on each call.
    if (m_squeezedCount < mostCutTexts) {
        ++m_squeezedCount;
        squeezed.insert(text, fitted);
    }
    return fitted;
}

QHash<QString, ReportTextMeasure::Fitted>& ReportTextMeasure::squeezedIn(int font, double width) {
    // A report has a box or two per column: a short list, searched in order.
    for (SqueezedBox& box : m_squeezed) {
        // Widths are compared exactly, so a box must pass the same double each time to reuse its
        // texts.
        if (box.font == font && box.width == width)
            return box.texts;
    }
    m_squeezed.push_back({font, width, {}});
    return m_squeezed.back().texts;
}

QString ReportTextMeasure::cutWithEllipsis(int font, const QString& text, double width) {
    const double room = width - this->width(font, ellipsis);
    const QString cut = room > 0 ? fit(font, text, room) : QString();
    if (cut.size() >= 3)
        return cut + ellipsis;
    // Too little would be left to read beside an ellipsis: the text is cut at the edge.
    return fit(font, text, width);
}

QFont ReportTextMeasure::twipFont(const ReportFontStyle& style) {
    QFont font(style.family);
    // The pixel size carries twips: 10.5 pt becomes 210, rounded to a whole twip.
    font.setPixelSize(qRound(style.points * twipsPerPoint));
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

double ReportTextMeasure::advance(int font, QStringView text) {
    double plain = 0;
    if (m_plain->at(font, m_fonts.at(font)).width(text, plain))
        return plain;
    return m_metrics.at(size_t(font)).horizontalAdvance(text.toString());
}

double ReportTextMeasure::width(int font, const QString& text) {
    double plain = 0;
    if (m_plain->at(font, m_fonts.at(font)).width(text, plain))
        return plain;
    if (text.size() > cachedLength)
        return m_metrics.at(size_t(font)).horizontalAdvance(text);
    QHash<QString, double>& cache = m_widths.at(size_t(font));
    auto it = cache.constFind(text);
    if (it != cache.constEnd())
        return it.value();
    const double advance = m_metrics.at(size_t(font)).horizontalAdvance(text);
    // The cache takes a short text only when m_seen.seenBefore says so for this font; otherwise it
    // is measured again on the next call.
    if (m_seen.seenBefore(font, text))
        cache.insert(text, advance);
    return advance;
}

std::vector<ReportTextMeasure::Line> ReportTextMeasure::wrap(int font, const QString& text,
                                                             double width) {
    std::vector<Line> lines;
    if (!text.contains(QLatin1Char('\n'))) {
        const double natural = this->width(font, text);
        if (natural <= width)
            return {{text, natural}};
    }
    // CR LF becomes LF before splitting, so a caption such as SkillMatchQuery's yields no stray
    // CR; a lone CR stays in the text.
    const QStringList paragraphs =
        QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(QLatin1Char('\n'));
    for (const QString& paragraph : paragraphs) {
        const double natural = this->width(font, paragraph);
        if (natural <= width) {
            lines.push_back({paragraph, natural});
            continue;
        }
        QTextLayout layout(paragraph, m_fonts.at(font));
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.setCacheEnabled(false);
        layout.beginLayout();
        // Each created line takes the box width and the next starts where it ends, until the
        // paragraph is used up; a word wider than the box is broken anywhere.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(width);
        layout.endLayout();
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            // The text is trimmed, so blanks at a break are dropped from it, while the width given
            // is the layout's own for the line.
            const QString part = paragraph.mid(line.textStart(), line.textLength()).trimmed();
            lines.push_back({part, line.naturalTextWidth()});
        }
    }
    // A caption that ends with a line break has no visible last line.
    while (lines.size() > 1 && lines.back().text.isEmpty())
        lines.pop_back();
    return lines;
}

QString ReportTextMeasure::fit(int font, const QString& text, double width) {
    if (this->width(font, text) <= width)
        return text;
    // The width is part of the key because one text can be cut to several widths; 0x1f keeps the
    // number and the text apart.
    const QString key = QString::number(width) + QChar(0x1f) + text;
    QHash<QString, QString>& cache = m_fits.at(size_t(font));
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return it.value();
    // The longest beginning that fits, as a column cut at its edge shows it.
    qsizetype low = 0;
    qsizetype high = text.size();
    // The upper middle makes each step move. For 10 characters of which 6 fit: mid 5 fits, 8 does
    // not, 6 fits, 7 does not, leaving 6.
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (advance(font, QStringView(text).left(mid)) <= width)
            low = mid;
        else
            high = mid - 1;
    }
    const QString cut = text.left(low).trimmed();
    if (cache.size() < mostCutTexts)
        cache.insert(key, cut);
    return cut;
}
