/*
 * Writes a report as PDF, first with its own writer and then, if a page needs a font that cannot
 * be embedded, with QPdfWriter. The own writer builds the file object by object through PdfFile,
 * with fonts from ReportPdfFonts and page content from ReportPdfCanvas. The fallback paints
 * through QPainter. Both paths draw every page with the same ReportPainter into a UserFileWriter
 * that is committed only when its path has finished. The first writer's scope closes before a
 * second UserFileWriter opens the same file name.
 */
#include "reports/ReportPdfWriter.h"

#include "data/AppError.h"
#include "data/UserFileWriter.h"
#include "reports/PdfFile.h"
#include "reports/ReportDocument.h"
#include "reports/ReportPainter.h"
#include "reports/ReportPdfCanvas.h"
#include "reports/ReportPdfFonts.h"

#include <QDateTime>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace {
// A twip is 1/1440 inch, so at this resolution one layout unit is one dot, and dividing a page
// size by it gives inches.
constexpr int twipsPerInch = 1440;

// The absolute path is used so the message names the file however the relative name was resolved.
AppError cannotWrite(const QString& fileName) {
    return AppError::program(AppError::FileAccess,
                             ReportPdfWriter::tr("The file %1 could not be written.")
                                 .arg(QFileInfo(fileName).absoluteFilePath()));
}
} // namespace

void ReportPdfWriter::write(const ReportDocument& document, const QString& fileName,
                            const CollectionFiles& collection, QDate date) {
    {
        // This block ends before the fallback opens the same name again; leaving it uncommitted
        // when writeOwn returns false keeps nothing of the partial file.
        UserFileWriter file(fileName, collection);
        bool written = false;
        try {
            written = writeOwn(document, file.device(), date);
        } catch (const PdfFile::WriteFailed&) {
            // The file knows why it did not take the write (a full disk, say) and says so.
            file.commit();
            throw cannotWrite(fileName);
        }
        if (written) {
            file.commit();
            return;
        }
    }
    // Reached only when writeOwn returned false, that is when a page needed a font that could not
    // be embedded.
    UserFileWriter file(fileName, collection);
    {
        // The writer is scoped so it is destroyed before the file is committed.
        QPdfWriter writer(&file.device());
        paint(document, writer, fileName, date);
    }
    file.commit();
}

bool ReportPdfWriter::writeOwn(const ReportDocument& document, QIODevice& device, QDate date) {
    PdfFile pdf(device);
    // These four numbers are reserved first so that each page object can refer to the page tree
    // and the resources before those objects are written at the end.
    const int catalog = pdf.reserve();
    const int pages = pdf.reserve();
    const int resources = pdf.reserve();
    const int info = pdf.reserve();
    ReportPdfFonts fonts(pdf);
    ReportPdfCanvas canvas(fonts, document.pageHeight);
    const ReportPainter painter(document, date);
    // Every page shares this head; only its content reference differs.
    QByteArray pageHead = "<< /Type /Page /Parent " + QByteArray::number(pages) +
                          " 0 R /Resources " + QByteArray::number(resources) +
                          " 0 R /MediaBox [0 0 ";
    // The layout is in twips and PDF in points, with 20 twips to a point: a width of 12240 gives
    // 612.
    PdfFile::appendNumber(pageHead, document.pageWidth / 20.0);
    pageHead += ' ';
    PdfFile::appendNumber(pageHead, document.pageHeight / 20.0);
    pageHead += "] /Contents ";
    QByteArray kids;
    for (int page = 0; page < document.pageCount(); ++page) {
        canvas.beginPage();
        try {
            // A font that cannot be embedded abandons the whole file. The pages written so far are
            // not committed, because write then falls back.
            painter.paintPage(canvas, page);
        } catch (const ReportPdfCanvas::FontNotEmbeddable&) {
            return false;
        }
        // Each page takes two objects: its content stream, written first, and then the page
        // dictionary that points at it.
        const int content = pdf.reserve();
        pdf.writeStream(content, canvas.endPage());
        const int id = pdf.reserve();
        pdf.beginObject(id);
        pdf.write(pageHead + QByteArray::number(content) + " 0 R >>");
        pdf.endObject();
        // Collects the page references in page order for the page tree's Kids array.
        kids += QByteArray::number(id) + " 0 R ";
    }
    // Fonts are written only after every page is painted, so the entries cover what all pages
    // used.
    const QByteArray fontEntries = fonts.write();
    pdf.beginObject(resources);
    pdf.write("<< /Font << " + fontEntries + ">> /ProcSet [/PDF /Text] >>");
    pdf.endObject();
    pdf.beginObject(pages);
    pdf.write("<< /Type /Pages /Kids [" + kids + "] /Count " +
              QByteArray::number(document.pageCount()) + " >>");
    pdf.endObject();
    pdf.beginObject(catalog);
    pdf.write("<< /Type /Catalog /Pages " + QByteArray::number(pages) + " 0 R >>");
    pdf.endObject();
    // The creation date is taken in UTC and formatted as digits with a trailing Z, as PDF date
    // strings take it.
    pdf.beginObject(info);
    pdf.write(
        "<< /Title " + PdfFile::textString(document.caption) + " /Creator " +
        PdfFile::textString(QStringLiteral("RUVIZIZ")) + " /Producer " +
        PdfFile::textString(QStringLiteral("RUVIZIZ")) + " /CreationDate (D:" +
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() +
        "Z) >>");
    pdf.endObject();
    pdf.finish(catalog, info);
    return true;
}

void ReportPdfWriter::paint(const ReportDocument& document, QPdfWriter& writer,
                            const QString& fileName, QDate date) {
    // At this resolution painter coordinates are already twips, so ReportPainter draws without
    // scaling.
    writer.setResolution(twipsPerInch);
    writer.setTitle(document.caption);
    writer.setCreator(QStringLiteral("RUVIZIZ"));
    // ExactMatch keeps the report's own page size instead of snapping it to a standard paper.
    const QPageSize size(QSizeF(document.pageWidth / double(twipsPerInch),
                                document.pageHeight / double(twipsPerInch)),
                         QPageSize::Inch, QString(), QPageSize::ExactMatch);
    writer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    // The exception leaves write before its commit, so a failed start keeps no file.
    if (!painter.begin(&writer))
        throw cannotWrite(fileName);
    const ReportPainter pages(document, date);
    for (int page = 0; page < document.pageCount(); ++page) {
        // A page exists once painting has begun, so a new one is only started between pages.
        if (page > 0)
            writer.newPage();
        pages.paintPage(painter, page);
    }
    // end reports whether the output could be completed; on failure nothing is committed.
    if (!painter.end())
        throw cannotWrite(fileName);
}
