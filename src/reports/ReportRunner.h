#pragma once

#include <QString>
#include <functional>

class Database;
class QWidget;
struct ReportRequest;

// Runs one report for the windows: prepares it (through HoldOn), shows it in the modal
// preview, and lets its ReportTemp go when the preview closes. A failure is shown in the
// shared error box, and no report is shown from a table that could not be built.
class ReportRunner {
public:
    // Writes a report's rows to a file the user chooses: (preview, database, report name,
    // caption). Given by the main window, so the reports need not know the file formats.
    using CsvSave = std::function<void(QWidget*, Database&, const QString&, const QString&)>;

    // The preview offers "Save as CSV..." when saveCsv is given.
    static void run(QWidget* parent, Database& db, const ReportRequest& request,
                    const CsvSave& saveCsv);
};
