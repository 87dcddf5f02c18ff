/*
 * Paints the editor's two fallback pictures on transparent canvases twice their logical size. Each
 * painter scales by the same factor, so every coordinate below is in logical units.
 */
#include "cardeditor/EditorArtwork.h"

#include <QPainter>
#include <QPainterPath>

namespace {
// Drawn at twice the size so that they stay sharp on a high-density screen.
constexpr int density = 2;

QImage canvas(int width, int height) {
    // Premultiplied ARGB filled transparent, so the rounded corners stay see-through; a 367 by 506
    // card becomes 734 by 1012 pixels.
    QImage image(width * density, height * density, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}
} // namespace

QImage EditorArtwork::missingCard() {
    QImage image = canvas(367, 506);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(density, density);
    QPainterPath card;
    // Inset by 4 on the 367-wide canvas: the 6-wide pen reaches 3 outside the path, so the border
    // stays whole.
    card.addRoundedRect(QRectF(4, 4, 359, 498), 18, 18);
    p.fillPath(card, QColor(0x2b, 0x33, 0x45));
    p.setPen(QPen(QColor(0xc9, 0xa2, 0x4d), 6));
    p.drawPath(card);
    p.setPen(QPen(QColor(0x6a, 0x77, 0x92), 3, Qt::DashLine));
    p.drawRoundedRect(QRectF(40, 60, 287, 300), 10, 10);
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(34);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0xe8, 0xe2, 0xd0));
    p.drawText(QRectF(20, 380, 327, 50), Qt::AlignCenter, tr("No Picture"));
    font.setPixelSize(18);
    font.setBold(false);
    p.setFont(font);
    p.drawText(QRectF(20, 430, 327, 40), Qt::AlignCenter, tr("for this card"));
    return image;
}

QImage EditorArtwork::genericSet() {
    QImage image = canvas(366, 50);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(density, density);
    // Runs left to right across the full 366 width.
    QLinearGradient band(0, 0, 366, 0);
    band.setColorAt(0, QColor(0x1f, 0x2a, 0x44));
    band.setColorAt(1, QColor(0x4a, 0x5d, 0x86));
    p.setBrush(band);
    p.setPen(QPen(QColor(0xc9, 0xa2, 0x4d), 2));
    // The 2-wide pen reaches 1 past the rectangle, so its outer edge meets the canvas edges at 0
    // and 366.
    p.drawRoundedRect(QRectF(1, 1, 364, 48), 8, 8);
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(22);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0xe8, 0xe2, 0xd0));
    p.drawText(QRectF(0, 0, 366, 50), Qt::AlignCenter, tr("VELOR Card Set"));
    return image;
}
