#pragma once

#include "reports/ReportDocument.h"

#include <QStringList>

// Every text a laid-out report puts on its pages, page by page, in the order it is placed.
inline QStringList allTexts(const ReportDocument& document) {
    QStringList texts;
    for (int page = 0; page < document.pageCount(); ++page)
        texts << document.texts(page);
    return texts;
}
