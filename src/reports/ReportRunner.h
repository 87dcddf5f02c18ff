#pragma once

class Database;
class QWidget;
struct ReportRequest;

// Runs one report for the windows: prepares it (through HoldOn), shows it in the modal
// preview, and lets its ReportTemp go when the preview closes. A failure is shown in the
// shared error box, and no report is shown from a table that could not be built.
class ReportRunner {
public:
    static void run(QWidget* parent, Database& db, const ReportRequest& request);
};
