/*
 * Paints the program's pictures in code with QPainter: a background tile, two button images, the
 * program icon and the splash. The button images, icon and splash draw rounded cards through
 * drawCard and share three blues and a gold.
 */
#include "shell/Artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {
const QColor deepBlue(24, 38, 74);
const QColor midBlue(46, 78, 140);
const QColor gold(222, 178, 72);

// Fills a rounded rectangle with corner radius 4, then outlines it in deep blue. A card painted
// later in the same place covers it, which gives the stacked look.
void drawCard(QPainter& p, const QRectF& r, const QColor& face) {
    QPainterPath path;
    path.addRoundedRect(r, 4, 4);
    p.fillPath(path, face);
    p.setPen(QPen(deepBlue, 1.5));
    p.drawPath(path);
}
} // namespace

QPixmap Artwork::barTile() {
    // There is no transparent fill because the gradient covers the whole tile. It runs from mid
    // blue at corner (0,0) to deep blue at (32,32), with a faint white diagonal and two dots on
    // top.
    QPixmap tile(32, 32);
    QPainter p(&tile);
    QLinearGradient gradient(0, 0, 32, 32);
    gradient.setColorAt(0, midBlue);
    gradient.setColorAt(1, deepBlue);
    p.fillRect(tile.rect(), gradient);
    p.setPen(QColor(255, 255, 255, 28));
    p.drawLine(0, 31, 31, 0);
    p.drawPoint(8, 8);
    p.drawPoint(24, 24);
    return tile;
}

QPixmap Artwork::cardListButton() {
    QPixmap pixmap(48, 48);
    // The pixmap is transparent so that only the cards show. The pale back card is drawn first and
    // the white front card overlaps it.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    drawCard(p, QRectF(14, 4, 26, 36), QColor(210, 220, 240));
    drawCard(p, QRectF(8, 8, 26, 36), Qt::white);
    p.setPen(QPen(midBlue, 2));
    // This draws four lines, at y 16, 22, 28 and 34; the next step, 40, is past 36.
    for (int y = 16; y <= 36; y += 6)
        p.drawLine(12, y, 30, y);
    return pixmap;
}

QPixmap Artwork::reportButton() {
    QPixmap pixmap(48, 48);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    drawCard(p, QRectF(8, 4, 32, 40), Qt::white);
    p.setPen(Qt::NoPen);
    // Each bar stands on y 38, so its top is 38 minus its height; the first bar spans y 28 to 38.
    // Bars start at x 13, 19.5, 26 and 32.5, and only the last one is gold.
    const int heights[] = {10, 18, 14, 24};
    for (int i = 0; i < 4; ++i)
        p.fillRect(QRectF(13 + i * 6.5, 38 - heights[i], 5, heights[i]), i == 3 ? gold : midBlue);
    return pixmap;
}

QIcon Artwork::programIcon() {
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The mid-blue back card sits 10 to the right. The deep-blue front card and its gold letter
    // share one rectangle, so the letter is centred on the front card.
    drawCard(p, QRectF(18, 6, 38, 52), midBlue);
    drawCard(p, QRectF(8, 6, 38, 52), deepBlue);
    p.setPen(QPen(gold, 3));
    p.setFont(QFont(QStringLiteral("Arial"), 22, QFont::Bold));
    p.drawText(QRectF(8, 6, 38, 52), Qt::AlignCenter, QStringLiteral("V"));
    return QIcon(pixmap);
}

QPixmap Artwork::splash(const QSize& size) {
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, deepBlue);
    gradient.setColorAt(1, midBlue);
    p.fillRect(pixmap.rect(), gradient);
    // The five cards step 18 right and 6 down each time. Their red and green fall by 12 and 8 per
    // step while blue stays 250, so i=4 gives (187,203,250).
    for (int i = 0; i < 5; ++i)
        drawCard(p, QRectF(20 + i * 18, 24 + i * 6, 60, 84),
                 QColor(235 - i * 12, 235 - i * 8, 250));
    p.setPen(gold);
    p.setFont(QFont(QStringLiteral("Arial"), 26, QFont::Bold));
    // The texts start at x 170, right of the card fan; the last card ends at 20+72+60=152. Each
    // text is 180 narrower than the pixmap, which leaves 10 at the right.
    p.drawText(QRect(170, 20, size.width() - 180, 50), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("RUVIZIZ"));
    p.setPen(Qt::white);
    p.setFont(QFont(QStringLiteral("Arial"), 11));
    p.drawText(QRect(170, 70, size.width() - 180, 40), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("VELOR Inventory and Reporting System"));
    return pixmap;
}
