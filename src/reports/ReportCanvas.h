#pragma once

#include <QList>
#include <QPointF>

class QFont;
class QRawFont;
class QString;

// What a report page is drawn on, in twips from the paper's top left corner, always in black:
// a painter (preview, printer) or the report's own PDF file. ReportPainter decides what is drawn
// where; a canvas only puts it down.
class ReportCanvas {
public:
    virtual ~ReportCanvas() = default;

    // A ruled line of the given width.
    virtual void drawLine(int x1, int y1, int x2, int y2, int width) = 0;
    // Shaped glyphs; positions are relative to origin.
    virtual void drawGlyphs(const QRawFont& font, const QList<quint32>& glyphs,
                            const QList<QPointF>& positions, QPointF origin) = 0;
    // A text to be shaped here, its baseline starting at position.
    virtual void drawText(const QFont& font, QPointF position, const QString& text) = 0;
};
