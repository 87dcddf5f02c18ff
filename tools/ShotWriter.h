#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

class QImage;
class QWidget;

// Grabs windows into the manual's pictures: one PNG per window, written as small as PNG allows
// without losing a pixel.
class ShotWriter {
public:
    struct Written {
        QString file;
        QSize size;
        qint64 bytes = 0;
    };

    explicit ShotWriter(const QString& folder);

    QString folder() const { return m_folder; }
    // Gives the window its size (an invalid size keeps the window's own), lets it lay out and
    // paint, grabs it and writes NAME.png. False, with the reason among problems(), when the
    // window shows nothing or the file cannot be written.
    bool shoot(QWidget& window, const QString& name, const QSize& size = {});
    const QList<Written>& written() const { return m_written; }
    const QStringList& problems() const { return m_problems; }

    // Runs the event loop for a while: what a window does after it is shown (timers of 0 ms,
    // pictures decoded on other threads, a preview laid out) happens before it is grabbed.
    static void settle(int milliseconds);

private:
    // An image of at most 256 colours (most windows: flat colours and grey text) as a palette
    // image, which holds exactly the same pixels in about a third of the bytes.
    static QImage smallest(const QImage& image);

    QString m_folder;
    QList<Written> m_written;
    QStringList m_problems;
};
