#pragma once

#include <QDate>
#include <QString>

struct ReportDocument;

// Writes a laid-out report to a PDF file, one PDF page per report page, at 1,440 dots per inch
// so that a unit of the layout is a dot of the file.
class ReportPdfWriter {
public:
    // Throws AppError when the file cannot be written.
    static void write(const ReportDocument& document, const QString& fileName,
                      QDate date = QDate::currentDate());
};
