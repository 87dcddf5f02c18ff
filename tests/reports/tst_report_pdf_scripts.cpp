// Card names in every script, whether the installed fonts cover it or not: the report's PDF is
// always written, is a well-formed file, and pdftotext (where installed) reads the rest of the
// text around what no font has. A text stands once (a name) or repeats (a rarity, which is
// shaped once and drawn from its glyphs), in the body font and in the bold of a group header.
#include "PdfCrossReference.h"
#include "ReportCard.h"
#include "data/CollectionFiles.h"
#include "reports/ReportCanvas.h"
#include "reports/ReportPdfWriter.h"
#include "reports/ReportService.h"
#include "reports/TrueTypeSubset.h"
#include "support/PdfText.h"
#include "support/ReportTestMain.h"
#include "support/TestCollection.h"

#include <QFile>
#include <QGlyphRun>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTextLayout>

namespace {
// Whether the report's own writer can draw the text in each of the report's fonts: each glyph
// in a face it can embed, or without a font at all (then as the missing glyph). Otherwise the
// report is written by Qt's writer. Which it is depends on the fonts installed.
bool ownWriterDraws(const QList<QFont>& fonts, const QString& text) {
    for (const QFont& font : fonts) {
        QTextLayout layout(text, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns()) {
            const QRawFont raw = run.rawFont();
            if (ReportCanvas::hasFont(raw) && !TrueTypeSubset(raw).embeddable())
                return false;
        }
    }
    return true;
}

const QString emoji = QStringLiteral("🐉🃏👍🏽👨‍👩‍👧");
const QString combining = QStringLiteral("e\u0301\u0323 a\u0308\u0304 Z\u0335");
// A bell, zero width space and joiner, a soft hyphen, a right-to-left override, a byte order
// mark and a noncharacter.
const QString controls = QStringLiteral("a\u0007b\u200Bc\u200Dd\u00ADe\u202Ef\uFEFFg\uFFFFh");
} // namespace

class ReportPdfScriptsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        m_canRead = pdfTextAvailable();
        if (!m_canRead)
            qInfo("pdftotext is not installed: the files are checked, not read");
    }

    void everyScriptIsWrittenAndRead_data() {
        QTest::addColumn<QString>("word"); // the Latin part of the name, which must be read
        QTest::addColumn<QString>("script");
        QTest::newRow("Latin") << "Latin" << QStringLiteral("Façade Über Ærø");
        QTest::newRow("Greek") << "Greek" << QStringLiteral("Ελληνικά");
        QTest::newRow("Cyrillic") << "Cyrillic" << QStringLiteral("Кириллица");
        QTest::newRow("Arabic") << "Arabic" << QStringLiteral("العربية");
        QTest::newRow("Hebrew") << "Hebrew" << QStringLiteral("עברית");
        QTest::newRow("Devanagari") << "Devanagari" << QStringLiteral("देवनागरी");
        QTest::newRow("Bengali") << "Bengali" << QStringLiteral("বাংলা লিপি");
        QTest::newRow("Tamil") << "Tamil" << QStringLiteral("தமிழ்");
        QTest::newRow("Thai") << "Thai" << QStringLiteral("ภาษาไทย");
        QTest::newRow("CJK") << "Han" << QStringLiteral("漢字 かな カナ 한글");
        QTest::newRow("emoji") << "Emoji" << emoji;
        QTest::newRow("supplementary plane") << "Gothic" << QStringLiteral("𐌲𐌿𐍄𐌹𐍃𐌺");
        QTest::newRow("combining marks") << "Combining" << combining;
        QTest::newRow("control characters") << "Control" << controls;
        QTest::newRow("all at once") << "Mixed"
                                     << QStringLiteral("Ελλ Кир عرب עבר देव বাং தமி ไทย 漢字 ") +
                                            emoji + combining + controls;
    }
    void everyScriptIsWrittenAndRead() {
        QFETCH(QString, word);
        QFETCH(QString, script);
        TestCollection collection;
        QList<ReportCard> cards;
        for (int i = 1; i <= 3; ++i) {
            ReportCard card{word + ' ' + script + ' ' + QString::number(i), script, script};
            card.rarity = script;
            card.slots[0] = slot(script, i);
            cards << card;
        }
        insertAll(collection.db(), cards);
        const PreparedReport report = ReportService::prepare(collection.db(), {});
        const QString pdf = collection.dir().file(QStringLiteral("inventory.pdf"));
        ReportPdfWriter::write(report.document, pdf, CollectionFiles(collection.dir().path()));

        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("%PDF-1.4"));
        QCOMPARE(crossReferenceFaults(bytes), QStringList());
        // The subsets the report's own writer embeds carry its tag.
        QCOMPARE(bytes.contains("/BaseFont /RVZA"), ownWriterDraws(report.document.fonts, script));
        if (!m_canRead)
            return;
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains(QStringLiteral("VELOR Inventory Report")), qPrintable(text));
        QCOMPARE(text.count(word), 3);
    }

private:
    bool m_canRead = false;
};

RUVIZIZ_REPORT_TEST_MAIN(ReportPdfScriptsTest)
#include "tst_report_pdf_scripts.moc"
