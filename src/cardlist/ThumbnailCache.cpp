#include "cardlist/ThumbnailCache.h"

#include "collection/CollectionPictures.h"

#include <QFile>
#include <sys/stat.h>

ThumbnailCache::ThumbnailCache(QObject* parent) : QObject(parent) {
    // Two threads: the machine's other core keeps painting and scrolling.
    m_pool.setMaxThreadCount(threads);
    m_images.setMaxCost(defaultBudget);
}

ThumbnailCache::~ThumbnailCache() {
    // Workers post back to this object: none may outlive it.
    m_pool.clear();
    m_pool.waitForDone();
}

ThumbnailCache::Loaded ThumbnailCache::load(const QString& path, const QSize& box,
                                            const std::optional<Stamp>& known) {
    Loaded loaded;
    // stat() never waits on a FIFO or a device: only the reading below could, and it reads
    // regular files only.
    struct stat info {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0)
        return loaded;
    if (!S_ISREG(info.st_mode)) {
        loaded.status = PictureDecoder::Status::Unreadable;
        return loaded;
    }
    loaded.stamp = Stamp{qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000,
                         qint64(info.st_size)};
    if (known && *known == *loaded.stamp) {
        loaded.status = PictureDecoder::Status::Ready;
        loaded.unchanged = true;
        return loaded;
    }
    loaded.image = PictureDecoder::decode(path, box, &loaded.status);
    if (loaded.status == PictureDecoder::Status::Missing)
        loaded.stamp.reset(); // gone between the look and the read
    // The formats the raster painter draws without converting, so a frame only copies pixels.
    if (!loaded.image.isNull())
        loaded.image = loaded.image.convertToFormat(loaded.image.hasAlphaChannel()
                                                        ? QImage::Format_ARGB32_Premultiplied
                                                        : QImage::Format_RGB32);
    return loaded;
}

void ThumbnailCache::setCollectionFolder(const QString& folder) {
    if (folder == m_folder)
        return;
    m_folder = folder;
    m_paths.clear();
}

QString ThumbnailCache::pathOf(const QString& stored) const {
    if (CollectionPictures::isNoPicture(stored))
        return {};
    auto it = m_paths.constFind(stored);
    if (it == m_paths.constEnd()) {
        // Scrolling through a million cards must not keep a million paths.
        if (m_paths.size() >= maxRemembered)
            m_paths.clear();
        it = m_paths.insert(stored, CollectionPictures(m_folder).resolve(stored.trimmed()));
    }
    return *it;
}

void ThumbnailCache::setBox(const QSize& box) {
    if (box == m_box)
        return;
    m_box = box;
    // Thumbnails of another size are of no use; a worker still decoding at the old size is
    // ignored when it returns.
    m_images.clear();
    for (Known& known : m_known)
        known.checked = false;
}

QString ThumbnailCache::keyOf(const QString& path, const Stamp& stamp) {
    return QString::number(stamp.modified) + u'|' + QString::number(stamp.bytes) + u'|' + path;
}

const QImage* ThumbnailCache::imageOf(const QString& path, const Known& known) const {
    return known.stamp ? m_images.object(keyOf(path, *known.stamp)) : nullptr;
}

ThumbnailCache::State ThumbnailCache::thumbnail(const QString& stored, QImage* image) const {
    const QString path = pathOf(stored);
    if (path.isEmpty())
        return State::None;
    const auto it = m_known.constFind(path);
    if (it == m_known.constEnd())
        return State::Loading;
    if (it->status != PictureDecoder::Status::Ready)
        return State::Failed;
    const QImage* kept = imageOf(path, *it);
    if (!kept)
        return State::Loading; // dropped from the cache: wanted again, it is decoded again
    *image = *kept;
    return State::Ready;
}

bool ThumbnailCache::needsLook(const QString& path) const {
    if (m_running.contains(path))
        return false;
    const auto it = m_known.constFind(path);
    if (it == m_known.constEnd() || !it->checked)
        return true;
    return it->status == PictureDecoder::Status::Ready && !imageOf(path, *it);
}

void ThumbnailCache::want(const QStringList& stored) {
    m_queue.clear();
    QSet<QString> queued;
    for (const QString& location : stored) {
        const QString path = pathOf(location);
        if (!path.isEmpty() && needsLook(path) && !queued.contains(path)) {
            queued.insert(path);
            m_queue.push_back(path);
        }
    }
    startWaiting();
}

void ThumbnailCache::recheck() {
    for (Known& known : m_known)
        known.checked = false;
}

void ThumbnailCache::clear() {
    m_queue.clear();
    m_images.clear();
    m_known.clear();
}

void ThumbnailCache::startWaiting() {
    // Only as many looks run as there are threads: the rest wait here, where the next want()
    // can drop them.
    while (m_running.size() < threads && !m_queue.empty()) {
        const QString path = m_queue.front();
        m_queue.pop_front();
        const auto it = m_known.constFind(path);
        // A file whose thumbnail is kept is only looked at: decoded again only when it changed.
        std::optional<Stamp> kept;
        if (it != m_known.constEnd() && imageOf(path, *it))
            kept = it->stamp;
        m_running.insert(path);
        const QSize box = m_box;
        m_pool.start([this, path, box, kept] {
            const Loaded loaded = load(path, box, kept);
            if (!loaded.unchanged && loaded.status != PictureDecoder::Status::Missing &&
                loaded.stamp)
                ++m_decodes;
            QMetaObject::invokeMethod(
                this, [this, path, box, loaded] { finished(path, box, loaded); },
                Qt::QueuedConnection);
        });
    }
}

void ThumbnailCache::forgetUnkept() {
    // What is known of files without a kept thumbnail (failed ones among them) is cheap to
    // learn again: only that goes when too much is remembered.
    for (auto it = m_known.begin(); it != m_known.end();) {
        if (!imageOf(it.key(), *it) && !m_running.contains(it.key()))
            it = m_known.erase(it);
        else
            ++it;
    }
}

void ThumbnailCache::finished(const QString& path, const QSize& box, const Loaded& loaded) {
    m_running.remove(path);
    if (m_known.size() >= maxRemembered)
        forgetUnkept();
    if (box == m_box) {
        Known& known = m_known[path];
        const bool kept = loaded.unchanged && imageOf(path, known);
        known = {loaded.stamp, loaded.status, loaded.unchanged ? kept : true};
        // Its thumbnail left the cache while the file was looked at: decoded next.
        if (loaded.unchanged && !kept)
            m_queue.push_front(path);
        if (!loaded.unchanged && loaded.status == PictureDecoder::Status::Ready && loaded.stamp)
            m_images.insert(keyOf(path, *loaded.stamp), new QImage(loaded.image),
                            qMax<qsizetype>(minimumCost, loaded.image.sizeInBytes()));
        if (!loaded.unchanged)
            Q_EMIT ready(path);
    }
    startWaiting();
}
