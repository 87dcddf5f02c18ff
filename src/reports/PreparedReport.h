#pragma once

#include "reports/ReportDocument.h"
#include "reports/ReportTempScope.h"

#include <memory>

// A report ready to be shown: its pages, and the ReportTemp it was read from, which is removed
// when the prepared report goes away (after its preview closes).
struct PreparedReport {
    ReportDocument document;
    std::unique_ptr<ReportTempScope> temp;
};
