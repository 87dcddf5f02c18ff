#include "reports/BandLayouter.h"

#include "reports/ReportTextMeasure.h"

#include <QPointF>
#include <algorithm>
#include <cmath>

bool BandLayouter::hasTokens(const QString& text) {
    return text.contains(QLatin1String("%D")) || text.contains(QLatin1String("%p")) ||
           text.contains(QLatin1String("%P"));
}

bool BandLayouter::ticks(const QString& text) {
    bool number = false;
    const double value = text.trimmed().toDouble(&number);
    if (number)
        return value != 0;
    return text.trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// A square of ruled lines, so that every canvas draws it as it draws the other lines; the
// tick is two strokes that meet low in the box.
void BandLayouter::drawCheckBox(LaidOutBand& out, const ReportElement& element, bool ticked) {
    constexpr int edge = 15;
    constexpr int stroke = 25;
    const int size = std::min(element.width, element.height);
    if (size <= 0)
        return;
    const int x = element.left;
    const int y = element.top;
    // The top and bottom edges reach over the sides' half widths, so the corners are closed
    // however a canvas ends its lines.
    out.lines.push_back({x - edge / 2, y, x + size + edge / 2, y, edge});
    out.lines.push_back({x - edge / 2, y + size, x + size + edge / 2, y + size, edge});
    out.lines.push_back({x, y, x, y + size, edge});
    out.lines.push_back({x + size, y, x + size, y + size, edge});
    if (!ticked)
        return;
    const auto at = [&](double fx, double fy) { return QPointF(x + size * fx, y + size * fy); };
    const QPointF start = at(0.2, 0.5);
    const QPointF joint = at(0.42, 0.76);
    const QPointF end = at(0.82, 0.2);
    // Each stroke runs half its width past the joint, so the two overlap there whatever the
    // canvas does at a line's end.
    const auto past = [](QPointF from, QPointF to) {
        const QPointF step = to - from;
        return to + step * (stroke / 2.0 / std::hypot(step.x(), step.y()));
    };
    const auto line = [](QPointF a, QPointF b) {
        return PageLine{int(std::lround(a.x())), int(std::lround(a.y())), int(std::lround(b.x())),
                        int(std::lround(b.y())), stroke};
    };
    out.lines.push_back(line(start, past(start, joint)));
    out.lines.push_back(line(past(end, joint), end));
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
        if (element.kind == ReportElement::Kind::CheckBox) {
            drawCheckBox(out, element, ticks(textOf(element)));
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
