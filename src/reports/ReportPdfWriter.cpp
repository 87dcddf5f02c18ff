#include "reports/ReportPdfWriter.h"

#include "data/AppError.h"
#include "data/UserFileWriter.h"
#include "reports/ReportDocument.h"
#include "reports/ReportHeapScope.h"
#include "reports/ReportPainter.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace {
constexpr int twipsPerInch = 1440;

AppError cannotWrite(const QString& fileName) {
    return AppError::program(AppError::FileAccess,
                             QStringLiteral("The file %1 could not be written.")
                                 .arg(QFileInfo(fileName).absoluteFilePath()));
}
} // namespace

void ReportPdfWriter::write(const ReportDocument& document, const QString& fileName,
                            const CollectionFiles& collection, QDate date) {
    const ReportHeapScope heap;
    UserFileWriter file(fileName, collection);
    {
        QPdfWriter writer(&file.device());
        paint(document, writer, fileName, date);
    }
    file.commit();
}

void ReportPdfWriter::paint(const ReportDocument& document, QPdfWriter& writer,
                            const QString& fileName, QDate date) {
    writer.setResolution(twipsPerInch);
    writer.setTitle(document.caption);
    writer.setCreator(QStringLiteral("RUVIZIZ"));
    const QPageSize size(QSizeF(document.pageWidth / double(twipsPerInch),
                                document.pageHeight / double(twipsPerInch)),
                         QPageSize::Inch, QString(), QPageSize::ExactMatch);
    writer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&writer))
        throw cannotWrite(fileName);
    const ReportPainter pages(document, date);
    for (int page = 0; page < document.pageCount(); ++page) {
        if (page > 0)
            writer.newPage();
        pages.paintPage(painter, page);
    }
    if (!painter.end())
        throw cannotWrite(fileName);
}
