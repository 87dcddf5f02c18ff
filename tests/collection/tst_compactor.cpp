#include "collection/Compactor.h"
#include "data/AppError.h"
#include "data/Database.h"
#include "support/TestProgramDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {
int cardCount(const QString& path) {
    Database db(path, Database::Mode::ReadOnly);
    return db.scalar(QStringLiteral("SELECT count(*) FROM Card_Info")).toInt();
}
} // namespace

class CompactorTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void compactionKeepsEveryRowAndShrinksTheFile() {
        TestProgramDir dir({true, 400});
        {
            Database db(dir.databasePath(), Database::Mode::ReadWrite);
            db.exec(QStringLiteral("DELETE FROM Card_Info WHERE rowid % 2 = 0"));
        }
        const int cards = cardCount(dir.databasePath());
        const qint64 before = QFileInfo(dir.databasePath()).size();
        Compactor::compact(dir.databasePath(), dir.compactTargetPath());
        QCOMPARE(cardCount(dir.databasePath()), cards);
        QVERIFY(QFileInfo(dir.databasePath()).size() < before);
        QVERIFY(!QFile::exists(dir.compactTargetPath()));
    }

    // A copy left by an interrupted compaction may look healthy yet lack tables: never reuse it.
    void aLeftOverCopyIsDiscarded() {
        TestProgramDir dir({true, 20});
        {
            Database stale(dir.compactTargetPath(), Database::Mode::Create);
            stale.exec(QStringLiteral("CREATE TABLE Card_Info (Card_Name TEXT)"));
        }
        QFile journal(dir.compactTargetPath() + QStringLiteral("-journal"));
        QVERIFY(journal.open(QIODevice::WriteOnly));
        journal.close();
        Compactor::compact(dir.databasePath(), dir.compactTargetPath());
        QCOMPARE(cardCount(dir.databasePath()), 20);
        QVERIFY(!QFile::exists(dir.compactTargetPath()));
        QVERIFY(!QFile::exists(journal.fileName()));
    }

    void aHeldDatabaseIsLeftAlone() {
        TestProgramDir dir({true, 20});
        Database other(dir.databasePath(), Database::Mode::ReadWrite);
        other.exec(QStringLiteral("BEGIN EXCLUSIVE"));
        other.exec(QStringLiteral("DELETE FROM Card_Info"));
        try {
            Compactor::compact(dir.databasePath(), dir.compactTargetPath());
            QFAIL("compaction should fail while another connection holds the file");
        } catch (const AppError& error) {
            QVERIFY(error.isBusy());
        }
        QVERIFY(!QFile::exists(dir.compactTargetPath()));
        other.exec(QStringLiteral("ROLLBACK"));
        QCOMPARE(cardCount(dir.databasePath()), 20);
    }

    void aFailedCopyLeavesTheOriginalUntouched() {
        TestProgramDir dir({true, 20});
        // A folder where the copy should go cannot be removed or written over.
        QVERIFY(QDir().mkpath(dir.compactTargetPath() + QStringLiteral("/inside")));
        QVERIFY_THROWS_EXCEPTION(AppError,
                                 Compactor::compact(dir.databasePath(), dir.compactTargetPath()));
        QCOMPARE(cardCount(dir.databasePath()), 20);
    }

    // What the user set on the file survives the rename: its permissions, and a symbolic link
    // stays a link to a compacted file in the link target's folder.
    void theFilesPermissionsAndLinkAreKept() {
        TestProgramDir dir({true, 20});
        QVERIFY(QFile::setPermissions(dir.databasePath(), QFile::ReadOwner | QFile::WriteOwner));
        Compactor::compact(dir.databasePath(), dir.compactTargetPath());
        QCOMPARE(QFileInfo(dir.databasePath()).permissions(),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);

        const QString realFolder = dir.file(QStringLiteral("real"));
        QVERIFY(QDir().mkpath(realFolder));
        const QString realFile = realFolder + QStringLiteral("/KR_VELOR.mdb");
        QVERIFY(QFile::rename(dir.databasePath(), realFile));
        QVERIFY(QFile::link(realFile, dir.databasePath()));
        Compactor::compact(dir.databasePath(), dir.compactTargetPath());
        QVERIFY(QFileInfo(dir.databasePath()).isSymLink());
        QCOMPARE(cardCount(dir.databasePath()), 20);
        QVERIFY(!QFile::exists(dir.compactTargetPath()));
        QVERIFY(!QFile::exists(realFolder + QStringLiteral("/KR_VELORa.mdb")));
    }

    // A journal beside the original belongs to the file being replaced; a zeroed one left by
    // a killed program must not outlive the compaction.
    void aStaleJournalIsRemoved() {
        TestProgramDir dir({true, 20});
        QFile journal(dir.databasePath() + QStringLiteral("-journal"));
        QVERIFY(journal.open(QIODevice::WriteOnly));
        journal.write(QByteArray(512, '\0'));
        journal.close();
        Compactor::compact(dir.databasePath(), dir.compactTargetPath());
        QVERIFY(!journal.exists());
        QCOMPARE(cardCount(dir.databasePath()), 20);
    }

    // A database someone switched to write-ahead logging is folded back before the rename,
    // so nothing that lived only in the log is lost.
    void writeAheadLogIsFoldedIn() {
        TestProgramDir dir({true, 0});
        {
            Database db(dir.databasePath(), Database::Mode::ReadWrite);
            db.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
            db.exec(QStringLiteral("PRAGMA wal_autocheckpoint=0"));
            db.exec(QStringLiteral("INSERT INTO Card_Info (Card_Name) VALUES ('In the log')"));
        }
        Compactor::compact(dir.databasePath(), dir.compactTargetPath());
        QVERIFY(!QFile::exists(dir.databasePath() + QStringLiteral("-wal")));
        QCOMPARE(cardCount(dir.databasePath()), 1);
    }
};

QTEST_GUILESS_MAIN(CompactorTest)
#include "tst_compactor.moc"
