#pragma once

#include "reports/ReportDocument.h"

#include <QRect>
#include <QStringList>
#include <algorithm>

// Every text a laid-out report puts on its pages, page by page, in the order it is placed.
inline QStringList allTexts(const ReportDocument& document) {
    QStringList texts;
    for (int page = 0; page < document.pageCount(); ++page)
        texts << document.texts(page);
    return texts;
}

// The check box drawn before a text on its row: the square of ruled lines whose right side is
// the nearest upright line left of the text and level with it, in twips; an empty rectangle when
// there is none.
inline QRect checkBoxBefore(const ReportPage& page, const PageText& text) {
    const int level = text.baseline - 60;
    int right = -1;
    int left = -1;
    int top = 0;
    int bottom = 0;
    for (const PageLine& line : page.lines) {
        const int high = std::min(line.y1, line.y2);
        const int low = std::max(line.y1, line.y2);
        if (line.x1 != line.x2 || line.x1 >= text.x || high > level || low < level)
            continue;
        if (line.x1 > right) {
            left = right;
            right = line.x1;
            top = high;
            bottom = low;
        } else if (line.x1 > left) {
            left = line.x1;
        }
    }
    if (left < 0 || right - left != bottom - top)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The slanting strokes drawn inside an area of a page: a tick is two, and nothing else a report
// draws slants.
inline int slantingStrokesIn(const ReportPage& page, const QRect& area) {
    return int(std::count_if(page.lines.begin(), page.lines.end(), [&](const PageLine& line) {
        return line.x1 != line.x2 && line.y1 != line.y2 && area.contains(line.x1, line.y1) &&
               area.contains(line.x2, line.y2);
    }));
}
