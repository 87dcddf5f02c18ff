#pragma once

#include "reports/ReportCanvas.h"

#include <QFont>

class QPainter;

// A report canvas over a QPainter whose unit is one twip (see ReportPainter::beginTwips): the
// preview and the printer. Pen and font are set only when they change.
class ReportPainterCanvas : public ReportCanvas {
public:
    explicit ReportPainterCanvas(QPainter& painter) : m_painter(painter) {}

    void drawLine(int x1, int y1, int x2, int y2, int width) override;
    void drawGlyphs(const QRawFont& font, const QList<quint32>& glyphs,
                    const QList<QPointF>& positions, QPointF origin) override;
    void drawText(const QFont& font, QPointF position, const QString& text) override;

private:
    QPainter& m_painter;
    int m_penWidth = -1;
    QFont m_font;
    bool m_fontSet = false;
};
