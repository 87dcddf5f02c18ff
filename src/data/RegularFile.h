#pragma once

#include <QByteArray>
#include <QString>

// Reads a file that the collection names (a card or set picture): only a regular file, opened
// without blocking, so that a FIFO, a device or a socket at that path can never hold the thread
// that reads it, nor keep the program from exiting.
class RegularFile {
public:
    enum class Result { Read, Missing, NotRegular, TooLarge, Failed };

    // Reads at most maxBytes; a larger file is refused whole.
    static Result read(const QString& path, qint64 maxBytes, QByteArray* data);
};
