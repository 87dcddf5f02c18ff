#pragma once

#include "data/PictureDecoder.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QThreadPool>

// Card pictures decoded off the window thread, scaled to the size they are shown at, and kept
// for a few cards so that stepping back and forth never decodes a large file twice.
class PictureCache : public QObject {
    Q_OBJECT
public:
    using Status = PictureDecoder::Status;

    explicit PictureCache(QObject* parent = nullptr);
    ~PictureCache() override;

    // Decodes `path` scaled to fit `size` (device pixels), keeping its aspect ratio. Emits
    // ready() when done (at once, from the cache, when it was decoded before).
    void request(const QString& path, const QSize& size);
    // Decodes in the background without anyone waiting (the next card while stepping).
    void prefetch(const QString& path, const QSize& size);
    // The decoded picture when it is in the cache.
    bool cached(const QString& path, const QSize& size, QImage* image) const;

    // Decodes on the calling thread.
    static QImage decode(const QString& path, const QSize& size, Status* status) {
        return PictureDecoder::decode(path, size, status);
    }

    static constexpr int capacity = 12;
    static constexpr qint64 maxFileBytes = PictureDecoder::maxFileBytes;

Q_SIGNALS:
    void ready(const QString& path, const QSize& size, const QImage& image,
               PictureCache::Status status);

private:
    static QString key(const QString& path, const QSize& size);
    void start(const QString& path, const QSize& size);
    void finished(const QString& path, const QSize& size, const QImage& image, Status status);
    void remember(const QString& key, const QImage& image, Status status);

    struct Entry {
        QImage image;
        Status status = Status::Ready;
    };
    QThreadPool m_pool;
    QHash<QString, Entry> m_entries;
    QStringList m_order; // least recently used first
    QSet<QString> m_pending;
    QSet<QString> m_wanted; // requested (not only prefetched) while pending
};
