#include "reports/ReportTempScope.h"

#include "data/AppError.h"
#include "reports/ReportTemp.h"

ReportTempScope::ReportTempScope(Database& db) : m_db(db) {
    ReportTemp::drop(m_db);
}

ReportTempScope::~ReportTempScope() {
    try {
        ReportTemp::drop(m_db);
    } catch (const AppError&) {
        // Nothing to tell the user now; the next run removes the table before creating it.
    }
}
