#include "reports/ReportRunner.h"

#include "data/AppError.h"
#include "reports/HoldOn.h"
#include "reports/ReportService.h"
#include "reports/frmReportPreview.h"
#include "shell/ErrorBox.h"
#include "shell/ModalDialog.h"

#include <QGuiApplication>

namespace {
// The wait cursor while a report is prepared, restored however the preparation ends.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};
} // namespace

void ReportRunner::run(QWidget* parent, Database& db, const ReportRequest& request,
                       const CsvSave& saveCsv) {
    try {
        PreparedReport report;
        {
            WaitCursor wait;
            report = ReportService::prepare(db, request, &HoldOn);
        }
        frmReportPreview preview(report.document, parent);
        // The rows are read from the report's table, which lives as long as the preview.
        if (saveCsv)
            preview.setCsvSaver(
                [&] { saveCsv(&preview, db, report.document.name, report.document.caption); });
        ModalDialog::exec(preview);
    } catch (const AppError& error) {
        ErrorBox::showInModule(parent, error, request.procedure());
    }
}
