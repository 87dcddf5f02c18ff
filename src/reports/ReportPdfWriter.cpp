#include "reports/ReportPdfWriter.h"

#include "data/AppError.h"
#include "reports/ReportDocument.h"
#include "reports/ReportPainter.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace {
constexpr int twipsPerInch = 1440;
constexpr int cannotWrite = 75; // the program's "Path/File access error"
} // namespace

void ReportPdfWriter::write(const ReportDocument& document, const QString& fileName, QDate date) {
    QPdfWriter writer(fileName);
    writer.setResolution(twipsPerInch);
    writer.setTitle(document.caption);
    writer.setCreator(QStringLiteral("RUVIZIZ"));
    const QPageSize size(QSizeF(document.pageWidth / double(twipsPerInch),
                                document.pageHeight / double(twipsPerInch)),
                         QPageSize::Inch, QString(), QPageSize::ExactMatch);
    writer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&writer))
        throw AppError::program(cannotWrite, QStringLiteral("The file %1 could not be written.")
                                                 .arg(QFileInfo(fileName).absoluteFilePath()));
    const ReportPainter pages(document, date);
    for (int page = 0; page < document.pageCount(); ++page) {
        if (page > 0)
            writer.newPage();
        pages.paintPage(painter, page);
    }
    if (!painter.end())
        throw AppError::program(cannotWrite, QStringLiteral("The file %1 could not be written.")
                                                 .arg(QFileInfo(fileName).absoluteFilePath()));
}
