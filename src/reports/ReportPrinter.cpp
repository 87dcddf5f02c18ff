/*
 * Sets a printer's paper to the report's page and paints the chosen pages, each scaled from twips
 * to the printer's resolution.
 */
#include "reports/ReportPrinter.h"

#include "reports/ReportDocument.h"
#include "reports/ReportPainter.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

void ReportPrinter::preparePrinter(QPrinter& printer, const ReportDocument& document) {
    printer.setFullPage(true);
    printer.setDocName(document.caption);
    // FuzzyMatch lets the printer pick a standard paper close to the report's size.
    const QPageSize size(QSizeF(document.pageWidth / 1440.0, document.pageHeight / 1440.0),
                         QPageSize::Inch, QString(), QPageSize::FuzzyMatch);
    printer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF()));
}

bool ReportPrinter::print(QPrinter& printer, const ReportDocument& document) {
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const ReportPainter pages(document);
    int first = 0;
    int last = document.pageCount() - 1;
    // The dialog's range is 1-based, and 0 means no range was chosen. On a 3-page report a range
    // of 2 to 5 prints indexes 1 and 2.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::max(0, printer.fromPage() - 1);
        last = std::min(last, printer.toPage() - 1);
    }
    for (int page = first; page <= last; ++page) {
        if (page > first)
            printer.newPage();
        // save and restore keep the twips scaling from piling up from page to page.
        painter.save();
        ReportPainter::beginTwips(painter, printer.resolution());
        pages.paintPage(painter, page);
        painter.restore();
    }
    return painter.end();
}
