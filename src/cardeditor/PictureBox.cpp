/*
 * A widget that paints an image scaled to fit and centred. While setTakesPictures(true) is on, it
 * also accepts drops and Ctrl+V. Drag enter, drop and the paste key all go through take: on drag
 * enter it only checks the data, and on a drop or a paste it emits fileGiven or imageGiven. The
 * widget never replaces its own image from a drop or a paste; whoever handles the signals calls
 * setImage. acceptDrops is also the switch that allows pasting.
 */
#include "cardeditor/PictureBox.h"

#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>

PictureBox::PictureBox(QWidget* parent, QImage image)
    : QWidget(parent), m_image(std::move(image)) {}

void PictureBox::setImage(const QImage& image) {
    // update() schedules a repaint; paintEvent scales the new image to the current size then.
    m_image = image;
    update();
}

QSize PictureBox::decodeSize() const {
    // Example: a 300×400 box at a device pixel ratio of 2 asks for 600×800, one decoded pixel per
    // screen pixel.
    return size() * devicePixelRatioF();
}

void PictureBox::setTakesPictures(bool takes) {
    setAcceptDrops(takes);
    // Focus by click only: the keyboard's order through the editor stays as it was.
    setFocusPolicy(takes ? Qt::ClickFocus : Qt::NoFocus);
    setToolTip(takes ? tr("Drop a picture file here, or click and press Ctrl+V to "
                          "paste a picture")
                     : QString());
}

bool PictureBox::take(const QMimeData* data, bool give) {
    if (!data)
        return false;
    // Image data wins over file URLs. A null image is refused outright rather than falling back to
    // the URLs.
    if (data->hasImage()) {
        const QImage image = qvariant_cast<QImage>(data->imageData());
        if (image.isNull())
            return false;
        if (give)
            Q_EMIT imageGiven(image);
        return true;
    }
    const QList<QUrl> urls = data->urls();
    // Only the first URL counts, and only when it names a local file. The file's contents are not
    // looked at here.
    if (urls.isEmpty() || !urls.first().isLocalFile())
        return false;
    if (give)
        Q_EMIT fileGiven(urls.first().toLocalFile());
    return true;
}

void PictureBox::dragEnterEvent(QDragEnterEvent* event) {
    // Unless the proposed action is accepted, the drag is refused and no drop event follows.
    if (take(event->mimeData(), false))
        event->acceptProposedAction();
}

void PictureBox::dropEvent(QDropEvent* event) {
    if (take(event->mimeData(), true))
        event->acceptProposedAction();
}

QList<std::pair<QString, QKeySequence>> PictureBox::handledKeys() {
    return {{tr("Paste a picture (in the picture box)"), QKeySequence(QKeySequence::Paste)}};
}

void PictureBox::keyPressEvent(QKeyEvent* event) {
    // Pasting works only while drops are accepted. A clipboard that holds neither an image nor a
    // local file falls through to QWidget's default key handling.
    if (acceptDrops() && event->matches(QKeySequence::Paste) &&
        take(QGuiApplication::clipboard()->mimeData(), true))
        return;
    QWidget::keyPressEvent(event);
}

void PictureBox::paintEvent(QPaintEvent*) {
    // A null image paints nothing, leaving the box's background.
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Example: a 200×100 image in a 300×300 box fits to 300×150 and is drawn at (0, 75), centred.
    const QSizeF fitted = QSizeF(m_image.size()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
    const QRectF target((width() - fitted.width()) / 2, (height() - fitted.height()) / 2,
                        fitted.width(), fitted.height());
    painter.drawImage(target, m_image);
}
