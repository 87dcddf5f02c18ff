/*
 * Reads pages out of the shared page store. A document without a store counts no pages, so
 * readPage asserts for any page number.
 */
#include "reports/ReportDocument.h"

#include "reports/ReportPageStore.h"

int ReportDocument::pageCount() const {
    return pages ? pages->pageCount() : 0;
}

void ReportDocument::readPage(int page, ReportPage& into) const {
    Q_ASSERT(page >= 0 && page < pageCount());
    pages->read(page, into);
}

ReportPage ReportDocument::page(int page) const {
    ReportPage result;
    readPage(page, result);
    return result;
}

QStringList ReportDocument::texts(int page) const {
    QStringList result;
    // The whole page is read just to collect its texts.
    for (const PageText& text : this->page(page).texts)
        result << text.text;
    return result;
}
