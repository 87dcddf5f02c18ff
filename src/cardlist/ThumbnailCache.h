#pragma once

#include "data/PictureDecoder.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <atomic>
#include <deque>
#include <optional>

// The card list's small pictures. A thumbnail is decoded on a thread of its own at the size it
// is shown (the reader scales while decoding), kept in a cache of limited bytes keyed by the file
// (its path, modification time and size), and looked for only when the list wants it: the list
// names the paths of the rows on screen and a few beyond, most wanted first, and each new list
// replaces what was still waiting, so rows scrolled away never hold up the ones shown.
class ThumbnailCache : public QObject {
    Q_OBJECT
public:
    enum class State { None, Loading, Ready, Failed };

    // What a file was when it was looked at: its thumbnail's key besides its path.
    struct Stamp {
        qint64 modified = 0; // ms since the epoch
        qint64 bytes = 0;
        bool operator==(const Stamp&) const = default;
    };
    // One file looked at and, unless it was still as `known`, decoded.
    struct Loaded {
        PictureDecoder::Status status = PictureDecoder::Status::Missing;
        std::optional<Stamp> stamp; // none for a missing file or one that is not regular
        QImage image;
        bool unchanged = false; // the file is as `known`: nothing was decoded
    };
    // Looks at one file on the calling thread.
    static Loaded load(const QString& path, const QSize& box, const std::optional<Stamp>& known);

    explicit ThumbnailCache(QObject* parent = nullptr);
    ~ThumbnailCache() override;

    // The folder of the collection: relative picture paths are resolved against it.
    void setCollectionFolder(const QString& folder);
    // The file a stored picture location names; empty for no picture.
    QString pathOf(const QString& stored) const;
    // Largest thumbnail in device pixels; a new size drops every thumbnail kept.
    void setBox(const QSize& box);
    QSize box() const { return m_box; }
    void setBudget(qint64 bytes) { m_images.setMaxCost(bytes); }

    // The thumbnail of a stored location as known now, without waiting: None for no picture,
    // Loading while not looked at yet (or dropped from the cache), Failed for a file that is
    // missing or cannot be read. A file being checked again shows its last thumbnail.
    State thumbnail(const QString& stored, QImage* image) const;
    // The stored locations to look at, most wanted first; replaces what still waits.
    void want(const QStringList& stored);
    // The files may have changed (the list was read again): each is looked at again when next
    // wanted, showing its last thumbnail meanwhile.
    void recheck();
    // Forgets every thumbnail and file (what a benchmark's cold start needs).
    void clear();

    // Files decoded so far (not those found unchanged).
    int decodeCount() const { return m_decodes.load(); }
    // Nothing is waiting or being looked at.
    bool idle() const { return m_queue.empty() && m_running.isEmpty(); }

    static constexpr qint64 defaultBudget = 32LL * 1024 * 1024;
    static constexpr int threads = 2;
    // Files and stored locations remembered before the least useful are forgotten.
    static constexpr qsizetype maxRemembered = 20000;
    // What a kept thumbnail counts for at least (its image and key besides its pixels), so that
    // the budget also bounds the number kept, below maxRemembered.
    static constexpr qsizetype minimumCost = 4096;

Q_SIGNALS:
    // A file was looked at and its thumbnail (or its failure) is new.
    void ready(const QString& path);

private:
    struct Known {
        std::optional<Stamp> stamp;
        PictureDecoder::Status status = PictureDecoder::Status::Missing;
        bool checked = false;
    };
    static QString keyOf(const QString& path, const Stamp& stamp);
    const QImage* imageOf(const QString& path, const Known& known) const;
    bool needsLook(const QString& path) const;
    void forgetUnkept();
    void startWaiting();
    void finished(const QString& path, const QSize& box, const Loaded& loaded);

    QThreadPool m_pool;
    QString m_folder;
    QSize m_box;
    mutable QHash<QString, QString> m_paths; // stored location -> file
    QHash<QString, Known> m_known;           // by file
    QCache<QString, QImage> m_images;        // by keyOf, cost in bytes
    std::deque<QString> m_queue;             // files waiting, most wanted first
    QSet<QString> m_running;
    std::atomic<int> m_decodes{0};
};
