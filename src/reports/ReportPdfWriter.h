#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>

class CollectionFiles;
class QIODevice;
class QPdfWriter;
struct ReportDocument;

// Writes a laid-out report to a PDF file, one PDF page per report page. The pages are drawn by
// ReportPainter on the report's own PDF canvas (text objects per line, fonts embedded as
// subsets); a report that needs a font that cannot be embedded that way is written by Qt's PDF
// writer instead, at 1,440 dots per inch so that a unit of the layout is a dot of the file.
class ReportPdfWriter {
    Q_DECLARE_TR_FUNCTIONS(ReportPdfWriter)
public:
    // Throws AppError when fileName is one of the collection's files or cannot be written; an
    // existing file is replaced only by a complete PDF.
    static void write(const ReportDocument& document, const QString& fileName,
                      const CollectionFiles& collection, QDate date = QDate::currentDate());

private:
    // False when a font could not be embedded; nothing of the file is kept then.
    static bool writeOwn(const ReportDocument& document, QIODevice& device, QDate date);
    static void paint(const ReportDocument& document, QPdfWriter& writer, const QString& fileName,
                      QDate date);
};
