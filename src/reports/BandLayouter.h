#pragma once

#include "reports/ReportBand.h"
#include "reports/ReportPage.h"
#include "reports/ReportTextMeasure.h"

#include <functional>
#include <unordered_map>
#include <vector>

// One band laid out: its lines of text and ruled lines relative to the band's top left corner,
// each with the vertical extent used to split a band that does not fit on a page.
struct LaidOutBand {
    struct Text {
        PageText text;
        int top = 0;
        int bottom = 0;
    };
    std::vector<Text> texts;
    std::vector<PageLine> lines;
    int height = 0;
};

// Lays out the elements of a band: wraps growing fields (the band grows with them), cuts the
// others to their width, and aligns each line in its box.
class BandLayouter {
public:
    using TextOf = std::function<QString(const ReportElement&)>;

    explicit BandLayouter(ReportTextMeasure& measure) : m_measure(measure) {}

    LaidOutBand layout(const ReportBand& band, const TextOf& textOf);
    // The same into a band whose vectors are reused (one detail band per row of a report).
    void layout(const ReportBand& band, const TextOf& textOf, LaidOutBand& out);

    static bool hasTokens(const QString& text);
    // Whether a check box with this field text is ticked: a number other than 0, or "true".
    static bool ticks(const QString& text);
    // Forgets the elements seen so far (their fonts), for a layout that may have changed.
    void reset() { m_fonts.clear(); }

private:
    int placeText(LaidOutBand& out, const ReportElement& element, const QString& text);
    static void drawCheckBox(LaidOutBand& out, const ReportElement& element, bool ticked);
    static int alignedX(const ReportElement& element, double width);

    int fontOf(const ReportElement& element);

    ReportTextMeasure& m_measure;
    std::vector<ReportTextMeasure::Fitted> m_lines;
    // The font of each element, looked up by name once and not for every row.
    std::unordered_map<const ReportElement*, int> m_fonts;
};
