// The PDF fonts and canvas with fonts they cannot use: an invalid font, a damaged one, a size of
// nothing, and the stand-in Qt shapes a script in when no installed font covers it. None may
// crash, divide by zero or read out of range: such glyphs are drawn as the missing glyph of the
// text's own font, and a face that cannot be embedded sends the report to Qt's writer.
#include "SfntTables.h"
#include "reports/PdfFile.h"
#include "reports/ReportPdfCanvas.h"
#include "reports/ReportPdfFonts.h"
#include "reports/TrueTypeSubset.h"
#include "support/ReportTestMain.h"

#include <QBuffer>
#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QRegularExpression>
#include <QTest>
#include <QTextLayout>
#include <algorithm>
#include <optional>

namespace {
// A report font as the report engine makes one: a pixel a twip, here eight points.
QFont twipFont(bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(160);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

QList<QGlyphRun> runsOf(const QFont& font, const QString& text) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns();
}

// Qt shapes these scripts only in a font with OpenType tables for them; where the system has
// none, it shapes them in a stand-in with no font behind it. Which ones that is depends on the
// fonts installed: the first text that gets one, if any.
std::optional<QString> textWithoutAFont(const QFont& font) {
    const QStringList scripts{
        QStringLiteral("नमस्ते"),  QStringLiteral("বাংলা"), QStringLiteral("தமிழ்"),
        QStringLiteral("සිංහල"),  QStringLiteral("ខ្មែរ"),  QStringLiteral("ߒߞߏ"),
        QStringLiteral("ܐܪܡܝܐ"), QStringLiteral("ދިވެހި"),   QStringLiteral("ગુજરાતી"),
        QStringLiteral("తెలుగు"), QStringLiteral("ಕನ್ನಡ"),  QStringLiteral("മലയാളം")};
    for (const QString& text : scripts) {
        for (const QGlyphRun& run : runsOf(font, text)) {
            if (!ReportCanvas::hasFont(run.rawFont()))
                return text;
        }
    }
    return std::nullopt;
}

// The glyph codes of a content stream's text-showing operators, in order.
QList<quint32> glyphCodes(const QByteArray& content) {
    static const QRegularExpression hex(QStringLiteral("<([0-9A-F]*)>"));
    QList<quint32> codes;
    for (const QRegularExpressionMatch& m : hex.globalMatch(QString::fromLatin1(content))) {
        const QString digits = m.captured(1);
        for (qsizetype at = 0; at + 4 <= digits.size(); at += 4)
            codes << digits.mid(at, 4).toUInt(nullptr, 16);
    }
    return codes;
}

// The Arial (Liberation Sans) regular face at the report's size, changed by one table edit.
QRawFont damaged(const QByteArray& tag, int at, int value, bool drop = false) {
    const QRawFont font = QRawFont::fromFont(twipFont());
    Tables tables = tablesOf(font);
    if (drop)
        tables.erase(tag);
    else
        qToBigEndian(quint16(value), tables[tag].data() + at);
    return QRawFont(sfnt(tables), font.pixelSize());
}

// A page's canvas over a PDF file in memory, with the fonts it draws in.
struct PdfPage {
    QBuffer buffer;
    std::unique_ptr<PdfFile> file;
    std::unique_ptr<ReportPdfFonts> fonts;
    std::unique_ptr<ReportPdfCanvas> canvas;

    PdfPage() {
        buffer.open(QIODevice::WriteOnly);
        file = std::make_unique<PdfFile>(buffer);
        fonts = std::make_unique<ReportPdfFonts>(*file);
        canvas = std::make_unique<ReportPdfCanvas>(*fonts, 15840);
        canvas->beginPage();
    }
};
} // namespace

class ReportPdfFontsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Fonts the PDF cannot draw from are refused, not read: the report goes to Qt's writer.
    void aFontThatCannotBeUsedIsRefused_data() {
        QTest::addColumn<QRawFont>("font");
        QTest::newRow("invalid font") << QRawFont();
        QTest::newRow("not a font") << QRawFont(QByteArray(4096, 'x'), 160);
        QTest::newRow("no TrueType outlines (glyf)") << damaged("glyf", 0, 0, true);
        QTest::newRow("no header (head)") << damaged("head", 0, 0, true);
        QTest::newRow("zero units per em") << damaged("head", 18, 0);
        QTest::newRow("no glyphs") << damaged("maxp", 4, 0);
        const QRawFont sans = QRawFont::fromFont(twipFont());
        QTest::newRow("no size") << QRawFont(sfnt(tablesOf(sans)), 0);
        QTest::newRow("a negative size") << QRawFont(sfnt(tablesOf(sans)), -160);
    }
    void aFontThatCannotBeUsedIsRefused() {
        QFETCH(QRawFont, font);
        PdfPage page;
        QVERIFY(!page.fonts->use(font));
        QVERIFY_THROWS_EXCEPTION(
            ReportPdfCanvas::FontNotEmbeddable,
            page.canvas->drawGlyphs(font, {0, 1, 2}, {{0, 0}, {80, 0}, {160, 0}}, {1440, 1440}));
    }

    // The stand-in Qt gives glyphs of a script no installed font covers: refused (and not
    // embeddable) without asking it for its family, which it does not have.
    void glyphsWithoutAFontAreRefusedAsARun() {
        const QFont font = twipFont();
        const std::optional<QString> text = textWithoutAFont(font);
        if (!text)
            QSKIP("the installed fonts cover every script that needs OpenType tables");
        for (const QGlyphRun& run : runsOf(font, *text)) {
            if (ReportCanvas::hasFont(run.rawFont()))
                continue;
            QVERIFY(!TrueTypeSubset(run.rawFont()).embeddable());
            PdfPage page;
            QVERIFY(!page.fonts->use(run.rawFont()));
            QVERIFY_THROWS_EXCEPTION(ReportPdfCanvas::FontNotEmbeddable,
                                     page.canvas->drawGlyphs(run.rawFont(), run.glyphIndexes(),
                                                             run.positions(), {1440, 1440}));
        }
    }

    // In a text, each such glyph is the missing-glyph box (glyph 0) of the text's own font,
    // where the glyph stands; the glyphs around it are the font's own, in the one face.
    void glyphsWithoutAFontAreTheMissingGlyphOfTheTextsFont_data() {
        QTest::addColumn<bool>("bold");
        QTest::newRow("regular") << false;
        QTest::newRow("bold") << true;
    }
    void glyphsWithoutAFontAreTheMissingGlyphOfTheTextsFont() {
        QFETCH(bool, bold);
        const QFont font = twipFont(bold);
        const std::optional<QString> script = textWithoutAFont(font);
        if (!script)
            QSKIP("the installed fonts cover every script that needs OpenType tables");
        const QString text = QStringLiteral("Name ") + *script + QStringLiteral(" (x)");
        qsizetype withoutFont = 0;
        QList<quint32> expected;
        for (const QGlyphRun& run : runsOf(font, text)) {
            const bool missing = !ReportCanvas::hasFont(run.rawFont());
            withoutFont += missing ? run.glyphIndexes().size() : 0;
            for (quint32 glyph : run.glyphIndexes())
                expected << (missing ? 0 : glyph);
        }
        QVERIFY(withoutFont > 0);

        PdfPage page;
        page.canvas->drawText(font, {1440, 1440}, text);
        const QByteArray content = page.canvas->endPage();
        QList<quint32> drawn = glyphCodes(content);
        std::sort(drawn.begin(), drawn.end()); // runs may come in any order
        std::sort(expected.begin(), expected.end());
        QCOMPARE(drawn, expected);
        QCOMPARE(content.count(" Tf\n"), 1); // one face, the text's own
        const QByteArray resources = page.fonts->write();
        QCOMPARE(resources.count(" 0 R"), 1);
    }
};

RUVIZIZ_REPORT_TEST_MAIN(ReportPdfFontsTest)
#include "tst_report_pdf_fonts.moc"
