// An unfinished change beside a collection is played back only under a kept copy: the
// collection's own journal recovers it as the engine would; a journal of another file leaves
// the collection exactly as it was, the journal moved aside.
#include "collection/JournalRecovery.h"
#include "data/AppError.h"
#include "data/Database.h"
#include "data/Schema.h"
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
