/*
 * Draws invented card pictures and links sample cards to them. draw seeds a random source and a
 * hue from the picture number. It paints a border, a light inner frame, then sky, planet and hills
 * in the top 62% of the frame, and the title in the band below; each layer covers the one before.
 * write saves pictures 0 to count − 1 as JPEG files. assign points each card's Card_Picture row at
 * one of them by the order the cards were added.
 */
#include "data/SamplePictures.h"

#include "data/AppError.h"
#include "data/Database.h"

#include <QDir>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <SQLiteCpp/Statement.h>

namespace {
void paintSky(QPainter& p, const QRectF& art, QRandomGenerator& random, int hue) {
    QLinearGradient sky(art.topLeft(), art.bottomLeft());
    sky.setColorAt(0, QColor::fromHsv(hue, 160, 70));
    sky.setColorAt(1, QColor::fromHsv((hue + 40) % 360, 120, 190));
    p.fillRect(art, sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 180));
    // A fixed number of stars and draws, all in the upper 60% of the art.
    for (int star = 0; star < 14; ++star) {
        const QPointF at(art.left() + random.bounded(art.width()),
                         art.top() + random.bounded(art.height() * 0.6));
        p.drawEllipse(at, 0.8 + random.bounded(1.2), 0.8 + random.bounded(1.2));
    }
}

void paintShapes(QPainter& p, const QRectF& art, QRandomGenerator& random, int hue) {
    // A radius of 18% to 32% of the art width; the gradient's focus is offset up and left of the
    // centre.
    const qreal radius = art.width() * (0.18 + random.bounded(0.14));
    const QPointF centre(art.left() + art.width() * (0.3 + random.bounded(0.4)),
                         art.top() + art.height() * (0.3 + random.bounded(0.2)));
    QRadialGradient planet(centre - QPointF(radius / 3, radius / 3), radius * 1.3);
    planet.setColorAt(0, QColor::fromHsv((hue + 180) % 360, 90, 250));
    planet.setColorAt(1, QColor::fromHsv((hue + 200) % 360, 200, 90));
    p.setBrush(planet);
    p.drawEllipse(centre, radius, radius);
    // A ridge of hills across the bottom of the art.
    QPainterPath hills(QPointF(art.left(), art.bottom()));
    // 3 to 5 peaks give peaks + 1 points spread from the left edge to the right edge, each 12% to
    // 34% of the art height above the bottom.
    const int peaks = 3 + random.bounded(3);
    for (int i = 0; i <= peaks; ++i)
        hills.lineTo(art.left() + art.width() * i / peaks,
                     art.bottom() - art.height() * (0.12 + random.bounded(0.22)));
    hills.lineTo(art.bottomRight());
    hills.closeSubpath();
    p.setBrush(QColor::fromHsv((hue + 90) % 360, 110, 60));
    p.drawPath(hills);
}

void paintTitle(QPainter& p, const QRectF& band, const QString& title) {
    // Text needs the font database, which only a GUI application has.
    if (title.isEmpty() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    const QRectF room = band.adjusted(6, 4, -6, -4);
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    QFont font = p.font();
    font.setBold(true);
    // The largest size at which the whole name fits, down to a size still readable.
    for (int pixels = int(room.height() / 3); pixels >= 8; --pixels) {
        font.setPixelSize(pixels);
        if (room.contains(QFontMetricsF(font).boundingRect(room, flags, title)))
            break;
    }
    p.setFont(font);
    p.setPen(QColor(30, 30, 30));
    p.drawText(room, flags, title);
}
} // namespace

QImage SamplePictures::draw(int number, const QString& title, const QSize& size) {
    // A new QImage's pixels are uninitialized; the fill of the whole rectangle below covers them.
    QImage image(size, QImage::Format_RGB32);
    // Seeded by the number, so a number always gives the same picture. The hue steps 47 degrees
    // per number: picture 3 has hue 141.
    QRandomGenerator random(quint32(number) * 7919u + 17u);
    const int hue = int((number * 47) % 360);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF whole(QPointF(0, 0), QSizeF(size));
    p.fillRect(whole, QColor::fromHsv(hue, 60, 70));
    // A border of 6% of the width, 10.8 px at the default size.
    const qreal border = size.width() * 0.06;
    const QRectF inner = whole.adjusted(border, border, -border, -border);
    p.fillRect(inner, QColor(236, 232, 222));
    const QRectF art(inner.left() + 4, inner.top() + 4, inner.width() - 8, inner.height() * 0.62);
    paintSky(p, art, random, hue);
    paintShapes(p, art, random, hue);
    paintTitle(p, QRectF(inner.left(), art.bottom(), inner.width(), inner.bottom() - art.bottom()),
               title);
    return image;
}

QString SamplePictures::fileName(int number) {
    return QStringLiteral("sample-%1.jpg").arg(number, 3, 10, QLatin1Char('0'));
}

void SamplePictures::write(const QString& folder, int count, const QStringList& titles) {
    if (!QDir().mkpath(folder))
        throw AppError::program(
            AppError::FileAccess,
            QStringLiteral("Cannot create the folder %1.").arg(QDir::toNativeSeparators(folder)));
    for (int number = 0; number < count; ++number) {
        const QString path = QDir(folder).filePath(fileName(number));
        // titles.value gives an empty title past the list's end, so such a picture has no title;
        // 85 is the JPEG quality.
        if (!draw(number, titles.value(number)).save(path, "JPG", 85))
            throw AppError::program(AppError::FileAccess,
                                    QStringLiteral("Cannot write the sample picture %1.")
                                        .arg(QDir::toNativeSeparators(path)));
    }
}

QStringList SamplePictures::firstCardNames(Database& db, int count) {
    // Ordered by rowid, the order of addition, which is the same order assign counts k in.
    return db.texts(QStringLiteral("SELECT Card_Name FROM Card_Info ORDER BY rowid LIMIT ?"),
                    {count});
}

void SamplePictures::assign(Database& db, int count) {
    // Returns at once, since k % count below would divide by zero.
    if (count <= 0)
        return;
    db.transaction([&] {
        const auto update = db.statement(
            QStringLiteral("UPDATE Card_Picture SET Picture_Location = ? WHERE Card_Name = ?"));
        int k = 0;
        for (const QString& name : db.texts(QStringLiteral("SELECT Card_Name FROM Card_Info "
                                                           "ORDER BY rowid"))) {
            // Every ninth card (k = 8, 17, …) gets "N/A". The picture index still counts skipped
            // cards: card 9 gets sample-009, not sample-008. A card without a Card_Picture row is
            // left unchanged by the UPDATE.
            const bool none = k % withoutPictureEvery == withoutPictureEvery - 1;
            update->reset();
            Database::bind(*update, 1,
                           none ? QStringLiteral("N/A")
                                : QStringLiteral("pictures/") + fileName(k % count));
            Database::bind(*update, 2, name);
            Database::run(*update);
            ++k;
        }
    });
}
