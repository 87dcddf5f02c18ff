/*
 * Paints the program's pictures at run time. Each button picture and the icon go through
 * transparentPicture, which prepares a transparent, antialiased square and hands its painter to a
 * lambda. The bar tile and the splash paint opaque pixmaps directly. drawCard is the shape they
 * share, and the three named colours keep all the pictures in one palette.
 */
#include "mainwindow/Artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {
const QColor deepBlue(24, 38, 74);
const QColor midBlue(46, 78, 140);
const QColor gold(222, 178, 72);

// The fill comes first and the 1.5-wide outline is stroked over it. The painter keeps that outline
// pen afterwards, so a caller sets its own pen before drawing lines.
void drawCard(QPainter& p, const QRectF& r, const QColor& face) {
    QPainterPath path;
    path.addRoundedRect(r, 4, 4);
    p.fillPath(path, face);
    p.setPen(QPen(deepBlue, 1.5));
    p.drawPath(path);
}
// A square picture on a transparent ground, drawn smoothly by draw.
template <typename Draw> QPixmap transparentPicture(int side, Draw draw) {
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    {
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p);
    } // the painter must be done before the picture is handed out
    return pixmap;
}
} // namespace

QPixmap Artwork::barTile() {
    // The gradient covers the tile edge to edge, so it needs no transparent fill. No antialiasing
    // is set, so the diagonal and the two points are drawn hard.
    QPixmap tile(32, 32);
    QPainter p(&tile);
    QLinearGradient gradient(0, 0, 32, 32);
    gradient.setColorAt(0, midBlue);
    gradient.setColorAt(1, deepBlue);
    p.fillRect(tile.rect(), gradient);
    // White at alpha 28 of 255 gives only a faint highlight over the gradient.
    p.setPen(QColor(255, 255, 255, 28));
    p.drawLine(0, 31, 31, 0);
    p.drawPoint(8, 8);
    p.drawPoint(24, 24);
    p.end();
    return tile;
}

QPixmap Artwork::cardListButton() {
    return transparentPicture(48, [](QPainter& p) {
        // The back card is drawn first, so the white front card, 6 left and 4 lower, covers it.
        drawCard(p, QRectF(14, 4, 26, 36), QColor(210, 220, 240));
        drawCard(p, QRectF(8, 8, 26, 36), Qt::white);
        p.setPen(QPen(midBlue, 2));
        // Draws lines at y 16, 22, 28 and 34; the next step, 40, passes 36 and ends the loop.
        for (int y = 16; y <= 36; y += 6)
            p.drawLine(12, y, 30, y);
    });
}

QPixmap Artwork::reportButton() {
    return transparentPicture(48, [](QPainter& p) {
        drawCard(p, QRectF(8, 4, 32, 40), Qt::white);
        p.setPen(Qt::NoPen);
        const int heights[] = {10, 18, 14, 24};
        // Every bar stands on y 38. Bar i starts at x 13 + 6.5·i and is 5 wide; for i = 3 it is 24
        // high, so its top is at y 14.
        for (int i = 0; i < 4; ++i)
            p.fillRect(QRectF(13 + i * 6.5, 38 - heights[i], 5, heights[i]),
                       i == 3 ? gold : midBlue);
    });
}

QIcon Artwork::programIcon() {
    return QIcon(transparentPicture(64, [](QPainter& p) {
        drawCard(p, QRectF(18, 6, 38, 52), midBlue);
        drawCard(p, QRectF(8, 6, 38, 52), deepBlue);
        p.setPen(QPen(gold, 3));
        p.setFont(QFont(QStringLiteral("Arial"), 22, QFont::Bold));
        // The letter is centred in the front card's own rectangle, drawn second so it lies on top.
        p.drawText(QRectF(8, 6, 38, 52), Qt::AlignCenter, QStringLiteral("V"));
    }));
}

QPixmap Artwork::splash(const QSize& size) {
    // The pixmap holds no defined pixels until the gradient fills its whole rectangle.
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, deepBlue);
    gradient.setColorAt(1, midBlue);
    p.fillRect(pixmap.rect(), gradient);
    // Five cards, each stepped 18 right and 6 down and a little darker. The last (i = 4) sits at
    // (92, 48) and ends at x 152, clear of the text that starts at x 170.
    for (int i = 0; i < 5; ++i)
        drawCard(p, QRectF(20 + i * 18, 24 + i * 6, 60, 84),
                 QColor(235 - i * 12, 235 - i * 8, 250));
    p.setPen(gold);
    p.setFont(QFont(QStringLiteral("Arial"), 26, QFont::Bold));
    // The text box runs from x 170 to 10 pixels short of the right edge.
    p.drawText(QRect(170, 20, size.width() - 180, 50), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("RUVIZIZ"));
    p.setPen(Qt::white);
    p.setFont(QFont(QStringLiteral("Arial"), 11));
    p.drawText(QRect(170, 70, size.width() - 180, 40), Qt::AlignLeft | Qt::AlignTop,
               tr("VELOR Inventory and Reporting System"));
    p.end();
    return pixmap;
}
