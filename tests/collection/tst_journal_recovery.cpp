// An unfinished change beside a collection is played back only under a kept copy: the
// collection's own journal recovers it as the engine would; a journal of another file leaves
// the collection exactly as it was, the journal moved aside.
#include "collection/JournalRecovery.h"
#include "data/AppError.h"
#include "data/Database.h"
#include "data/Schema.h"
#include "journal/ChangeCapture.h"
#include "support/CrashedChange.h"
#include "support/FileDigest.h"
#include "support/TestProgramDir.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {
QStringList keptFiles(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.kept")}, QDir::Files);
}

int owned(const QString& path) {
    Database db(path, Database::Mode::ReadOnly);
    return db.scalar(QStringLiteral("SELECT sum(Owned_1) FROM Card_Info")).toInt();
}

// The journal a change leaves when the program stops in its middle: the change runs as the
// program runs every change, overflows a tiny page cache (so the engine has made its journal
// valid and begun writing the file), and the journal is copied before it is rolled back.
QByteArray unfinishedChange(const QString& path, const QString& change) {
    Database db(path, Database::Mode::ReadWrite);
    db.exec(QStringLiteral("PRAGMA cache_size=2"));
    QByteArray journal;
    try {
        db.transaction([&] {
            ChangeCapture capture(db);
            db.exec(change);
            journal = CrashedChange::read(path + QStringLiteral("-journal"));
            throw AppError::program(AppError::FileAccess, QStringLiteral("stopped"));
        });
    } catch (const AppError&) {
    }
    return journal;
}

int cards(const QString& path) {
    Database db(path, Database::Mode::ReadOnly);
    return db.scalar(QStringLiteral("SELECT count(*) FROM Card_Info")).toInt();
}
} // namespace

class JournalRecoveryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ownJournalIsPlayedBack() {
        TestProgramDir dir({true, 200});
        const QString path = dir.databasePath();
        const CrashedChange crash = CrashedChange::of(
            path, QStringLiteral("UPDATE Card_Info SET Notes = hex(randomblob(300))"));
        CrashedChange::write(path, crash.database);
        CrashedChange::write(path + QStringLiteral("-journal"), crash.journal);
        JournalRecovery::recover(path, &Schema::checkCollection);
        QCOMPARE(cards(path), 200);
        Database db(path, Database::Mode::ReadOnly);
        QCOMPARE(db.scalar(QStringLiteral("PRAGMA integrity_check")).toString(),
                 QStringLiteral("ok"));
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Card_Info WHERE length(Notes) = "
                                          "600"))
                     .toInt(),
                 0);
        QVERIFY(!QFile::exists(path + QStringLiteral("-journal")));
        QVERIFY(keptFiles(dir.path()).isEmpty());
    }

    void foreignJournalLeavesTheCollectionAsItWas() {
        TestProgramDir dir({true, 200});
        const QString path = dir.databasePath();
        CrashedChange::writeForeignJournal(path + QStringLiteral("-journal"));
        const QByteArray before = fileDigest(path);
        try {
            JournalRecovery::recover(path, &Schema::checkCollection);
            QFAIL("a foreign journal must be refused");
        } catch (const AppError& error) {
            QCOMPARE(error.number(), AppError::DamagedDatabase);
            QVERIFY2(error.description().contains(QStringLiteral("KR_VELOR.mdb-journal")),
                     qPrintable(error.description()));
            QVERIFY(error.description().contains(QStringLiteral(".kept")));
        }
        QCOMPARE(fileDigest(path), before);
        QVERIFY(!QFile::exists(path + QStringLiteral("-journal")));
        const QStringList kept = keptFiles(dir.path());
        QCOMPARE(kept.size(), 2); // the collection and the journal, beside it
        QVERIFY(kept.filter(QStringLiteral("KR_VELOR.mdb-journal.")).size() == 1);
        QCOMPARE(cards(path), 200);
    }

    // Two collections made alike share every page's layout, so only their identities tell the
    // journal of an unfinished change in one from a change of the other. B's journal beside A
    // is refused before anything is played back: A's committed edit stays, and A's own journal
    // of the same kind is still played back.
    void aJournalOfACollectionMadeAlikeIsRefused() {
        TestProgramDir a({true, 50});
        TestProgramDir b({true, 50});
        const QString editA = QStringLiteral("UPDATE Card_Info SET Owned_1 = 7");
        const QString editB =
            QStringLiteral("UPDATE Card_Info SET Owned_1 = 3, Notes = hex(randomblob(300))");
        const QByteArray journalB = unfinishedChange(b.databasePath(), editB);
        {
            Database db(a.databasePath(), Database::Mode::ReadWrite);
            db.transaction([&] { db.exec(editA); });
        }
        const QString journal = a.databasePath() + QStringLiteral("-journal");
        CrashedChange::write(journal, journalB);
        try {
            JournalRecovery::recover(a.databasePath(), &Schema::checkCollection);
            QFAIL("a journal of another collection must be refused");
        } catch (const AppError& error) {
            QVERIFY2(error.description().contains(QStringLiteral("another collection")),
                     qPrintable(error.description()));
        }
        QCOMPARE(owned(a.databasePath()), 7 * 50);
        QVERIFY(!QFile::exists(journal));
        QCOMPARE(keptFiles(a.path()).size(), 1); // the journal, moved aside

        // A's own unfinished change, made the same way, is played back as before.
        CrashedChange::write(journal, unfinishedChange(a.databasePath(), editB));
        JournalRecovery::recover(a.databasePath(), &Schema::checkCollection);
        QCOMPARE(owned(a.databasePath()), 7 * 50);
    }

    void emptyOrNoJournalChangesNothing() {
        TestProgramDir dir({true, 10});
        const QString path = dir.databasePath();
        const QByteArray before = fileDigest(path);
        JournalRecovery::recover(path, &Schema::checkCollection);
        CrashedChange::write(path + QStringLiteral("-journal"), QByteArray());
        JournalRecovery::recover(path, &Schema::checkCollection);
        QCOMPARE(fileDigest(path), before);
        QVERIFY(keptFiles(dir.path()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(JournalRecoveryTest)
#include "tst_journal_recovery.moc"
