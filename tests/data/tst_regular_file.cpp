// Files the collection names (pictures) are read only when they are regular files, without
// ever waiting: a FIFO, a device or a directory at such a path answers at once.
#include "cardeditor/PictureCache.h"
#include "data/RegularFile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// Registering the enum lets it serve as a QTest data column.
Q_DECLARE_METATYPE(RegularFile::Result)

namespace {
// makeFifo creates a FIFO named picture.jpg in the folder, readable and writable by the owner
// only, and aborts the run if mkfifo fails. Because the name is fixed, it can be called only once
// per folder.
QString makeFifo(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("picture.jpg"));
    if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
        qFatal("mkfifo failed");
    return path;
}
} // namespace

class RegularFileTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each kind names a path built in the test body. A path through a regular file, as if it were
    // a folder, counts as missing. A symbolic link is followed to what it names, so a link to a
    // FIFO is not regular.
    void onlyRegularFilesAreRead_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<RegularFile::Result>("expected");
        QTest::newRow("regular file") << "file" << RegularFile::Result::Read;
        QTest::newRow("empty file") << "empty" << RegularFile::Result::Read;
        QTest::newRow("empty path") << "" << RegularFile::Result::Missing;
        QTest::newRow("missing file") << "missing" << RegularFile::Result::Missing;
        QTest::newRow("file as a folder") << "under file" << RegularFile::Result::Missing;
        QTest::newRow("folder") << "folder" << RegularFile::Result::NotRegular;
        QTest::newRow("fifo") << "fifo" << RegularFile::Result::NotRegular;
        QTest::newRow("link to a fifo") << "link to fifo" << RegularFile::Result::NotRegular;
        QTest::newRow("device") << "device" << RegularFile::Result::NotRegular;
        QTest::newRow("too large") << "large" << RegularFile::Result::TooLarge;
    }
    void onlyRegularFilesAreRead() {
        QFETCH(QString, kind);
        QFETCH(RegularFile::Result, expected);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("file.bin"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("0123456789");
        out.close();
        // The temporary QFile creates a zero-length file and closes it as it goes out of scope.
        QFile(dir.filePath(QStringLiteral("empty"))).open(QIODevice::WriteOnly);
        QString path;
        if (kind == QLatin1String("file") || kind == QLatin1String("large"))
            path = file;
        else if (kind == QLatin1String("empty"))
            path = dir.filePath(QStringLiteral("empty"));
        else if (kind == QLatin1String("missing"))
            path = dir.filePath(QStringLiteral("nothing.jpg"));
        else if (kind == QLatin1String("under file"))
            path = file + QStringLiteral("/picture.jpg");
        else if (kind == QLatin1String("folder"))
            path = dir.path();
        else if (kind == QLatin1String("fifo"))
            path = makeFifo(dir);
        else if (kind == QLatin1String("link to fifo")) {
            path = dir.filePath(QStringLiteral("link.jpg"));
            QVERIFY(QFile::link(makeFifo(dir), path));
        } else if (kind == QLatin1String("device"))
            path = QStringLiteral("/dev/zero");
        // The buffer starts non-empty so the last check shows that read replaces it on every
        // result, leaving it empty unless the read succeeds with content.
        QByteArray data("stale");
        QElapsedTimer clock;
        clock.start();
        // The large row reuses the 10-byte file with a limit of 9 bytes, one short, so it is
        // TooLarge. Every other row allows 1024 bytes.
        const qint64 limit = kind == QLatin1String("large") ? 9 : 1024;
        QCOMPARE(RegularFile::read(path, limit, &data), expected);
        // Opening a FIFO for reading blocks until a writer appears, so the two-second bound shows
        // that read never waits.
        QVERIFY(clock.elapsed() < 2000);
        // Only the file row yields bytes. The empty file is read successfully yet leaves the
        // buffer empty.
        QCOMPARE(data, expected == RegularFile::Result::Read && kind == QLatin1String("file")
                           ? QByteArray("0123456789")
                           : QByteArray());
    }

    // A FIFO named as a card picture neither blocks its decoding nor the cache's end.
    void pictureFromFifoIsUnreadableAtOnce() {
        QTemporaryDir dir;
        const QString fifo = makeFifo(dir);
        PictureCache::Status status = PictureCache::Status::Ready;
        // decode reports a FIFO as Unreadable with a null image instead of blocking on it.
        QVERIFY(PictureCache::decode(fifo, QSize(100, 100), &status).isNull());
        QCOMPARE(status, PictureCache::Status::Unreadable);
        {
            PictureCache cache;
            cache.prefetch(fifo, QSize(100, 100));
            // Two prefetches of the same FIFO at different sizes are still pending when the cache
            // is destroyed.
            cache.prefetch(fifo, QSize(50, 50));
        } // the destructor waits for its threads: it must return
        const QString jpeg = dir.filePath(QStringLiteral("real.jpg"));
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(jpeg));
        // Decoding a real picture after the FIFO still works. The 40 by 20 image, scaled to fit 20
        // by 20, keeps its two-to-one shape at 20 by 10.
        const QImage decoded = PictureCache::decode(jpeg, QSize(20, 20), &status);
        QCOMPARE(status, PictureCache::Status::Ready);
        QCOMPARE(decoded.size(), QSize(20, 10));
    }
};

QTEST_GUILESS_MAIN(RegularFileTest)
#include "tst_regular_file.moc"
