#pragma once

#include "reports/ReportPage.h"

#include <QFont>
#include <QList>
#include <QString>
#include <vector>

// The laid-out report: every page with its positioned text and lines, ready to be painted on a
// PDF, a printer or the preview. Sizes in twips.
struct ReportDocument {
    QString name;
    QString caption;
    int pageWidth = 12240;
    int pageHeight = 15840;
    QList<QFont> fonts; // pixel sizes in twips
    std::vector<ReportPage> pages;

    int pageCount() const { return int(pages.size()); }
    // Every text of a page, in placing order, with tokens left as they are: for tests.
    QStringList texts(int page) const;
};
