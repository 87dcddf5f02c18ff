#include "data/Database.h"
#include "journal/ChangeCapture.h"
#include "journal/ChangeJournal.h"
#include "journal/JournalPruning.h"
#include "support/CardFixture.h"
#include "support/TestProgramDir.h"

#include <QRandomGenerator>
#include <QTest>
#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

// Kills a process in the middle of a change, of an undo or redo, and of the pruning of the
// journal, at random moments: each is all or nothing. Every change sets all cards' copies to
// one number and is named after it, so that a half-done one shows as cards that differ, and a
// journal out of step with the cards as a label that names another number.
namespace {
constexpr int cards = 1500;

using Work = std::function<void(Database&, int)>;

void setAll(Database& db, int value, const JournalPruning::Limits& limits) {
    db.transaction([&] {
        ChangeCapture capture(db);
        db.exec(QStringLiteral("UPDATE Card_Info SET Owned_1 = ?"), {value});
        capture.finish(QStringLiteral("set %1").arg(value));
        JournalPruning::prune(db, limits);
    });
}

int valueOf(const QString& label) {
    return label.section(QLatin1Char(' '), 1).toInt();
}

// The one number every card holds; fails the test when the cards differ.
int cardsValue(Database& db) {
    const QList<QVariantList> values =
        db.rows(QStringLiteral("SELECT DISTINCT Owned_1 FROM Card_Info"));
    if (values.size() != 1)
        qFatal("the cards hold %d different numbers: a change was half done", int(values.size()));
    return values.first().first().toInt();
}
} // namespace
Q_DECLARE_METATYPE(Work)

class JournalCrashTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aKilledJournalStepIsAllOrNothing_data() {
        QTest::addColumn<int>("prepared"); // changes made before the first kill
        QTest::addColumn<int>("kept");     // the journal's count limit
        QTest::addColumn<Work>("work");    // what the killed process does, over and over
        QTest::newRow("a change") << 0 << JournalPruning::keptChanges
                                  << Work([](Database& db, int step) {
                                         setAll(db, step, JournalPruning::Limits());
                                     });
        QTest::newRow("an undo and a redo")
            << 6 << JournalPruning::keptChanges << Work([](Database& db, int) {
                   ChangeJournal journal(db);
                   while (journal.undo()) {
                   }
                   while (journal.redo()) {
                   }
               });
        JournalPruning::Limits three;
        three.changes = 3;
        QTest::newRow("the journal's pruning")
            << 3 << 3 << Work([three](Database& db, int step) { setAll(db, step, three); });
    }
    void aKilledJournalStepIsAllOrNothing() {
        QFETCH(int, prepared);
        QFETCH(int, kept);
        QFETCH(Work, work);
        TestProgramDir dir;
        {
            Database db(dir.databasePath(), Database::Mode::ReadWrite);
            QList<CardFixture::Card> fixture;
            for (int i = 0; i < cards; ++i)
                fixture << CardFixture::Card(QStringLiteral("Card %1").arg(i));
            CardFixture::clearCards(db);
            CardFixture::addAll(db, fixture);
            for (int i = 0; i < prepared; ++i)
                setAll(db, 1000 + i, JournalPruning::Limits());
        }
        QRandomGenerator random(11);
        int next = 10000;
        for (int round = 0; round < 8; ++round) {
            const pid_t child = fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                try {
                    Database db(dir.databasePath(), Database::Mode::ReadWrite);
                    for (int step = next;; ++step)
                        work(db, step);
                } catch (...) {
                    ::_exit(1);
                }
            }
            QTest::qSleep(int(random.bounded(5, 60)));
            ::kill(child, SIGKILL);
            int status = 0;
            ::waitpid(child, &status, 0);
            QVERIFY2(WIFSIGNALED(status), "the process failed before it was killed");
            next += 1000;
            checkAllOrNothing(dir.databasePath(), kept);
        }
    }

private:
    // The next open rolls the killed step back or finds it whole: the cards hold one number,
    // the journal names it, and undo and redo go from it to the previous one and back.
    static void checkAllOrNothing(const QString& path, int kept) {
        Database db(path, Database::Mode::ReadWrite);
        QCOMPARE(db.scalar(QStringLiteral("PRAGMA integrity_check")).toString(),
                 QStringLiteral("ok"));
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Card_Info")).toInt(), cards);
        QVERIFY(db.scalar(QStringLiteral("SELECT count(*) FROM Change_Log")).toInt() <= kept);
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Change_Rows WHERE Change_ID NOT "
                                          "IN (SELECT Change_ID FROM Change_Log)"))
                     .toInt(),
                 0);
        // Every change holds a row of every card it changed.
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Change_Log WHERE (SELECT "
                                          "count(*) FROM Change_Rows r WHERE r.Change_ID = "
                                          "Change_Log.Change_ID) <> ?"),
                           {cards})
                     .toInt(),
                 0);
        ChangeJournal journal(db);
        const int value = cardsValue(db);
        const std::optional<JournalEntry> newest = journal.nextUndo();
        if (!newest)
            return;
        QCOMPARE(valueOf(newest->label), value);
        journal.undo();
        if (const std::optional<JournalEntry> older = journal.nextUndo())
            QCOMPARE(cardsValue(db), valueOf(older->label));
        else
            QVERIFY(cardsValue(db) != value);
        journal.redo();
        QCOMPARE(cardsValue(db), value);
    }
};

QTEST_GUILESS_MAIN(JournalCrashTest)
#include "tst_journal_crash.moc"
