// A card or set picture as the card editor shows it: the file read (only a regular file, within
// the size limit) and decoded by its content at the size of the editor's picture box.
#include "FuzzTarget.h"
#include "cardeditor/PictureCache.h"

#include <QImage>

int fuzzOne(const std::uint8_t* data, std::size_t size) {
    const QString path = Fuzz::scratchPath(QStringLiteral("card.jpg"));
    Fuzz::writeFile(path, Fuzz::bytes(data, size));
    PictureCache::Status status = PictureCache::Status::Ready;
    const QImage image = PictureCache::decode(path, QSize(225, 315), &status);
    if ((status == PictureCache::Status::Ready) == image.isNull())
        Fuzz::fail("a picture's status does not match its image");
    return 0;
}
