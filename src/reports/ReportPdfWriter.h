#pragma once

#include <QDate>
#include <QString>

class CollectionFiles;
class QPdfWriter;
struct ReportDocument;

// Writes a laid-out report to a PDF file, one PDF page per report page, at 1,440 dots per inch
// so that a unit of the layout is a dot of the file.
class ReportPdfWriter {
public:
    // Throws AppError when fileName is one of the collection's files or cannot be written; an
    // existing file is replaced only by a complete PDF.
    static void write(const ReportDocument& document, const QString& fileName,
                      const CollectionFiles& collection, QDate date = QDate::currentDate());

private:
    static void paint(const ReportDocument& document, QPdfWriter& writer, const QString& fileName,
                      QDate date);
};
