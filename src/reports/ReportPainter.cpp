#include "reports/ReportPainter.h"

#include "reports/ReportGlyphCache.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>

ReportPainter::ReportPainter(const ReportDocument& document, QDate date)
    : m_document(document), m_date(longDate(date)),
      m_glyphs(std::make_unique<ReportGlyphCache>(document.fonts)) {}

ReportPainter::~ReportPainter() = default;

void ReportPainter::beginTwips(QPainter& painter, double dotsPerInch) {
    const double scale = dotsPerInch / 1440.0;
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::TextAntialiasing);
}

QString ReportPainter::longDate(QDate date) {
    return QLocale().toString(date, QLocale::LongFormat);
}

QString ReportPainter::fillTokens(const QString& text, int page) const {
    QString filled = text;
    filled.replace(QLatin1String("%D"), m_date);
    filled.replace(QLatin1String("%p"), QString::number(page + 1));
    filled.replace(QLatin1String("%P"), QString::number(m_document.pageCount()));
    return filled;
}

void ReportPainter::paintPage(QPainter& painter, int page) const {
    const ReportPage& content = m_document.pages.at(size_t(page));
    painter.setPen(QPen(Qt::black, 15));
    for (const PageLine& line : content.lines) {
        painter.setPen(QPen(Qt::black, line.width));
        painter.drawLine(line.x1, line.y1, line.x2, line.y2);
    }
    int currentFont = -1;
    for (const PageText& text : content.texts) {
        if (text.font != currentFont) {
            currentFont = text.font;
            painter.setFont(m_document.fonts.at(currentFont));
        }
        if (!text.hasTokens) {
            drawText(painter, text);
            continue;
        }
        const QString filled = fillTokens(text.text, page);
        const double width = QFontMetricsF(painter.font()).horizontalAdvance(filled);
        double x = text.x;
        if (text.alignment & Qt::AlignRight)
            x += text.boxWidth - width;
        else if (text.alignment & Qt::AlignHCenter)
            x += (text.boxWidth - width) / 2;
        painter.drawText(QPointF(x, text.baseline), filled);
    }
}

void ReportPainter::drawText(QPainter& painter, const PageText& text) const {
    const QPointF baseline(text.x, text.baseline);
    const ReportGlyphCache::Shaped& shaped = m_glyphs->find(text.font, text.text);
    if (!shaped.valid) {
        painter.drawText(baseline, text.text);
        return;
    }
    for (const QGlyphRun& run : shaped.runs)
        painter.drawGlyphRun(baseline, run);
}
