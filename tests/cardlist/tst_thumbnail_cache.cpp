// The card list's thumbnails: one file looked at and decoded at the size shown, whatever lies at
// the path; the cache that keeps them by file and date, decodes each once, and loads only what
// the list wants most recently.
#include "cardlist/ThumbnailCache.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

Q_DECLARE_METATYPE(PictureDecoder::Status)
Q_DECLARE_METATYPE(ThumbnailCache::State)

namespace {
const QSize box(36, 48);

QString writeImage(const QString& path, const QSize& size, const char* format,
                   QColor colour = Qt::darkCyan) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    if (!image.save(path, format))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void setModified(const QString& path, const QDateTime& when) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) ||
        !file.setFileTime(when, QFileDevice::FileModificationTime))
        qFatal("cannot date %s", qPrintable(path));
}

// Waits until the cache has nothing waiting or being looked at.
bool settle(ThumbnailCache& cache) {
    return QTest::qWaitFor([&] { return cache.idle(); }, 5000);
}
} // namespace

class ThumbnailCacheTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void oneFileIsLookedAtAndDecoded_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<PictureDecoder::Status>("status");
        QTest::addColumn<bool>("stamped");
        QTest::addColumn<QSize>("size"); // of the thumbnail; 0 x 0 when none was decoded
        using S = PictureDecoder::Status;
        QTest::newRow("missing file") << "missing" << S::Missing << false << QSize(0, 0);
        QTest::newRow("garbage named .jpg") << "garbage" << S::Unreadable << true << QSize(0, 0);
        QTest::newRow("empty file") << "empty" << S::Unreadable << true << QSize(0, 0);
        QTest::newRow("folder") << "folder" << S::Unreadable << false << QSize(0, 0);
        QTest::newRow("fifo") << "fifo" << S::Unreadable << false << QSize(0, 0);
        // 3000 x 2000 into 36 x 48: the width decides, the proportions stay.
        QTest::newRow("large jpeg scaled down") << "large" << S::Ready << true << QSize(36, 24);
        QTest::newRow("tall png scaled down") << "tall" << S::Ready << true << QSize(24, 48);
        QTest::newRow("small picture kept as it is")
            << "small" << S::Ready << true << QSize(20, 28);
        QTest::newRow("known and unchanged: not decoded")
            << "unchanged" << S::Ready << true << QSize(0, 0);
    }
    void oneFileIsLookedAtAndDecoded() {
        QFETCH(QString, kind);
        QFETCH(PictureDecoder::Status, status);
        QFETCH(bool, stamped);
        QFETCH(QSize, size);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("card.jpg"));
        std::optional<ThumbnailCache::Stamp> known;
        if (kind == QLatin1String("garbage") || kind == QLatin1String("empty")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (kind == QLatin1String("garbage"))
                file.write(QByteArray(4096, '\x5a'));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("card.jpg")));
        } else if (kind == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == QLatin1String("large")) {
            writeImage(path, QSize(3000, 2000), "JPG");
        } else if (kind == QLatin1String("tall")) {
            path = writeImage(dir.filePath(QStringLiteral("card.png")), QSize(100, 200), "PNG");
        } else if (kind == QLatin1String("small") || kind == QLatin1String("unchanged")) {
            writeImage(path, QSize(20, 28), "JPG");
            if (kind == QLatin1String("unchanged"))
                known = ThumbnailCache::load(path, box, std::nullopt).stamp;
        }
        QElapsedTimer clock;
        clock.start();
        const ThumbnailCache::Loaded loaded = ThumbnailCache::load(path, box, known);
        QVERIFY(clock.elapsed() < 2000); // a FIFO is never waited on
        QCOMPARE(loaded.status, status);
        QCOMPARE(bool(loaded.stamp), stamped);
        QCOMPARE(loaded.unchanged, kind == QLatin1String("unchanged"));
        QCOMPARE(loaded.image.size(), size);
    }

    // A thumbnail is decoded once: asked again, or looked at again after the list was read
    // again while its file stayed as it was, it comes from the cache. A file written anew is
    // decoded again, and its old thumbnail shows until then.
    void aThumbnailIsDecodedOnceUntilItsFileChanges() {
        QTemporaryDir dir;
        const QString path =
            writeImage(dir.filePath(QStringLiteral("card.jpg")), QSize(60, 80), "JPG");
        ThumbnailCache cache;
        cache.setCollectionFolder(dir.path());
        cache.setBox(box);
        QSignalSpy ready(&cache, &ThumbnailCache::ready);
        QImage image;
        // Stored relative to the collection's folder, as the card editor stores it.
        QCOMPARE(cache.thumbnail(QStringLiteral("card.jpg"), &image),
                 ThumbnailCache::State::Loading);
        cache.want({QStringLiteral("card.jpg"), path});
        QVERIFY(settle(cache));
        QCOMPARE(ready.count(), 1);
        QCOMPARE(ready.first().first().toString(), path);
        QCOMPARE(cache.thumbnail(QStringLiteral("card.jpg"), &image), ThumbnailCache::State::Ready);
        QCOMPARE(image.size(), QSize(36, 48));

        cache.want({QStringLiteral("card.jpg")});
        QVERIFY(cache.idle()); // nothing to look at
        cache.recheck();
        cache.want({QStringLiteral("card.jpg")});
        QVERIFY(settle(cache));
        QCOMPARE(cache.decodeCount(), 1);
        QCOMPARE(ready.count(), 1);

        writeImage(path, QSize(80, 60), "JPG");
        setModified(path, QDateTime::currentDateTime().addSecs(10));
        cache.want({QStringLiteral("card.jpg")});
        QVERIFY(cache.idle()); // not looked at before the list is read again
        cache.recheck();
        QCOMPARE(cache.thumbnail(path, &image), ThumbnailCache::State::Ready);
        QCOMPARE(image.size(), QSize(36, 48));
        cache.want({path});
        QVERIFY(settle(cache));
        QCOMPARE(cache.decodeCount(), 2);
        QCOMPARE(cache.thumbnail(path, &image), ThumbnailCache::State::Ready);
        QCOMPARE(image.size(), QSize(36, 27));
    }

    void whatCannotBeShownIsToldApart_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<ThumbnailCache::State>("state");
        QTest::newRow("no picture") << "N/A" << ThumbnailCache::State::None;
        QTest::newRow("empty") << "  " << ThumbnailCache::State::None;
        QTest::newRow("missing file") << "pictures/gone.jpg" << ThumbnailCache::State::Failed;
        QTest::newRow("not a picture") << "notes.txt" << ThumbnailCache::State::Failed;
        QTest::newRow("folder") << "pictures" << ThumbnailCache::State::Failed;
        QTest::newRow("picture") << "card.png" << ThumbnailCache::State::Ready;
    }
    void whatCannotBeShownIsToldApart() {
        QFETCH(QString, stored);
        QFETCH(ThumbnailCache::State, state);
        QTemporaryDir dir;
        QDir(dir.path()).mkdir(QStringLiteral("pictures"));
        writeImage(dir.filePath(QStringLiteral("card.png")), QSize(10, 10), "PNG");
        QFile notes(dir.filePath(QStringLiteral("notes.txt")));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("not a picture");
        notes.close();
        ThumbnailCache cache;
        cache.setCollectionFolder(dir.path());
        cache.setBox(box);
        cache.want({stored});
        QVERIFY(settle(cache));
        QImage image;
        QCOMPARE(cache.thumbnail(stored, &image), state);
        QCOMPARE(image.isNull(), state != ThumbnailCache::State::Ready);
    }

    // Each list of wanted pictures replaces the one before: of a long list replaced at once,
    // only what had already started is decoded, then the new list.
    void onlyTheLatestWantedPicturesAreLoaded() {
        QTemporaryDir dir;
        QStringList scrolledAway;
        for (int i = 0; i < 40; ++i)
            scrolledAway << writeImage(dir.filePath(QStringLiteral("old%1.jpg").arg(i)),
                                       QSize(40, 56), "JPG");
        const QStringList shown{
            writeImage(dir.filePath(QStringLiteral("new1.jpg")), QSize(40, 56), "JPG"),
            writeImage(dir.filePath(QStringLiteral("new2.jpg")), QSize(40, 56), "JPG")};
        ThumbnailCache cache;
        cache.setBox(box);
        cache.want(scrolledAway);
        cache.want(shown);
        QVERIFY(settle(cache));
        QVERIFY2(cache.decodeCount() <= ThumbnailCache::threads + 2,
                 qPrintable(QString::number(cache.decodeCount())));
        QImage image;
        for (const QString& path : shown)
            QCOMPARE(cache.thumbnail(path, &image), ThumbnailCache::State::Ready);
        QCOMPARE(cache.thumbnail(scrolledAway.last(), &image), ThumbnailCache::State::Loading);
    }

    // The cache holds a number of bytes: a thumbnail pushed out is decoded again when wanted.
    void thumbnailsBeyondTheBudgetAreDecodedAgain() {
        QTemporaryDir dir;
        const QString first =
            writeImage(dir.filePath(QStringLiteral("a.jpg")), QSize(36, 48), "JPG");
        const QString second =
            writeImage(dir.filePath(QStringLiteral("b.jpg")), QSize(36, 48), "JPG");
        ThumbnailCache cache;
        cache.setBox(box);
        cache.setBudget(36 * 48 * 4); // one thumbnail
        cache.want({first});
        QVERIFY(settle(cache));
        cache.want({second});
        QVERIFY(settle(cache));
        QImage image;
        QCOMPARE(cache.thumbnail(second, &image), ThumbnailCache::State::Ready);
        QCOMPARE(cache.thumbnail(first, &image), ThumbnailCache::State::Loading);
        cache.want({first});
        QVERIFY(settle(cache));
        QCOMPARE(cache.thumbnail(first, &image), ThumbnailCache::State::Ready);
        QCOMPARE(cache.decodeCount(), 3);
    }
};

QTEST_MAIN(ThumbnailCacheTest)
#include "tst_thumbnail_cache.moc"
