#include "data/PictureDecoder.h"

#include "data/RegularFile.h"

#include <QBuffer>
#include <QImageReader>

QImage PictureDecoder::decode(const QString& path, const QSize& box, Status* status) {
    // Only a regular file is read, never waited for: a FIFO named as a picture must not hold
    // a loading thread (nor the program's exit, which waits for those threads).
    QByteArray bytes;
    const RegularFile::Result read = RegularFile::read(path, maxFileBytes, &bytes);
    if (read != RegularFile::Result::Read) {
        *status = read == RegularFile::Result::Missing ? Status::Missing : Status::Unreadable;
        return {};
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    // The reader decodes straight at the shown size: a JPEG's scaled decoding is many times
    // faster than decoding 12 megapixels and scaling afterwards.
    if (full.isValid() && box.isValid() && !box.isEmpty()) {
        const QSize fitted = full.scaled(box, Qt::KeepAspectRatio);
        if (fitted.width() < full.width())
            reader.setScaledSize(fitted.expandedTo(QSize(1, 1)));
    }
    QImage image = reader.read();
    *status = image.isNull() ? Status::Unreadable : Status::Ready;
    return image;
}
