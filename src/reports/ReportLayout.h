#pragma once

#include "reports/ReportBand.h"
#include "reports/ReportFontStyle.h"

#include <QMap>
#include <QString>

// The description of one report: its page, its fonts, the query that feeds it and its bands.
// Layouts are data (see layouts/*.json); the engine draws whatever a layout describes.
struct ReportLayout {
    QString name;    // drInventory, drPriceDetail, ...
    QString caption; // the preview window's title
    QString query;   // the rows, in report order
    QString groupBy; // the column whose changes start a new group; empty: no groups

    int width = 0; // the report's printed width
    int pageWidth = 12240;
    int pageHeight = 15840;
    int topMargin = 720;
    int bottomMargin = 720;
    // The detail rows (with the group headers and footers) flow down the first column of the
    // page, then the next; the report and page headers and footers stay the report's width.
    int columns = 1;
    int columnWidth = 0;
    int columnGap = 0;

    QMap<QString, ReportFontStyle> fonts;

    ReportBand reportHeader;
    ReportBand pageHeader;
    ReportBand groupHeader;
    ReportBand detail;
    ReportBand groupFooter;
    ReportBand pageFooter;
    ReportBand reportFooter;

    // The report is centred on the page.
    int leftMargin() const { return std::max(0, (pageWidth - width) / 2); }
    // Where a column starts, from the report's left edge.
    int columnLeft(int column) const { return column * (columnWidth + columnGap); }

    // Sets the caption of the named label of the report header (a run-time caption). False
    // when the header has no such label.
    bool setHeaderCaption(const QString& labelName, const QString& caption);
};
