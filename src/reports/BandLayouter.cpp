#include "reports/BandLayouter.h"

#include "reports/ReportTextMeasure.h"

#include <algorithm>
#include <cmath>

bool BandLayouter::hasTokens(const QString& text) {
    return text.contains(QLatin1String("%D")) || text.contains(QLatin1String("%p")) ||
           text.contains(QLatin1String("%P"));
}

LaidOutBand BandLayouter::layout(const ReportBand& band, const TextOf& textOf) {
    LaidOutBand out;
    layout(band, textOf, out);
    return out;
}

void BandLayouter::layout(const ReportBand& band, const TextOf& textOf, LaidOutBand& out) {
    out.texts.clear();
    out.lines.clear();
    out.height = band.height;
    for (const ReportElement& element : band.elements) {
        if (element.kind == ReportElement::Kind::Line) {
            out.lines.push_back({element.left, element.top, element.left + element.width,
                                 element.top + element.height});
            continue;
        }
        const int designBottom = element.top + element.height;
        const int bottom = placeText(out, element, textOf(element));
        // A grown element pushes the band's bottom down, keeping the space designed below it.
        if (bottom > designBottom)
            out.height = std::max(out.height, bottom + std::max(0, band.height - designBottom));
    }
}

int BandLayouter::fontOf(const ReportElement& element) {
    auto it = m_fonts.find(&element);
    if (it == m_fonts.end())
        it = m_fonts.emplace(&element, m_measure.fontIndex(element.font)).first;
    return it->second;
}

int BandLayouter::alignedX(const ReportElement& element, double width) {
    if (element.alignment & Qt::AlignRight)
        return element.left + int(std::lround(element.width - width));
    if (element.alignment & Qt::AlignHCenter)
        return element.left + int(std::lround((element.width - width) / 2));
    return element.left;
}

int BandLayouter::placeText(LaidOutBand& out, const ReportElement& element, const QString& text) {
    const int font = fontOf(element);
    const int ascent = int(std::lround(m_measure.ascent(font)));
    const int lineHeight = int(std::ceil(m_measure.lineHeight(font)));
    if (text.isEmpty())
        return element.top + element.height;
    if (element.kind == ReportElement::Kind::Label && hasTokens(text)) {
        PageText line{
            text,          element.left, element.top + ascent,
            element.width, quint8(font), quint8(element.alignment & Qt::AlignHorizontal_Mask),
            true};
        out.texts.push_back({line, element.top, element.top + lineHeight});
        return element.top + element.height;
    }
    // Reused from element to element: most cells are one line, and a report has millions.
    std::vector<ReportTextMeasure::Fitted>& lines = m_lines;
    lines.clear();
    const bool oneLine = !text.contains(QLatin1Char('\n'));
    if (element.grows && oneLine) {
        // Most growing cells fit their box: measured once, with no list of lines made.
        const double natural = m_measure.width(font, text);
        if (natural <= element.width) {
            lines.push_back({text, font, natural});
        } else {
            for (const auto& line : m_measure.wrap(font, text, element.width))
                lines.push_back({line.text, font, line.width});
        }
    } else if (element.grows) {
        for (const auto& line : m_measure.wrap(font, text, element.width))
            lines.push_back({line.text, font, line.width});
    } else if (oneLine) {
        // A field that does not grow shows what fits on its lines: condensed first, cut last.
        lines.push_back(m_measure.squeeze(font, text, element.width));
    } else {
        const int room = std::max(1, element.height / std::max(1, lineHeight));
        for (const auto& line : m_measure.wrap(font, text, 1e9)) {
            if (int(lines.size()) == room)
                break;
            lines.push_back(m_measure.squeeze(font, line.text, element.width));
        }
    }
    int top = element.top;
    for (const auto& line : lines) {
        // A condensed line keeps the baseline of its neighbours.
        PageText placed{line.text, alignedX(element, line.width), top + ascent, 0,
                        quint8(line.font)};
        out.texts.push_back({placed, top, top + lineHeight});
        top += lineHeight;
    }
    return element.grows ? top : element.top + element.height;
}
