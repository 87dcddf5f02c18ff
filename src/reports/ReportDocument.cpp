#include "reports/ReportDocument.h"

QStringList ReportDocument::texts(int page) const {
    QStringList result;
    for (const PageText& text : pages.at(size_t(page)).texts)
        result << text.text;
    return result;
}
