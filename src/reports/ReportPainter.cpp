#include "reports/ReportPainter.h"

#include "reports/ReportGlyphCache.h"
#include "reports/ReportGlyphLine.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>

ReportPainter::ReportPainter(const ReportDocument& document, QDate date)
    : m_document(document), m_date(longDate(date)),
      m_glyphs(std::make_unique<ReportGlyphCache>(document.fonts)),
      m_line(std::make_unique<ReportGlyphLine>()) {}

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
    m_document.readPage(page, m_page);
    paintLines(painter);
    // The painter's font is set only for texts drawn as they are; shaped runs carry their own.
    int painterFont = -1;
    const auto useFont = [&](int font) {
        if (font != painterFont) {
            painterFont = font;
            painter.setFont(m_document.fonts.at(font));
        }
    };
    for (const PageText& text : m_page.texts) {
        if (text.hasTokens) {
            m_line->flush(painter);
            useFont(text.font);
            drawTokens(painter, text, page);
            continue;
        }
        const ReportGlyphCache::Shaped& shaped = m_glyphs->find(text.font, text.text);
        if (shaped.valid) {
            for (const QGlyphRun& run : shaped.runs)
                m_line->add(painter, run, text.x, text.baseline);
            continue;
        }
        m_line->flush(painter);
        useFont(text.font);
        painter.drawText(QPointF(text.x, text.baseline), text.text);
    }
    m_line->flush(painter);
}

void ReportPainter::paintLines(QPainter& painter) const {
    int width = 15;
    painter.setPen(QPen(Qt::black, width));
    for (const PageLine& line : m_page.lines) {
        if (line.width != width) {
            width = line.width;
            painter.setPen(QPen(Qt::black, width));
        }
        painter.drawLine(line.x1, line.y1, line.x2, line.y2);
    }
}

void ReportPainter::drawTokens(QPainter& painter, const PageText& text, int page) const {
    const QString filled = fillTokens(text.text, page);
    const double width = QFontMetricsF(painter.font()).horizontalAdvance(filled);
    double x = text.x;
    if (text.alignment & Qt::AlignRight)
        x += text.boxWidth - width;
    else if (text.alignment & Qt::AlignHCenter)
        x += (text.boxWidth - width) / 2;
    painter.drawText(QPointF(x, text.baseline), filled);
}
