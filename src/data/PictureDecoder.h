#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Decodes a picture file the collection names, never blocking on what is not a regular file and
// never decoding more pixels than are shown: the card editor's picture and the card list's
// thumbnails both come through here.
class PictureDecoder {
public:
    enum class Status { Ready, Missing, Unreadable };

    // Decodes `path` scaled down to fit `box` (device pixels), keeping its aspect ratio; a
    // picture smaller than the box keeps its size. An empty box decodes at full size.
    static QImage decode(const QString& path, const QSize& box, Status* status);

    // A picture file larger than this is not read (no card scan comes near it).
    static constexpr qint64 maxFileBytes = 256LL * 1024 * 1024;
};
