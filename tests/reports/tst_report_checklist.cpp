// The binder checklist: which cards it lists for a set and how, ticked or not with the copies
// of that set, three columns to a page, the empty checklist of a set without cards, and the
// tool's checklist command.
#include "ReportCard.h"
#include "data/CollectionFiles.h"
#include "reports/ChecklistRows.h"
#include "reports/ReportPainter.h"
#include "reports/ReportPdfWriter.h"
#include "reports/ReportService.h"
#include "support/PdfText.h"
#include "support/ReportTestMain.h"
#include "support/ReportTexts.h"
#include "support/TestProgramDir.h"
#include "support/ToolProcess.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <memory>

namespace {
const QString logSet = QStringLiteral("Captain's \"Quiet\" Log");

ReportRequest checklist(const QString& set) {
    ReportRequest request;
    request.kind = ReportRequest::Kind::Checklist;
    request.setName = set;
    return request;
}

void addSet(Database& db, const QString& name, const QVariant& cards) {
    db.exec(QStringLiteral("INSERT INTO Card_Set (Card_Set_Name, Number_Of_Cards) VALUES (?, ?)"),
            {name, cards});
}

// The text of a row on a page, by its words.
const PageText* textOf(const ReportPage& page, const QString& text) {
    for (const PageText& placed : page.texts) {
        if (placed.text == text)
            return &placed;
    }
    return nullptr;
}

// "name|ticked|count" for each card row of the page, in the order laid out (the texts from the
// first column heading on, up to the page footer).
QStringList rowsOf(const ReportPage& page, const QStringList& names) {
    QStringList rows;
    for (const QString& name : names) {
        const PageText* text = textOf(page, name);
        if (!text) {
            rows << name + QStringLiteral("|missing");
            continue;
        }
        QString count;
        for (const PageText& other : page.texts) {
            if (other.baseline == text->baseline && other.x > text->x && other.x < text->x + 3000)
                count = other.text;
        }
        const bool ticked = slantingStrokesIn(page, checkBoxBefore(page, *text)) == 2;
        rows << QStringLiteral("%1|%2|%3").arg(name, ticked ? "ticked" : "empty", count);
    }
    return rows;
}

// How many dark pixels an image has inside a box given in twips, drawn at 144 dpi; the box's
// own sides are left out.
int inkInside(const QImage& image, const QRect& box) {
    const QRect inside(QPoint((box.left() + 30) / 10, (box.top() + 30) / 10),
                       QPoint((box.right() - 30) / 10, (box.bottom() - 30) / 10));
    int dark = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    return dark;
}
} // namespace

class ReportChecklistTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        m_dir = std::make_unique<TestProgramDir>();
        Database db(m_dir->databasePath(), Database::Mode::ReadWrite);
        db.transaction([&] {
            addSet(db, logSet, 40);
            QList<ReportCard> cards;
            ReportCard amber{QStringLiteral("Amber Lantern")};
            amber.slots[0] = slot(logSet, 2);
            // Listed in name order without regard to case, its slot naming the set in
            // another case; owned 0 times.
            ReportCard beacon{QStringLiteral("beacon of Dawn")};
            beacon.slots[1] = slot(QStringLiteral("CAPTAIN'S \"QUIET\" LOG"), 0);
            // Copies of another set do not count towards this set's.
            ReportCard harbor{QStringLiteral("Cold Harbor")};
            harbor.slots[0] = slot(QStringLiteral("First Light"), 3);
            harbor.slots[2] = slot(logSet, 1);
            // Both slots of the set count, a count stored as text too.
            ReportCard engine{QStringLiteral("Drift Engine")};
            engine.slots[0] = slot(logSet, 1);
            engine.slots[1] = slot(logSet, QStringLiteral(" 2"));
            ReportCard vault{QStringLiteral("Echo Vault")};
            vault.slots[0] = slot(QStringLiteral("First Light"), 5);
            vault.slots[1] = slot(QStringLiteral("Lost Expansion"), 1);
            cards << engine << vault << harbor << beacon << amber;
            for (const ReportCard& card : std::as_const(cards))
                card.insert(db);
        });
    }
    void cleanup() { m_dir.reset(); }

    void listsTheSetsCardsByNameTickedWithTheirCopies() {
        Database db(m_dir->databasePath(), Database::Mode::ReadWrite);
        const PreparedReport report = ReportService::prepare(db, checklist(logSet));
        QCOMPARE(report.document.pageCount(), 1);
        const QStringList names{"Amber Lantern", "beacon of Dawn", "Cold Harbor", "Drift Engine"};
        const QStringList texts = allTexts(report.document);
        QStringList listed;
        for (const QString& text : texts) {
            if (names.contains(text) || text == QLatin1String("Echo Vault"))
                listed << text;
        }
        QCOMPARE(listed, names);
        QCOMPARE(rowsOf(report.document.page(0), names),
                 QStringList({"Amber Lantern|ticked|2", "beacon of Dawn|empty|0",
                              "Cold Harbor|ticked|1", "Drift Engine|ticked|3"}));
        QVERIFY(texts.contains(QStringLiteral("VELOR Binder Checklist")));
        QVERIFY(texts.contains(logSet));
        QVERIFY(!texts.contains(QStringLiteral("No cards of this set are recorded yet.")));
        // The lines are numbered; the set's other 36 cards follow as blank numbered lines on
        // the same page, and nothing is numbered beyond the 40 the set has.
        QCOMPARE(texts.mid(texts.indexOf(QStringLiteral("Amber Lantern")) - 1, 1),
                 QStringList{"1"});
        const QStringList numbers = texts.filter(QRegularExpression(QStringLiteral("^\\d+$")));
        for (int line = 5; line <= 40; ++line)
            QVERIFY2(numbers.contains(QString::number(line)), qPrintable(QString::number(line)));
        QVERIFY(!texts.contains(QStringLiteral("41")));
    }

    // A set lists as many lines as it says it has cards: its entered cards first, then blank
    // numbered lines for the rest; a set with more cards entered than it says lists them all.
    void theSetsStatedNumberOfCardsFillsTheChecklist_data() {
        QTest::addColumn<QVariant>("stated");
        QTest::addColumn<int>("entered");
        QTest::addColumn<int>("lines");
        QTest::newRow("fewer entered") << QVariant(130) << 24 << 130;
        QTest::newRow("as many entered") << QVariant(24) << 24 << 24;
        QTest::newRow("more entered") << QVariant(10) << 24 << 24;
        QTest::newRow("none stated") << QVariant() << 24 << 24;
        QTest::newRow("stated as text") << QVariant(QStringLiteral("30 cards")) << 24 << 30;
    }
    void theSetsStatedNumberOfCardsFillsTheChecklist() {
        QFETCH(QVariant, stated);
        QFETCH(int, entered);
        QFETCH(int, lines);
        const QString set = QStringLiteral("Tidewater Run");
        Database db(m_dir->databasePath(), Database::Mode::ReadWrite);
        db.transaction([&] {
            addSet(db, set, stated);
            for (int i = 1; i <= entered; ++i) {
                ReportCard card{QStringLiteral("Tidewater %1").arg(i, 2, 10, QLatin1Char('0'))};
                card.slots[0] = slot(set, i % 2);
                card.insert(db);
            }
        });
        ChecklistRows::create(db);
        ChecklistRows::fill(db, set);
        // Lines 1..entered name the cards in order; every line after them is blank, unticked.
        QCOMPARE(db.rows(QStringLiteral("SELECT count(*), min(Line), max(Line), count(DISTINCT "
                                        "Line), count(Card_Name), max(CASE WHEN Card_Name IS NOT "
                                        "NULL THEN Line END), sum(Have) FROM ReportTemp")),
                 QList<QVariantList>({{lines, 1, lines, lines, entered, entered, entered / 2}}));
        QCOMPARE(db.scalar(QStringLiteral("SELECT Card_Name FROM ReportTemp WHERE Line = 1")),
                 QVariant(QStringLiteral("Tidewater 01")));
        // On the same pages: 130 lines fit one page of three columns.
        Database reading(m_dir->databasePath(), Database::Mode::ReadWrite);
        const PreparedReport report = ReportService::prepare(reading, checklist(set));
        QCOMPARE(report.document.pageCount(), 1);
        const QStringList texts = report.document.texts(0);
        for (int line = 1; line <= lines; ++line)
            QVERIFY2(texts.contains(QString::number(line)), qPrintable(QString::number(line)));
        QVERIFY(!texts.contains(QString::number(lines + 1)));
        QVERIFY(!texts.contains(QStringLiteral("No cards of this set are recorded yet.")));
    }

    // A card's copies of the set are read by the one rule (CardWorth): only the set's slots,
    // the sum rounded half to even, a slot beyond what an entry accepts counted as nothing.
    void copiesOfTheSetFollowTheOneRule_data() {
        QTest::addColumn<QVariant>("first");
        QTest::addColumn<QVariant>("second");
        QTest::addColumn<qint64>("owned");
        QTest::newRow("halves to even, down") << QVariant(2.5) << QVariant(0) << qint64(2);
        QTest::newRow("halves to even, up")
            << QVariant(1) << QVariant(QStringLiteral("0.5")) << qint64(2);
        QTest::newRow("a leading blank")
            << QVariant(QStringLiteral(" 2")) << QVariant(1) << qint64(3);
        QTest::newRow("text and NULL")
            << QVariant(QStringLiteral("many")) << QVariant() << qint64(0);
        QTest::newRow("beyond the bounds") << QVariant(1e308) << QVariant(4) << qint64(4);
    }
    void copiesOfTheSetFollowTheOneRule() {
        QFETCH(QVariant, first);
        QFETCH(QVariant, second);
        QFETCH(qint64, owned);
        const QString set = QStringLiteral("Odd Amounts");
        Database db(m_dir->databasePath(), Database::Mode::ReadWrite);
        db.transaction([&] {
            addSet(db, set, 1);
            ReportCard card{QStringLiteral("Oddity")};
            card.slots[0] = slot(set, first);
            card.slots[1] = slot(QStringLiteral("First Light"), 7);
            card.slots[2] = slot(set.toUpper(), second);
            card.insert(db);
        });
        ChecklistRows::create(db);
        ChecklistRows::fill(db, set);
        QCOMPARE(db.rows(QStringLiteral("SELECT Line, Card_Name, Have, Owned FROM ReportTemp")),
                 QList<QVariantList>({{1, QStringLiteral("Oddity"), owned > 0 ? 1 : 0, owned}}));
    }

    // The tool writes the checklist as the program does; the set is named as the collection
    // spells it, whatever case the command line gave.
    void theToolWritesTheChecklistOfASetWithQuotesInItsName() {
        if (!pdfTextAvailable())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const QString pdf = m_dir->file(QStringLiteral("checklist.pdf"));
        const ToolRun run = runTool({"report", "checklist", "--set", "captain's \"QUIET\" log",
                                     "--pdf", pdf, m_dir->path()});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output()));
        QVERIFY(run.out.contains(QStringLiteral("Wrote 1 page(s)")));
        const QString text = pdfText(pdf, PdfTextOrder::Layout).simplified();
        QVERIFY2(text.startsWith(QStringLiteral("VELOR Binder Checklist Report Date: ")),
                 qPrintable(text));
        QVERIFY2(text.contains(logSet + QStringLiteral(" The cards of this set by name.")),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("No. Card Name Owned")));
        QVERIFY2(text.contains(QStringLiteral("1 Amber Lantern 2 2 beacon of Dawn 0 3 Cold Harbor "
                                              "1 4 Drift Engine 3")),
                 qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("Echo Vault")));
        QVERIFY(text.contains(QStringLiteral("Page 1 of 1")));
    }

    void theToolRefusesAChecklistWithoutAKnownSet_data() {
        QTest::addColumn<QStringList>("set");
        QTest::addColumn<QString>("message");
        QTest::newRow("no set") << QStringList() << "the checklist needs --set NAME";
        QTest::newRow("unknown set")
            << QStringList{"--set", "Nowhere"} << "the collection has no card set named 'Nowhere'";
        // A set that only a card's slot names is no set of the collection.
        QTest::newRow("only in a slot")
            << QStringList{"--set", "Lost Expansion"} << "no card set named 'Lost Expansion'";
    }
    void theToolRefusesAChecklistWithoutAKnownSet() {
        QFETCH(QStringList, set);
        QFETCH(QString, message);
        const QString pdf = m_dir->file(QStringLiteral("refused.pdf"));
        const ToolRun run = runTool(QStringList{"report", "checklist"} + set +
                                    QStringList{"--pdf", pdf, m_dir->path()});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(message), qPrintable(run.output()));
        QVERIFY(!QFile::exists(pdf));
    }

    // At about fifty lines a column, a set of 300 cards fits two Letter pages, long names
    // included (they are condensed or cut, never wrapped).
    void threeHundredCardsFillTwoPages() {
        const QString set = QStringLiteral("Big Box");
        QStringList names;
        {
            Database db(m_dir->databasePath(), Database::Mode::ReadWrite);
            db.transaction([&] {
                addSet(db, set, 300);
                for (int i = 1; i <= 300; ++i) {
                    const QString name =
                        i % 7 ? QStringLiteral("Card %1").arg(i, 3, 10, QLatin1Char('0'))
                              : QStringLiteral("Card %1 of the Long Forgotten Outer Reaches "
                                               "Survey Fleet")
                                    .arg(i, 3, 10, QLatin1Char('0'));
                    ReportCard card{name};
                    card.slots[0] = slot(set, i % 3);
                    card.insert(db);
                    names << name;
                }
            });
        }
        Database db(m_dir->databasePath(), Database::Mode::ReadWrite);
        const PreparedReport report = ReportService::prepare(db, checklist(set));
        const ReportDocument& document = report.document;
        QCOMPARE(document.pageCount(), 2);
        int ticked = 0;
        for (int page = 0; page < 2; ++page) {
            const ReportPage content = document.page(page);
            QSet<int> columns;
            for (const PageText& text : content.texts) {
                if (!text.text.startsWith(QLatin1String("Card ")))
                    continue;
                columns << text.x;
                ticked += slantingStrokesIn(content, checkBoxBefore(content, text)) == 2;
            }
            QCOMPARE(columns.size(), 3);
            QCOMPARE(document.texts(page).count(QStringLiteral("Card Name")), 3);
        }
        QCOMPARE(ticked, 200);
        // Every card once, on one line (a long name shortened at most).
        const QStringList texts = allTexts(document);
        QCOMPARE(texts.filter(QRegularExpression(QStringLiteral("^Card \\d{3}"))).size(), 300);
        for (const QString& name : std::as_const(names)) {
            if (!name.contains(QLatin1String("Survey")))
                QCOMPARE(texts.count(name), 1);
        }
        QCOMPARE(texts.count(QStringLiteral("300")), 1);
        QVERIFY(!texts.contains(QStringLiteral("301")));
    }

    // A set without cards prints its checklist from its name: as many numbered lines with empty
    // boxes as the set says it has cards, or a line saying none are recorded yet.
    void aSetWithoutCardsGivesAnEmptyChecklist_data() {
        QTest::addColumn<QVariant>("cards");
        QTest::addColumn<int>("lines");
        QTest::newRow("five cards") << QVariant(5) << 5;
        QTest::newRow("five as text") << QVariant(QStringLiteral("5")) << 5;
        QTest::newRow("no number") << QVariant() << 0;
        QTest::newRow("zero") << QVariant(0) << 0;
        QTest::newRow("below zero") << QVariant(-4) << 0;
    }
    void aSetWithoutCardsGivesAnEmptyChecklist() {
        QFETCH(QVariant, cards);
        QFETCH(int, lines);
        const QString set = QStringLiteral("Harbour Lights 'Second' Wave");
        Database db(m_dir->databasePath(), Database::Mode::ReadWrite);
        addSet(db, set, cards);
        const PreparedReport report = ReportService::prepare(db, checklist(set));
        QCOMPARE(report.document.pageCount(), 1);
        const ReportPage page = report.document.page(0);
        const QStringList texts = report.document.texts(0);
        QVERIFY(texts.contains(set));
        QCOMPARE(texts.contains(QStringLiteral("No cards of this set are recorded yet.")),
                 lines == 0);
        for (int line = 1; line <= lines; ++line) {
            const PageText* number = textOf(page, QString::number(line));
            QVERIFY2(number, qPrintable(QString::number(line)));
            // The line's box stands after its number, empty.
            PageText afterTheBox = *number;
            afterTheBox.x += 600;
            const QRect box = checkBoxBefore(page, afterTheBox);
            QVERIFY(!box.isEmpty());
            QCOMPARE(slantingStrokesIn(page, box), 0);
        }
        QCOMPARE(texts.filter(QRegularExpression(QStringLiteral("^\\d+$"))).size(), lines);
        // The page header's and footer's rules and four sides for each box.
        QCOMPARE(page.lines.size(), size_t(2 + 4 * lines));
    }

    // The number of blank lines is read as the set editor reads it, and never beyond what the
    // editor lets a set have.
    void theBlankLinesFollowTheStatedNumberUpToTheEditorsMost_data() {
        QTest::addColumn<QVariant>("cards");
        QTest::addColumn<int>("lines");
        QTest::newRow("a fraction") << QVariant(12.7) << 12;
        QTest::newRow("text after the number") << QVariant(QStringLiteral("40 cards")) << 40;
        QTest::newRow("beyond the editor") << QVariant(1000000000) << ChecklistRows::mostBlankLines;
    }
    void theBlankLinesFollowTheStatedNumberUpToTheEditorsMost() {
        QFETCH(QVariant, cards);
        QFETCH(int, lines);
        const QString set = QStringLiteral("Unopened");
        Database db(m_dir->databasePath(), Database::Mode::ReadWrite);
        addSet(db, set, cards);
        ChecklistRows::create(db);
        ChecklistRows::fill(db, set);
        QCOMPARE(db.rows(QStringLiteral("SELECT count(*), min(Line), max(Line), count(Card_Name), "
                                        "sum(Have) FROM ReportTemp")),
                 QList<QVariantList>({{lines, 1, lines, 0, 0}}));
    }

    // The tick is drawn in the PDF as on the screen and the printer (the same painter).
    void ticksAreDrawnInThePdfAndByThePainter() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            QSKIP("pdftoppm (poppler-utils) is not installed");
        Database db(m_dir->databasePath(), Database::Mode::ReadWrite);
        const PreparedReport report = ReportService::prepare(db, checklist(logSet));
        const QString pdf = m_dir->file(QStringLiteral("ticks.pdf"));
        ReportPdfWriter::write(report.document, pdf, CollectionFiles(m_dir->path()));
        QProcess render;
        render.start(QStringLiteral("pdftoppm"), {"-r", "144", "-png", "-singlefile", pdf,
                                                  m_dir->file(QStringLiteral("ticks"))});
        QVERIFY(render.waitForFinished(60000) && render.exitCode() == 0);
        const QImage fromPdf(m_dir->file(QStringLiteral("ticks.png")));
        QCOMPARE(fromPdf.size(), QSize(1224, 1584));
        QImage painted(1224, 1584, QImage::Format_ARGB32_Premultiplied);
        painted.fill(Qt::white);
        {
            QPainter device(&painted);
            ReportPainter::beginTwips(device, 144);
            ReportPainter(report.document).paintPage(device, 0);
        }
        const ReportPage page = report.document.page(0);
        for (const QImage* image : {&fromPdf, static_cast<const QImage*>(&painted)}) {
            const auto ink = [&](const char* name) {
                return inkInside(*image,
                                 checkBoxBefore(page, *textOf(page, QString::fromLatin1(name))));
            };
            QVERIFY2(ink("Amber Lantern") >= 8, qPrintable(QString::number(ink("Amber Lantern"))));
            QVERIFY2(ink("Cold Harbor") >= 8, qPrintable(QString::number(ink("Cold Harbor"))));
            QCOMPARE(ink("beacon of Dawn"), 0);
        }
    }

private:
    std::unique_ptr<TestProgramDir> m_dir;
};

RUVIZIZ_REPORT_TEST_MAIN(ReportChecklistTest)
#include "tst_report_checklist.moc"
