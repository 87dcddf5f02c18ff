#pragma once

class QPrinter;
struct ReportDocument;

// Puts a laid-out report on a printer (or the preview's printer): the paper set to the
// report's page, painted from the paper's corner in twips scaled to the printer's resolution.
class ReportPrinter {
public:
    static void preparePrinter(QPrinter& printer, const ReportDocument& document);
    // False when the printer could not be started.
    static bool print(QPrinter& printer, const ReportDocument& document);
};
