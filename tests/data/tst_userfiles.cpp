// Files written for the user: the collection's own files are refused however they are named,
// and a failed write leaves an existing file as it was.
#include "collection/InstanceLock.h"
#include "data/AppError.h"
#include "data/CollectionFiles.h"
#include "data/Database.h"
#include "data/UserFileWriter.h"
#include "support/FileDigest.h"
#include "support/FileSizeLimit.h"
#include "support/TestProgramDir.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

namespace {
// Writes text through the writer; returns the error's description, empty on success.
QString writeThrough(const QString& target, const CollectionFiles& collection,
                     const QByteArray& text) {
    try {
        UserFileWriter writer(target, collection);
        writer.device().write(text);
        writer.commit();
    } catch (const AppError& error) {
        return error.description();
    }
    return {};
}
} // namespace

class UserFilesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theCollectionsFilesAreRefused_data() {
        QTest::addColumn<QString>("target");
        QTest::newRow("database") << "KR_VELOR.mdb";
        QTest::newRow("account file") << "KR_VELOR.mdw";
        QTest::newRow("dot in the path") << "./KR_VELOR.mdb";
        QTest::newRow("up and back") << "sub/../KR_VELOR.mdw";
        QTest::newRow("journal not there yet") << "KR_VELOR.mdb-journal";
        QTest::newRow("symbolic link") << "link.pdf";
        QTest::newRow("hard link") << "hard.pdf";
        QTest::newRow("linked folder") << "folderlink/KR_VELOR.mdb";
        QTest::newRow("link to the journal not there yet") << "dangling.pdf";
    }
    void theCollectionsFilesAreRefused() {
        QFETCH(QString, target);
        TestProgramDir dir;
        QDir(dir.path()).mkdir(QStringLiteral("sub"));
        QVERIFY(QFile::link(dir.databasePath(), dir.file(QStringLiteral("link.pdf"))));
        QVERIFY(::link(QFile::encodeName(dir.databasePath()).constData(),
                       QFile::encodeName(dir.file(QStringLiteral("hard.pdf"))).constData()) == 0);
        QVERIFY(QFile::link(dir.path(), dir.file(QStringLiteral("folderlink"))));
        QVERIFY(::symlink("KR_VELOR.mdb-journal",
                          QFile::encodeName(dir.file(QStringLiteral("dangling.pdf")))) == 0);
        const QByteArray before = fileDigest(dir.databasePath());
        const QByteArray account = fileDigest(dir.workgroupPath());

        const QString error = writeThrough(dir.file(target), CollectionFiles(dir.path()), "%PDF");
        QVERIFY2(error.contains(QStringLiteral("one of the files of your collection")),
                 qPrintable(error));
        QCOMPARE(fileDigest(dir.databasePath()), before);
        QCOMPARE(fileDigest(dir.workgroupPath()), account);
        QVERIFY(!QFileInfo::exists(dir.file(QStringLiteral("KR_VELOR.mdb-journal"))));
        Database db(dir.databasePath(), Database::Mode::ReadOnly);
        QCOMPARE(db.scalar(QStringLiteral("PRAGMA quick_check")).toString(), QStringLiteral("ok"));
    }

    // Another collection's files are refused by their names, in any letter case, whether that
    // collection exists or not, and also at the end of a chain of links that leads there.
    void filesNamedLikeACollectionsOwnAreRefused_data() {
        QTest::addColumn<QString>("target");  // in the folder "other" beside the collection
        QTest::addColumn<QString>("written"); // the file that must not appear
        QTest::newRow("database") << "other/KR_VELOR.mdb"
                                  << "other/KR_VELOR.mdb";
        QTest::newRow("account file, other case") << "other/kr_velor.MDW"
                                                  << "other/kr_velor.MDW";
        QTest::newRow("journal") << "other/KR_VELOR.mdb-journal"
                                 << "other/KR_VELOR.mdb-journal";
        QTest::newRow("write-ahead log") << "other/KR_VELOR.mdb-wal"
                                         << "other/KR_VELOR.mdb-wal";
        QTest::newRow("compaction's copy") << "other/KR_VELORa.mdb"
                                           << "other/KR_VELORa.mdb";
        QTest::newRow("dangling relative link") << "link.pdf"
                                                << "other/KR_VELOR.mdb-journal";
        QTest::newRow("chain of links") << "chain.pdf"
                                        << "other/KR_VELOR.mdb-journal";
    }
    void filesNamedLikeACollectionsOwnAreRefused() {
        QFETCH(QString, target);
        QFETCH(QString, written);
        TestProgramDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("other")));
        QVERIFY(::symlink("other/KR_VELOR.mdb-journal",
                          QFile::encodeName(dir.file(QStringLiteral("link.pdf")))) == 0);
        QVERIFY(::symlink("link.pdf", QFile::encodeName(dir.file(QStringLiteral("chain.pdf")))) ==
                0);
        const QString error = writeThrough(dir.file(target), CollectionFiles(dir.path()), "%PDF");
        QVERIFY2(error.contains(QStringLiteral("has the name of one of a collection's own files")),
                 qPrintable(error));
        QVERIFY(!QFileInfo::exists(dir.file(written)));
    }

    // A folder whose collection a running program holds takes no file; the folder of the
    // collection written for does, although its lock is held too (by the writer itself).
    void theFolderOfACollectionInUseIsRefused() {
        TestProgramDir dir;
        QTemporaryDir other;
        const QString account = other.filePath(QStringLiteral("KR_VELOR.mdw"));
        QFile(account).open(QIODevice::WriteOnly);
        const QString target = other.filePath(QStringLiteral("report.pdf"));
        const QString own = dir.file(QStringLiteral("report.pdf"));
        {
            const InstanceLock runningThere(account);
            const InstanceLock runningHere(dir.workgroupPath());
            const QString error = writeThrough(target, CollectionFiles(dir.path()), "%PDF");
            QVERIFY2(error.contains(QStringLiteral("in the folder of a collection that is in use")),
                     qPrintable(error));
            QVERIFY(!QFileInfo::exists(target));
            QCOMPARE(writeThrough(own, CollectionFiles(dir.path()), "%PDF"), QString());
        }
        QCOMPARE(writeThrough(target, CollectionFiles(dir.path()), "%PDF"), QString());
    }

    void anOrdinaryFileIsReplacedWhole() {
        TestProgramDir dir;
        const QString target = dir.file(QStringLiteral("report.pdf"));
        QVERIFY(writeThrough(target, CollectionFiles(dir.path()), "old").isEmpty());
        QVERIFY(writeThrough(target, CollectionFiles(dir.path()), "new text").isEmpty());
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("new text"));
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("report*")}, QDir::Files).size(), 1);
    }

    void targetsThatCannotTakeAFileAreErrors_data() {
        QTest::addColumn<QString>("target");
        QTest::newRow("device") << "/dev/full";
        QTest::newRow("kernel file") << "/proc/version";
        QTest::newRow("folder") << "/tmp";
        QTest::newRow("missing folder") << "/nonexistent-folder/report.pdf";
    }
    void targetsThatCannotTakeAFileAreErrors() {
        QFETCH(QString, target);
        TestProgramDir dir;
        const QString error = writeThrough(target, CollectionFiles(dir.path()), "%PDF");
        QVERIFY2(error.contains(QStringLiteral("could not be written")), qPrintable(error));
        QVERIFY(QFileInfo(QStringLiteral("/dev/full")).exists());
    }

    // A full disk, simulated by the file size limit: the old file must survive intact.
    void aWriteCutShortLeavesTheOldFileIntact() {
        TestProgramDir dir;
        const QString target = dir.file(QStringLiteral("report.pdf"));
        QVERIFY(writeThrough(target, CollectionFiles(dir.path()), "the old report").isEmpty());
        QString error;
        {
            const FileSizeLimit fullDisk(64 * 1024);
            error = writeThrough(target, CollectionFiles(dir.path()), QByteArray(256 * 1024, 'x'));
        }
        QVERIFY2(error.contains(QStringLiteral("could not be written")), qPrintable(error));
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("the old report"));
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("report*")}, QDir::Files).size(), 1);
    }
};

QTEST_GUILESS_MAIN(UserFilesTest)
#include "tst_userfiles.moc"
