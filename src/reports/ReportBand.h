#pragma once

#include "reports/ReportElement.h"

#include <QList>

// A horizontal strip of the report that is repeated as the report demands (once, per page, per
// group or per row). A band grows when one of its elements grows beyond the design height.
struct ReportBand {
    int height = 0;
    QList<ReportElement> elements;

    bool isEmpty() const { return height == 0 && elements.isEmpty(); }
};
