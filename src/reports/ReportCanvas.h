#pragma once

#include <QList>
#include <QPointF>
#include <QRawFont>

class QFont;
class QString;

// What a report page is drawn on, in twips from the paper's top left corner, always in black:
// a painter (preview, printer) or the report's own PDF file. ReportPainter decides what is drawn
// where; a canvas only puts it down.
class ReportCanvas {
public:
    virtual ~ReportCanvas() = default;

    // False for an invalid raw font and for the stand-in Qt shapes a script in when no installed
    // font can shape it (Devanagari without an Indic font, say): it draws every glyph as a box
    // and has no size, family or tables behind it; asking it for its family crashes.
    static bool hasFont(const QRawFont& font) { return font.isValid() && font.pixelSize() > 0; }

    // A ruled line of the given width.
    virtual void drawLine(int x1, int y1, int x2, int y2, int width) = 0;
    // Shaped glyphs; positions are relative to origin.
    virtual void drawGlyphs(const QRawFont& font, const QList<quint32>& glyphs,
                            const QList<QPointF>& positions, QPointF origin) = 0;
    // A text to be shaped here, its baseline starting at position. Its glyphs that have no font
    // (see hasFont) come to the canvas only this way, with the font the text was asked in.
    virtual void drawText(const QFont& font, QPointF position, const QString& text) = 0;
};
