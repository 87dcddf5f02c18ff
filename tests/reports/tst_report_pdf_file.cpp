// The report's own PDF files: the words stand where Qt's painter puts them on the same page, the
// file's cross-reference table points at its objects, and a report in a font that may not be
// embedded is still written.
#include "PdfCrossReference.h"
#include "ReportCard.h"
#include "data/AppError.h"
#include "data/CollectionFiles.h"
#include "reports/ReportPainter.h"
#include "reports/ReportPdfWriter.h"
#include "reports/ReportService.h"
#include "support/FileSizeLimit.h"
#include "support/PdfText.h"
#include "support/ReportTestMain.h"
#include "support/TestCollection.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTextLayout>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {
struct Word {
    QString text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    int page = 0;
};

QString unescaped(QString text) {
    text.replace(QLatin1String("&apos;"), QLatin1String("'"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    return text.replace(QLatin1String("&amp;"), QLatin1String("&"));
}

// Every word of every page with its box in points, as pdftotext finds it.
QList<Word> words(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<Word> found;
    const QStringList pages =
        QString::fromUtf8(process.readAllStandardOutput()).split(QStringLiteral("<page "));
    for (int page = 1; page < pages.size(); ++page) {
        for (const QRegularExpressionMatch& m : word.globalMatch(pages.at(page)))
            found.append({unescaped(m.captured(5)), m.captured(1).toDouble(),
                          m.captured(2).toDouble(), m.captured(3).toDouble(),
                          m.captured(4).toDouble(), page});
    }
    return found;
}

// The same pages drawn through Qt's PDF writer: the reference for where every glyph stands.
void writeWithQtsWriter(const ReportDocument& document, const QString& fileName) {
    QPdfWriter writer(fileName);
    writer.setResolution(1440);
    writer.setPageLayout(
        QPageLayout(QPageSize(QSizeF(document.pageWidth / 1440.0, document.pageHeight / 1440.0),
                              QPageSize::Inch, QString(), QPageSize::ExactMatch),
                    QPageLayout::Portrait, QMarginsF()));
    QPainter painter(&writer);
    const ReportPainter pages(document);
    for (int page = 0; page < document.pageCount(); ++page) {
        if (page > 0)
            writer.newPage();
        pages.paintPage(painter, page);
    }
}

// A copy of the installed Liberation Sans regular face with "Liberation" renamed (to another
// name of ten letters), so that it makes a family of its own with no bold or italic face; with
// restricted, its licence flags forbid embedding. Empty when the font is not installed.
QByteArray renamedFont(const QByteArray& name, bool restricted) {
    QProcess match;
    match.start(QStringLiteral("fc-match"), {QStringLiteral("-f"), QStringLiteral("%{file}"),
                                             QStringLiteral("Liberation Sans:regular")});
    if (!match.waitForFinished(10000) || name.size() != 10)
        return {};
    QFile file(QString::fromLocal8Bit(match.readAllStandardOutput()));
    if (!file.fileName().contains(QLatin1String("Liberation")) || !file.open(QIODevice::ReadOnly))
        return {};
    QByteArray font = file.readAll();
    font.replace("Liberation", name);
    QByteArray wide;
    for (char c : name)
        wide += QByteArray(1, '\0') + c;
    font.replace(QByteArray("\0L\0i\0b\0e\0r\0a\0t\0i\0o\0n", 20), wide);
    if (!restricted)
        return font;
    const int tables = qFromBigEndian<quint16>(font.constData() + 4);
    for (int i = 0; i < tables; ++i) {
        const char* record = font.constData() + 12 + 16 * i;
        if (QByteArray(record, 4) == "OS/2") {
            const quint32 offset = qFromBigEndian<quint32>(record + 8);
            qToBigEndian<quint16>(0x0002, font.data() + offset + 8); // fsType
            return font;
        }
    }
    return {};
}

// Words by page position: top to bottom, left to right. (pdftotext's reading order is a guess
// that a hair's difference can change.)
QList<Word> byPosition(QList<Word> words) {
    std::stable_sort(words.begin(), words.end(), [](const Word& a, const Word& b) {
        return a.page != b.page                             ? a.page < b.page
               : qRound(a.yMin * 10) != qRound(b.yMin * 10) ? a.yMin < b.yMin
                                                            : a.xMin < b.xMin;
    });
    return words;
}

// Every word of ours stands where it stands in the reference: same text, boxes within a
// twentieth of a point (right ends, which depend on rounded widths, 0.15 pt).
void compareWords(const QList<Word>& ours, const QList<Word>& reference) {
    const QList<Word> found = byPosition(ours);
    const QList<Word> expected = byPosition(reference);
    QCOMPARE(found.size(), expected.size());
    for (qsizetype i = 0; i < found.size(); ++i) {
        const Word& a = found.at(i);
        const Word& b = expected.at(i);
        const QByteArray where = QStringLiteral("word %1 '%2' vs '%3' at %4,%5 vs %6,%7")
                                     .arg(i)
                                     .arg(a.text, b.text)
                                     .arg(a.xMin)
                                     .arg(a.yMin)
                                     .arg(b.xMin)
                                     .arg(b.yMin)
                                     .toUtf8();
        QVERIFY2(a.text == b.text, where.constData());
        QVERIFY2(qAbs(a.xMin - b.xMin) < 0.05 && qAbs(a.yMin - b.yMin) < 0.05, where.constData());
        QVERIFY2(qAbs(a.xMax - b.xMax) < 0.15 && qAbs(a.yMax - b.yMax) < 0.05, where.constData());
    }
}

// A page of the file as printed at 100 dpi, in grey.
QImage pageImage(const QString& pdf, int page) {
    const QString image = pdf + QStringLiteral("-page");
    QProcess render;
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-gray"),
                  QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-f"),
                  QString::number(page), QStringLiteral("-l"), QString::number(page), pdf, image});
    if (!render.waitForFinished(60000) || render.exitCode() != 0)
        return {};
    return QImage(image + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
}

struct Ink {
    qsizetype ours = 0;      // dark pixels of ours
    qsizetype reference = 0; // dark pixels of the reference
    qsizetype apart = 0;     // pixels dark in one and not in the other
};

Ink compareInk(const QImage& ours, const QImage& reference) {
    Ink ink;
    if (ours.size() != reference.size())
        return ink;
    for (int y = 0; y < ours.height(); ++y) {
        const uchar* a = ours.constScanLine(y);
        const uchar* b = reference.constScanLine(y);
        for (int x = 0; x < ours.width(); ++x) {
            ink.ours += a[x] < 128;
            ink.reference += b[x] < 128;
            ink.apart += (a[x] < 128) != (b[x] < 128);
        }
    }
    return ink;
}
} // namespace

class ReportPdfFileTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        if (!pdfTextAvailable())
            QSKIP("pdftotext (poppler-utils) is not installed");
    }

    void init() {
        m_collection = std::make_unique<TestCollection>();
        Database& db = m_collection->db();
        // Kerned pairs, accents, a name that stands once, long values that are condensed in
        // their narrow columns, and enough rows for three pages.
        const QStringList names{QStringLiteral("AVATAR Tower"), QStringLiteral("L'Île Étrange"),
                                QStringLiteral("Wayfarer's Yoke"), QStringLiteral("Ærø Ŧest ﬁnal"),
                                QStringLiteral("Office of Affinity")};
        QList<ReportCard> cards;
        for (const QString& name : names) {
            ReportCard card{name, QStringLiteral("Artifact")};
            card.rarity = QStringLiteral("Exceptionally Uncommon Variant");
            card.slots[0].set = QStringLiteral("Convention Promotional Series");
            card.slots[0].border = QStringLiteral("Silver Foil Extended");
            card.slots[0].owned = 2;
            cards << card;
        }
        for (int i = 0; i < 150; ++i)
            cards << ReportCard{QStringLiteral("Event %1").arg(i, 3, 10, QLatin1Char('0'))};
        insertAll(db, cards);
    }
    void cleanup() { m_collection.reset(); }

    void everyWordStandsWhereQtsWriterPutsIt() {
        const PreparedReport report = ReportService::prepare(m_collection->db(), {});
        QVERIFY(report.document.pageCount() >= 3);
        const QString ours = m_collection->dir().file(QStringLiteral("ours.pdf"));
        const QString reference = m_collection->dir().file(QStringLiteral("reference.pdf"));
        ReportPdfWriter::write(report.document, ours, CollectionFiles(m_collection->dir().path()));
        writeWithQtsWriter(report.document, reference);

        const QList<Word> expected = words(reference);
        const QList<Word> found = words(ours);
        QVERIFY(expected.size() > 500);
        compareWords(found, expected);
        if (QTest::currentTestFailed())
            return;
        const QStringList texts = [&] {
            QStringList all;
            for (const Word& word : found)
                all << word.text;
            return all;
        }();
        for (const char* word : {"L'Île", "Étrange", "AVATAR", "Wayfarer's", "Yoke", "Ærø", "Ŧest",
                                 "Office", "Affinity"})
            QVERIFY2(texts.contains(QString::fromUtf8(word)), word);
    }

    // Names in scripts the fonts cover, in a fallback font, or not at all (drawn as missing
    // glyphs): the words around them stand where Qt's writer puts them. (The two writers give
    // the text of other glyphs differently; and where a colour emoji font is installed, Qt's
    // writer places emoji differently the first time it draws them, so they are left out.)
    void wordsAroundEveryScriptStandWhereQtsWriterPutsThem() {
        const QStringList scripts{
            QStringLiteral("Ελληνικά"),       QStringLiteral("Кириллица"),
            QStringLiteral("العربية"),        QStringLiteral("עברית"),
            QStringLiteral("देवनागरी"),        QStringLiteral("বাংলা"),
            QStringLiteral("தமிழ்"),           QStringLiteral("ภาษาไทย"),
            QStringLiteral("漢字"),           QStringLiteral("e\u0301\u0323 a\u0308"),
            QStringLiteral("a\u0007b\u200Bc")};
        QList<ReportCard> cards;
        for (int i = 0; i < scripts.size(); ++i) {
            ReportCard card{QStringLiteral("Before%1 %2 After%1").arg(i).arg(scripts.at(i)),
                            QStringLiteral("Artifact")};
            card.rarity = scripts.at(i);
            cards << card;
        }
        insertAll(m_collection->db(), cards);
        const PreparedReport report = ReportService::prepare(m_collection->db(), {});
        const QString ours = m_collection->dir().file(QStringLiteral("ours.pdf"));
        const QString reference = m_collection->dir().file(QStringLiteral("reference.pdf"));
        ReportPdfWriter::write(report.document, ours, CollectionFiles(m_collection->dir().path()));
        writeWithQtsWriter(report.document, reference);

        const auto byText = [](const QList<Word>& all) {
            QHash<QString, Word> found;
            for (const Word& word : all)
                found.insert(word.text, word);
            return found;
        };
        const QHash<QString, Word> found = byText(words(ours));
        const QHash<QString, Word> expected = byText(words(reference));
        for (int i = 0; i < scripts.size(); ++i) {
            for (const QString& text :
                 {QStringLiteral("Before%1").arg(i), QStringLiteral("After%1").arg(i)}) {
                QVERIFY2(found.contains(text) && expected.contains(text), qPrintable(text));
                compareWords({found.value(text)}, {expected.value(text)});
            }
        }
    }

    void theCrossReferenceTablePointsAtEveryObject() {
        const PreparedReport report = ReportService::prepare(m_collection->db(), {});
        const QByteArray bytes = written(report.document, QStringLiteral("report.pdf"));
        QVERIFY(bytes.startsWith("%PDF-1.4\n"));
        QCOMPARE(crossReferenceFaults(bytes), QStringList());
    }

    // A full disk, simulated by the file size limit: an error, and the old file as it was.
    void aReportCutShortLeavesTheOldFileIntact() {
        const PreparedReport report = ReportService::prepare(m_collection->db(), {});
        const QString pdf = m_collection->dir().file(QStringLiteral("report.pdf"));
        {
            QFile old(pdf);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("the old report");
        }
        QString error;
        try {
            const FileSizeLimit fullDisk(8 * 1024);
            ReportPdfWriter::write(report.document, pdf,
                                   CollectionFiles(m_collection->dir().path()));
        } catch (const AppError& e) {
            error = e.description();
        }
        QVERIFY2(error.contains(QStringLiteral("could not be written: ") +
                                QString::fromLocal8Bit(std::strerror(EFBIG))),
                 qPrintable(error));
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("the old report"));
        QCOMPARE(QDir(m_collection->dir().path())
                     .entryList({QStringLiteral("report.pdf*")}, QDir::Files | QDir::Hidden)
                     .size(),
                 1);
    }

    // A family with only a regular face: its bold is drawn thicker and its italic slanted (as
    // the screen shows them), each glyph where Qt's writer puts it, its text read once.
    void aBoldOrItalicMadeFromARegularFaceIsDrawnSo() {
        const QByteArray font = renamedFont("Regularish", false);
        if (font.isEmpty())
            QSKIP("Liberation Sans is not installed");
        QVERIFY(QFontDatabase::addApplicationFontFromData(font) >= 0);
        const auto inkOf = [&](bool bold, bool italic) {
            PreparedReport report = ReportService::prepare(m_collection->db(), {});
            for (QFont& each : report.document.fonts) {
                each.setFamily(QStringLiteral("Regularish Sans"));
                each.setBold(bold);
                each.setItalic(italic);
            }
            const QString name = QStringLiteral("%1%2.pdf").arg(bold).arg(italic);
            const QString ours = m_collection->dir().file(name);
            const QString reference = m_collection->dir().file(QStringLiteral("qt-") + name);
            ReportPdfWriter::write(report.document, ours,
                                   CollectionFiles(m_collection->dir().path()));
            writeWithQtsWriter(report.document, reference);
            compareWords(words(ours), words(reference));
            return pageImage(ours, 1);
        };
        const QImage upright = inkOf(false, false);
        const QImage bold = inkOf(true, false);
        const QImage italic = inkOf(false, true);
        if (QTest::currentTestFailed())
            return;
        const Ink thicker = compareInk(bold, upright);
        const Ink slanted = compareInk(italic, upright);
        const QByteArray what = QStringLiteral("dark pixels: regular %1, bold %2, italic %3 (%4 "
                                               "apart from the regular)")
                                    .arg(thicker.reference)
                                    .arg(thicker.ours)
                                    .arg(slanted.ours)
                                    .arg(slanted.apart)
                                    .toUtf8();
        QVERIFY2(thicker.reference > 10000, what.constData());
        QVERIFY2(thicker.ours > thicker.reference * 12 / 10, what.constData());
        QVERIFY2(qAbs(slanted.ours - slanted.reference) < slanted.reference / 10, what.constData());
        QVERIFY2(slanted.apart > slanted.reference / 3, what.constData());
    }

    // In a font that forms ligatures, a ligature's glyph reads as its letters, whether its text
    // stands once (shaped where it is drawn) or again (drawn from the shaped texts kept).
    void ligaturesReadAsTheirLetters() {
        QProcess match;
        match.start(QStringLiteral("fc-match"), {QStringLiteral("-f"), QStringLiteral("%{file}"),
                                                 QStringLiteral("DejaVu Sans")});
        if (!match.waitForFinished(10000) ||
            !match.readAllStandardOutput().contains("DejaVuSans.ttf"))
            QSKIP("DejaVu Sans is not installed");
        QList<ReportCard> cards;
        for (int copy = 0; copy < 3; ++copy) {
            ReportCard card{QStringLiteral("Office Waffle %1").arg(copy),
                            QStringLiteral("Artifact")};
            card.rarity = QStringLiteral("Office Waffle");
            cards << card;
        }
        insertAll(m_collection->db(), cards);
        PreparedReport report = ReportService::prepare(m_collection->db(), {});
        for (QFont& each : report.document.fonts)
            each.setFamily(QStringLiteral("DejaVu Sans"));
        {
            QTextLayout layout(QStringLiteral("Office"), report.document.fonts.first());
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            const QList<QGlyphRun> runs = layout.glyphRuns();
            QVERIFY(!runs.isEmpty());
            QVERIFY2(runs.first().glyphIndexes().size() < 6,
                     "no ligature: the test proves nothing");
        }
        const QByteArray bytes = written(report.document, QStringLiteral("ligatures.pdf"));
        QVERIFY(bytes.contains("DejaVuSans"));
        QStringList texts;
        for (const Word& word : words(m_collection->dir().file(QStringLiteral("ligatures.pdf"))))
            texts << word.text;
        const QString all = texts.join(u' ');
        QVERIFY2(all.count(QStringLiteral("Office Waffle")) >= 6, qPrintable(all.left(2000)));
        QCOMPARE(all.count(QStringLiteral("Office of Affinity")), 1);
        for (char16_t ligature : {u'\uFB00', u'\uFB01', u'\uFB02', u'\uFB03', u'\uFB04'})
            QVERIFY2(!all.contains(QChar(ligature)), qPrintable(all.left(2000)));
    }

    void aFontThatMayNotBeEmbeddedIsDrawnByQtsWriter() {
        const QByteArray font = renamedFont("Restricted", true);
        if (font.isEmpty())
            QSKIP("Liberation Sans is not installed");
        QVERIFY(QFontDatabase::addApplicationFontFromData(font) >= 0);
        PreparedReport report = ReportService::prepare(m_collection->db(), {});
        for (QFont& each : report.document.fonts)
            each.setFamily(QStringLiteral("Restricted Sans"));
        const QByteArray bytes = written(report.document, QStringLiteral("restricted.pdf"));
        // Qt's writer draws the text as outlines and embeds no font.
        QVERIFY(bytes.startsWith("%PDF-1.4"));
        QVERIFY(bytes.contains("/Producer"));
        QVERIFY(!bytes.contains("RVZA"));
        QCOMPARE(bytes.count("/Type /Page\n"), report.document.pageCount());
        QVERIFY(QDir(m_collection->dir().path())
                    .entryList({QStringLiteral("restricted.pdf*")}, QDir::Files | QDir::Hidden)
                    .size() == 1);
    }

private:
    // The bytes of the report written to a file of that name.
    QByteArray written(const ReportDocument& document, const QString& name) {
        const QString pdf = m_collection->dir().file(name);
        ReportPdfWriter::write(document, pdf, CollectionFiles(m_collection->dir().path()));
        QFile file(pdf);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::unique_ptr<TestCollection> m_collection;
};

RUVIZIZ_REPORT_TEST_MAIN(ReportPdfFileTest)
#include "tst_report_pdf_file.moc"
