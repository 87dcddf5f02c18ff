#pragma once

#include <QList>
#include <QString>
#include <vector>

// One line of text placed on a page, in twips from the paper's top left corner. Text is wrapped
// once, when the report is laid out; painting only draws these lines where they stand. A line
// holding %D, %p or %P keeps its box and alignment, because its text is known only when painted.
struct PageText {
    QString text;
    int x = 0;            // left end of the text, or of the box for a line with tokens
    int baseline = 0;     // the text's baseline
    int boxWidth = 0;     // only for a line with tokens
    quint8 font = 0;      // index into ReportDocument::fonts
    quint8 alignment = 0; // Qt::AlignLeft/AlignRight/AlignHCenter, only for a line with tokens
    bool hasTokens = false;

    bool operator==(const PageText&) const = default;
};

// A ruled line, in twips.
struct PageLine {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    int width = 15;

    bool operator==(const PageLine&) const = default;
};

struct ReportPage {
    std::vector<PageText> texts;
    std::vector<PageLine> lines;

    bool operator==(const ReportPage&) const = default;
};
