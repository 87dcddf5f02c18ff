#include "cardeditor/PictureBox.h"

#include <QPainter>

PictureBox::PictureBox(QWidget* parent, QImage image)
    : QWidget(parent), m_image(std::move(image)) {}

void PictureBox::setImage(const QImage& image) {
    m_image = image;
    update();
}

QSize PictureBox::decodeSize() const {
    return size() * devicePixelRatioF();
}

void PictureBox::paintEvent(QPaintEvent*) {
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSizeF fitted = QSizeF(m_image.size()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
    const QRectF target((width() - fitted.width()) / 2, (height() - fitted.height()) / 2,
                        fitted.width(), fitted.height());
    painter.drawImage(target, m_image);
}
