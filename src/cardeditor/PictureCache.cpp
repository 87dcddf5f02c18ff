/*
 * Keeps decoded pictures in m_entries under a key made of size and path, with m_order holding the
 * keys from least to most recently used. request answers a known key at once through ready().
 * Otherwise it marks the key as wanted and starts a pool job; prefetch starts a job without
 * marking it. Jobs decode on at most two pool threads and queue finished() back to this object's
 * thread, which stores the result and emits ready() only for wanted keys. m_pending keeps a second
 * job from starting for a key already being decoded.
 */
#include "cardeditor/PictureCache.h"

PictureCache::PictureCache(QObject* parent) : QObject(parent) {
    m_pool.setMaxThreadCount(2);
}

PictureCache::~PictureCache() {
    // Workers post back to this object: none may outlive it.
    m_pool.clear();
    m_pool.waitForDone();
}

QString PictureCache::key(const QString& path, const QSize& size) {
    // Example: "/p/a.png" at 600×800 gives "600x800|/p/a.png", so each decode size of a file is an
    // entry of its own.
    return QStringLiteral("%1x%2|").arg(size.width()).arg(size.height()) + path;
}

bool PictureCache::cached(const QString& path, const QSize& size, QImage* image) const {
    const auto it = m_entries.constFind(key(path, size));
    // Only Ready entries count. An entry kept with another status is still answered by request()
    // but not by cached().
    if (it == m_entries.constEnd() || it->status != Status::Ready)
        return false;
    *image = it->image;
    return true;
}

void PictureCache::request(const QString& path, const QSize& size) {
    const QString k = key(path, size);
    const auto it = m_entries.constFind(k);
    if (it != m_entries.constEnd()) {
        // Moving the key to the end marks it as most recently used. ready() is then emitted
        // directly, before request() returns.
        m_order.removeOne(k);
        m_order.append(k);
        Q_EMIT ready(path, size, it->image, it->status);
        return;
    }
    // The key is marked as wanted before start(), so when a prefetch of it is already running, its
    // finish emits ready() for this request.
    m_wanted.insert(k);
    start(path, size);
}

void PictureCache::prefetch(const QString& path, const QSize& size) {
    // A key still pending is also skipped inside start(), so repeated prefetches start no second
    // decode.
    if (!m_entries.contains(key(path, size)))
        start(path, size);
}

void PictureCache::start(const QString& path, const QSize& size) {
    const QString k = key(path, size);
    if (m_pending.contains(k))
        return;
    m_pending.insert(k);
    // The job gets its own copies of path and size, and the decoded image travels by value in the
    // queued call back to this object's thread.
    m_pool.start([this, path, size] {
        Status status = Status::Ready;
        const QImage image = decode(path, size, &status);
        QMetaObject::invokeMethod(
            this, [this, path, size, image, status] { finished(path, size, image, status); },
            Qt::QueuedConnection);
    });
}

void PictureCache::finished(const QString& path, const QSize& size, const QImage& image,
                            Status status) {
    const QString k = key(path, size);
    m_pending.remove(k);
    if (status != Status::Missing) // a file that appears later is found at the next request
        remember(k, image, status);
    // remove() is true only for a wanted key, so a prefetched picture is stored without a signal,
    // and the wanted mark is gone once reported.
    if (m_wanted.remove(k))
        Q_EMIT ready(path, size, image, status);
}

void PictureCache::remember(const QString& k, const QImage& image, Status status) {
    m_entries.insert(k, Entry{image, status});
    m_order.removeOne(k);
    m_order.append(k);
    // Example: with a capacity of 12, storing a 13th key drops the first key in m_order, the one
    // used longest ago.
    while (m_order.size() > capacity)
        m_entries.remove(m_order.takeFirst());
}
