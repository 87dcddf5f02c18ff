#pragma once

#include "reports/ReportDocument.h"

#include <QDate>
#include <QList>
#include <QPointF>
#include <memory>

class QPainter;
class ReportCanvas;
class ReportGlyphCache;
class ReportGlyphLine;
class ReportPlainFonts;

// Paints the pages of a laid-out report: texts where the layout put them, %D, %p and %P filled
// in here. The same painter draws the preview and the printer (on a QPainter whose unit is one
// twip, see beginTwips) and the PDF (on its own canvas).
class ReportPainter {
public:
    explicit ReportPainter(const ReportDocument& document, QDate date = QDate::currentDate());
    ~ReportPainter();
    ReportPainter(const ReportPainter&) = delete;
    ReportPainter& operator=(const ReportPainter&) = delete;

    // Scales a painter on a device of the given resolution so that one unit is one twip.
    static void beginTwips(QPainter& painter, double dotsPerInch);
    static QString longDate(QDate date);

    void paintPage(QPainter& painter, int page) const;
    void paintPage(ReportCanvas& canvas, int page) const;
    QString fillTokens(const QString& text, int page) const;

private:
    void drawTokens(ReportCanvas& canvas, const PageText& text, int page) const;

    const ReportDocument& m_document;
    QString m_date;
    // Painting leaves the document as it is; only the shaped texts are kept from page to page.
    mutable std::unique_ptr<ReportGlyphCache> m_glyphs;
    // The page being painted, read from the document's store; reused from page to page.
    mutable ReportPage m_page;
    // Cells of a row in one font are drawn together.
    std::unique_ptr<ReportGlyphLine> m_line;
    // Plain text is drawn from the fonts' advances and kerning; the rest is shaped.
    std::shared_ptr<ReportPlainFonts> m_plain;
    mutable QList<quint32> m_plainGlyphs;
    mutable QList<QPointF> m_plainPositions;
};
