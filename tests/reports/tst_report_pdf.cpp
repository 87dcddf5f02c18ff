// Reports end to end: PDF files written by ruviziz-tool and by the engine, read back with
// pdftotext. Whitespace is collapsed before matching, since column offsets move from page to page.
#include "ReportCard.h"
#include "collection/InstanceLock.h"
#include "data/CollectionFiles.h"
#include "data/Currency.h"
#include "reports/ReportPdfWriter.h"
#include "reports/ReportService.h"
#include "support/PdfText.h"
#include "support/ReportTestMain.h"
#include "support/TestProgramDir.h"
#include "support/ToolProcess.h"

#include <QFile>
#include <QTest>
#include <memory>

namespace {
// The text of a written report with its whitespace collapsed.
QString reportText(const QString& pdf) {
    // simplified() trims both ends and turns every run of spaces, tabs and newlines into one
    // space, so a row reads as its cells joined by single spaces however wide its columns were
    // drawn.
    return pdfText(pdf, PdfTextOrder::Layout).simplified();
}
} // namespace

// Holds the collection as the running program does.
class RunningProgramStandIn {
public:
    // The InstanceLock member is built from the path passed in and lives exactly as long as this
    // object, so a test holds it by keeping a local of this type in scope.
    explicit RunningProgramStandIn(const QString& accountFile) : m_lock(accountFile) {}

private:
    InstanceLock m_lock;
};

class ReportPdfTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // initTestCase runs once before any test, so skipping here skips every test of the class, even
    // those that never read a PDF.
    void initTestCase() {
        if (!pdfTextAvailable())
            QSKIP("pdftotext (poppler-utils) is not installed");
    }
    // init runs before each test function and before each data row, so every run starts from a new
    // directory holding the same 123 cards: three named ones and 120 events.
    void init() {
        m_dir = std::make_unique<TestProgramDir>();
        Database db(m_dir->databasePath(), Database::Mode::ReadWrite);
        QList<ReportCard> cards;
        ReportCard big{QStringLiteral("Golden Relic"), QStringLiteral("Artifact")};
        // Golden Relic owns one copy at 1000.25, which the price report shows as "1 $1,000.25".
        big.slots[0] = slot(QStringLiteral("O'Dell's Cache"), 1, 1000.25);
        cards << big;
        ReportCard pair{QStringLiteral("Twin Lanterns"), QStringLiteral("Artifact")};
        // Twin Lanterns is in the second slot, so the totals also depend on slots after the first;
        // 2 × 117.125 = 234.25, and with Golden Relic the Artifact total is 1,234.50.
        pair.slots[1] = slot(QStringLiteral("O'Dell's Cache"), 2, 117.125);
        cards << pair;
        ReportCard ship{QStringLiteral("Quiet Harbor"), QStringLiteral("Ship"),
                        QStringLiteral("Aurelian")};
        // Three copies at 2.0 give the Ship total of 6.00; the needed report also relies on this
        // count of 3.
        ship.slots[0] = slot(QStringLiteral("Iron Tide"), 3, 2.0);
        cards << ship;
        for (int i = 0; i < 120; ++i) {
            // The number is padded to three digits with zeros, so 7 becomes "Event 007"; 120
            // events at 1 × 0.1 give the Event total of 12.00.
            ReportCard event{QStringLiteral("Event %1").arg(i, 3, 10, QLatin1Char('0'))};
            event.slots[0] = slot(QStringLiteral("First Light"), 1, 0.1);
            cards << event;
        }
        insertAll(db, cards);
    }
    // Releases the directory object so the next init builds another.
    void cleanup() { m_dir.reset(); }

    void priceReportTotalsInThePdf() {
        const QString pdf = m_dir->file(QStringLiteral("price.pdf"));
        // A non-zero exit prints the tool's output in the failure message.
        const ToolRun run = runTool({"report", "price", "--pdf", pdf, m_dir->path()});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output()));
        const QString text = reportText(pdf);
        QVERIFY(text.startsWith(QStringLiteral("VELOR Price Detail Report Report Date: ")));
        QVERIFY(text.contains(QStringLiteral("Golden Relic Common N/A 1 $1,000.25")));
        QVERIFY(text.contains(QStringLiteral("Twin Lanterns Common N/A 2 $234.25")));
        QVERIFY(text.contains(QStringLiteral("Artifact Total Value: $1,234.50")));
        QVERIFY(text.contains(QStringLiteral("Event Total Value: $12.00")));
        QVERIFY(text.contains(QStringLiteral("Ship Total Value: $6.00")));
        // 1,234.50 + 12.00 + 6.00 = 1,252.50, the sum over all three types.
        QVERIFY(text.contains(
            QStringLiteral("Total of all cards owned shown in this report: $1,252.50")));
        // 123 rows fill three pages, and the footer's page tokens are filled with real numbers; no
        // "%p" may remain.
        QVERIFY(text.contains(QStringLiteral("RUVIZIZ - Tessaly Entertainment Page 1 of 3")));
        QVERIFY(text.contains(QStringLiteral("Page 3 of 3")));
        QVERIFY(!text.contains(QStringLiteral("%p")));
        // The scratch table must appear neither in the printed text nor in the collection once the
        // tool has exited.
        QVERIFY(!text.contains(QStringLiteral("ReportTemp")));
        Database db(m_dir->databasePath(), Database::Mode::ReadOnly);
        QVERIFY(!db.tableExists(QStringLiteral("ReportTemp")));
    }

    // The tool prints money in the collection's own currency, in every money field and sum.
    void priceReportInTheCollectionsCurrency() {
        {
            Database db(m_dir->databasePath(), Database::Mode::ReadWrite);
            // The inner block closes the read-write connection before the tool opens the
            // collection; the expected text places the stored symbol after the amount, separated
            // by a space.
            Currency::store(db, Currency(QStringLiteral("\u20ac"), true, true));
        }
        const QString pdf = m_dir->file(QStringLiteral("price.pdf"));
        const ToolRun run = runTool({"report", "price", "--pdf", pdf, m_dir->path()});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output()));
        const QString text = reportText(pdf);
        QVERIFY2(text.contains(QStringLiteral("Golden Relic Common N/A 1 1,000.25 \u20ac")),
                 qPrintable(text.left(600)));
        QVERIFY(text.contains(QStringLiteral("Artifact Total Value: 1,234.50 \u20ac")));
        QVERIFY(text.contains(
            QStringLiteral("Total of all cards owned shown in this report: 1,252.50 \u20ac")));
        // No dollar sign anywhere shows that every money field and sum switched, not only the ones
        // checked above.
        QVERIFY(!text.contains(QLatin1Char('$')));
    }

    // A report's table lives in the connection's temporary storage: the collection file is
    // neither grown by it nor left with its pages.
    void aReportLeavesTheCollectionFileAsItWas_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("price") << QStringList{"price"};
        QTest::newRow("single set") << QStringList{"set", "--set", "First Light"};
        QTest::newRow("cards needed") << QStringList{"needed", "--needed", "2"};
        QTest::newRow("skills") << QStringList{"skills", "--skill", "Honor"};
        QTest::newRow("checklist") << QStringList{"checklist", "--set", "First Light"};
    }
    // The database file is compared byte for byte before and after one report of each kind.
    void aReportLeavesTheCollectionFileAsItWas() {
        QFETCH(QStringList, arguments);
        const QString path = m_dir->databasePath();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        const QString pdf = m_dir->file(QStringLiteral("report.pdf"));
        const ToolRun run =
            runTool(QStringList{"report"} + arguments + QStringList{"--pdf", pdf, m_dir->path()});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray after = file.readAll();
        // Comparing sizes first gives a clearer failure when the file grew than the byte
        // comparison alone.
        QCOMPARE(after.size(), before.size());
        QVERIFY(after == before);
    }

    void singleSetWithAnApostropheInThePdf() {
        const QString pdf = m_dir->file(QStringLiteral("set.pdf"));
        const ToolRun run =
            runTool({"report", "set", "--set", "O'Dell's Cache", "--pdf", pdf, m_dir->path()});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output()));
        const QString text = reportText(pdf);
        QVERIFY(text.contains(QStringLiteral("VELOR Single Set Inventory Report")));
        // Collapsed whitespace joins the end of the heading sentence, the set name and the first
        // column header into one line.
        QVERIFY(text.contains(QStringLiteral("owned. O'Dell's Cache Card Name")));
        QVERIFY(text.contains(QStringLiteral("Artifact Golden Relic Common N/A O'Dell's Cache")));
        QVERIFY(text.contains(QStringLiteral("Twin Lanterns")));
        // Quiet Harbor is only in Iron Tide, so a report of this set must leave it out.
        QVERIFY(!text.contains(QStringLiteral("Quiet Harbor")));
        QVERIFY(text.contains(QStringLiteral("Page 1 of 1")));
    }

    void cardsNeededAndSkillsInThePdf() {
        const QString needed = m_dir->file(QStringLiteral("needed.pdf"));
        ToolRun run =
            runTool({"report", "needed", "--needed", "2", "--pdf", needed, m_dir->path()});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output()));
        QString text = reportText(needed);
        QVERIFY(text.contains(QStringLiteral("Where no more than 2 card(s) are owned.")));
        // Quiet Harbor has 3 copies in its only used slot: owned, not needed at 2.
        QVERIFY(text.contains(QStringLiteral("Number Of Cards Needed: 122")));
        QVERIFY(!text.contains(QStringLiteral("Quiet Harbor")));

        const QString skills = m_dir->file(QStringLiteral("skills.pdf"));
        run = runTool({"report", "skills", "--skill", "Honor", "--pdf", skills, m_dir->path()});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output()));
        text = reportText(skills);
        QVERIFY(text.contains(QStringLiteral("VELOR Skills Match Report")));
        QVERIFY(text.contains(QStringLiteral("PERSONNEL SKILLS - Honor")));
        QVERIFY(!text.contains(QStringLiteral("Golden Relic")));
    }

    // The inventory report written by the tool must match, as text, the one written by calling the
    // engine in this process on the same collection.
    void theToolWritesWhatTheEngineWrites() {
        const QString fromTool = m_dir->file(QStringLiteral("tool.pdf"));
        const ToolRun run = runTool({"report", "inventory", "--pdf", fromTool, m_dir->path()});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output()));
        const QString direct = m_dir->file(QStringLiteral("direct.pdf"));
        {
            Database db(m_dir->databasePath(), Database::Mode::ReadWrite);
            const PreparedReport report = ReportService::prepare(db, {});
            // The block closes the read-write connection once the file is written.
            ReportPdfWriter::write(report.document, direct, CollectionFiles(m_dir->path()));
        }
        const QString text = reportText(direct);
        // 3 + 120 = 123 different cards.
        QVERIFY(text.contains(QStringLiteral("Total Different Cards: 123")));
        QCOMPARE(reportText(fromTool), text);
    }

    // Scripts that only a font with Indic shaping tables can show (the program's dependencies
    // bring none): the tool writes the reports, and the rest of each name is read.
    void namesInScriptsWithoutAFontAreWritten_data() {
        QTest::addColumn<QString>("report");
        QTest::newRow("inventory") << "inventory";
        QTest::newRow("price") << "price";
    }
    void namesInScriptsWithoutAFontAreWritten() {
        QFETCH(QString, report);
        const QStringList names{QStringLiteral("Lamp नमस्ते"), QStringLiteral("Boat বাংলা"),
                                QStringLiteral("Kite தமிழ்")};
        {
            Database db(m_dir->databasePath(), Database::Mode::ReadWrite);
            QList<ReportCard> cards;
            for (const QString& name : names) {
                ReportCard card{name, QStringLiteral("Artifact")};
                // section(' ', 1) takes the second space-separated word, for example "বাংলা" from
                // "Boat বাংলা", so the rarity column also holds the script.
                card.rarity = name.section(' ', 1);
                card.slots[0] = slot(QStringLiteral("First Light"), 1, 2.5);
                cards << card;
            }
            insertAll(db, cards);
        }
        const QString pdf = m_dir->file(report + QStringLiteral(".pdf"));
        const ToolRun run = runTool({"report", report, "--pdf", pdf, m_dir->path()});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output()));
        const QString text = reportText(pdf);
        // Golden Relic comes from init and shows that the rows around the new names were written
        // as well.
        for (const char* word : {"Lamp", "Boat", "Kite", "Golden Relic"})
            QVERIFY2(text.contains(QLatin1String(word)), word);
    }

    void malformedCommandsAreRefused_data() {
        QTest::addColumn<QStringList>("args");
        // Each row is a usage error, and every one must end with exit code 2.
        QTest::newRow("no pdf") << QStringList{"report", "inventory", "DIR"};
        QTest::newRow("unknown report") << QStringList{"report", "cards", "--pdf", "x.pdf", "DIR"};
        QTest::newRow("set without a set") << QStringList{"report", "set", "--pdf", "x.pdf", "DIR"};
        // Three --skill options are accepted elsewhere; four is refused.
        QTest::newRow("four skills")
            << QStringList{"report", "skills",  "--skill", "a",     "--skill", "b",  "--skill",
                           "c",      "--skill", "d",       "--pdf", "x.pdf",   "DIR"};
        QTest::newRow("needed not a number")
            << QStringList{"report", "needed", "--needed", "many", "--pdf", "x.pdf", "DIR"};
    }
    void malformedCommandsAreRefused() {
        QFETCH(QStringList, args);
        // replaceInStrings swaps the "DIR" placeholder in every element for the test directory,
        // since the data rows are built before init has made it.
        args.replaceInStrings(QStringLiteral("DIR"), m_dir->path());
        QCOMPARE(runTool(args).exitCode, 2);
    }

    // The tool writes nowhere near the collection, and says when it could not write.
    void badTargetsFailAndLeaveTheCollectionWhole_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("message");
        // Exit code 1, unlike a usage error's 2, and a message naming the collection's own file.
        QTest::newRow("the database") << "DIR/KR_VELOR.mdb"
                                      << "one of the files of your collection";
        // The "./" segment still names the workgroup file, so the check must resolve the path
        // rather than compare the text.
        QTest::newRow("dot path") << "DIR/./KR_VELOR.mdw"
                                  << "one of the files of your collection";
        // On Linux, writes to /dev/full fail for lack of space and /proc/version cannot be
        // written, so both must report a failed write.
        QTest::newRow("full device") << "/dev/full"
                                     << "could not be written";
        QTest::newRow("kernel file") << "/proc/version"
                                     << "could not be written";
    }
    void badTargetsFailAndLeaveTheCollectionWhole() {
        QFETCH(QString, target);
        QFETCH(QString, message);
        target.replace(QStringLiteral("DIR"), m_dir->path());
        const ToolRun run = runTool({"report", "inventory", "--pdf", target, m_dir->path()});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.output().contains(message), qPrintable(run.output()));
        // No success line may be printed after a failed write.
        QVERIFY(!run.output().contains(QStringLiteral("Wrote")));
        Database db(m_dir->databasePath(), Database::Mode::ReadOnly);
        // The integrity check and the unchanged count of 123 cards show the collection was neither
        // damaged nor emptied.
        QCOMPARE(db.scalar(QStringLiteral("PRAGMA integrity_check")).toString(),
                 QStringLiteral("ok"));
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Card_Info")).toInt(), 123);
    }

    void aCollectionInUseIsSaidSo() {
        // The lock is held on the workgroup file while the tool runs and is released when inUse
        // leaves scope.
        RunningProgramStandIn inUse(m_dir->workgroupPath());
        const ToolRun run =
            runTool({"report", "inventory", "--pdf", m_dir->file("x.pdf"), m_dir->path()});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.output().contains(QStringLiteral("in use by another program or another copy "
                                                      "of RUVIZIZ")),
                 qPrintable(run.output()));
    }

    void usageErrorsNameTheWrongArgument() {
        const ToolRun run = runTool({"report", "inventory", "--pfd", "x.pdf", m_dir->path()});
        QCOMPARE(run.exitCode, 2);
        // The unknown option must be named before the usage text; if "usage:" is missing, indexOf
        // gives -1 and the check fails.
        const qsizetype named = run.output().indexOf(QStringLiteral("unknown option '--pfd'"));
        QVERIFY2(named >= 0 && named < run.output().indexOf(QStringLiteral("usage:")),
                 qPrintable(run.output()));
    }

    void aMissingCollectionIsAnError() {
        // A path inside the test directory that was never created.
        const ToolRun run = runTool({"report", "inventory", "--pdf", m_dir->file("x.pdf"),
                                     m_dir->file(QStringLiteral("nowhere"))});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.output().contains(QStringLiteral("no collection")));
    }

private:
    // Kept behind a pointer so init can build it and cleanup can destroy it for every test.
    std::unique_ptr<TestProgramDir> m_dir;
};

RUVIZIZ_REPORT_TEST_MAIN(ReportPdfTest)
#include "tst_report_pdf.moc"
