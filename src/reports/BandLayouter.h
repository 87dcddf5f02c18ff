#pragma once

#include "reports/ReportBand.h"
#include "reports/ReportPage.h"
#include "reports/ReportTextMeasure.h"

#include <functional>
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

    static bool hasTokens(const QString& text);

private:
    int placeText(LaidOutBand& out, const ReportElement& element, const QString& text);
    static int alignedX(const ReportElement& element, double width);

    ReportTextMeasure& m_measure;
    std::vector<ReportTextMeasure::Fitted> m_lines;
};
