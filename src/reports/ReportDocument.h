#pragma once

#include "reports/ReportPage.h"

#include <QFont>
#include <QList>
#include <QString>
#include <memory>

class ReportPageStore;
class ReportPlainFonts;

// The laid-out report: every page with its positioned text and lines, ready to be painted on a
// PDF, a printer or the preview. The pages are kept compactly (ReportPageStore) and read one at
// a time. Sizes in twips.
struct ReportDocument {
    QString name;
    QString caption;
    int pageWidth = 12240;
    int pageHeight = 15840;
    QList<QFont> fonts; // pixel sizes in twips
    std::shared_ptr<const ReportPageStore> pages;
    // What measuring learnt of the fonts' plain text, for the painting.
    std::shared_ptr<ReportPlainFonts> plainFonts;

    int pageCount() const;
    // One page; the vectors of into are reused, which saves allocations page after page.
    void readPage(int page, ReportPage& into) const;
    ReportPage page(int page) const;
    // Every text of a page, in placing order, with tokens left as they are: for tests.
    QStringList texts(int page) const;
};
