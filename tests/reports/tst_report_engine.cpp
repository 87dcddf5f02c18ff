// The banded layout engine, checked on the page model it produces.
#include "ReportCard.h"
#include "data/AppError.h"
#include "reports/FontShapingTables.h"
#include "reports/NumberFormat.h"
#include "reports/ReportDataSource.h"
#include "reports/ReportGlyphCache.h"
#include "reports/ReportLayoutReader.h"
#include "reports/ReportPaginator.h"
#include "reports/ReportPainter.h"
#include "reports/ReportPlainFont.h"
#include "reports/ReportService.h"
#include "reports/ReportTextMeasure.h"
#include "support/ReportTestMain.h"
#include "support/ReportTexts.h"
#include "support/TestCollection.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTextLayout>
#include <memory>

namespace {
// A small layout: a title, a page header, a detail band with the card's name and notes, and
// the page footer with its number.
QByteArray notesLayout(bool notesGrow, int detailHeight) {
    // Fills %1 with the grow flag and %2 with the detail height. QString::arg only replaces
    // numbered markers, so the footer's "%p of %P" tokens survive into the document for the
    // painter to fill in for each page.
    return QStringLiteral(R"({
  "name": "drTest", "caption": "Test", "width": 10000,
  "query": "SELECT Card_Name, Notes FROM Card_Info ORDER BY Card_Name",
  "fonts": {"body": {"family": "Arial", "points": 10}},
  "bands": {
    "reportHeader": {"height": 600, "elements": [
      {"kind": "label", "text": "TITLE", "left": 0, "top": 0, "width": 5000}]},
    "pageHeader": {"height": 300, "elements": [
      {"kind": "label", "text": "HEADING", "left": 0, "top": 0, "width": 5000}]},
    "detail": {"height": %2, "elements": [
      {"kind": "field", "field": "Card_Name", "left": 0, "top": 0, "width": 2000},
      {"kind": "field", "field": "Notes", "left": 2200, "top": 0, "width": 3000,
       "grow": %1}]},
    "pageFooter": {"height": 300, "elements": [
      {"kind": "label", "text": "Page %p of %P", "left": 4000, "top": 0, "width": 2000}]}
  }})")
        .arg(notesGrow ? QStringLiteral("true") : QStringLiteral("false"))
        .arg(detailHeight)
        .toUtf8();
}

// Rows that flow in three columns of 3400 twips, 300 apart. The 4600-twip report header leaves
// room for two 4600-twip rows in each column of the first page; a later page has room for three.
QByteArray columnsLayout() {
    // A fixed layout with no placeholders, so it stays a raw byte array. The column pitch is 3400
    // + 300 = 3700 twips, the step the column test divides row offsets by.
    return QByteArray(R"({
  "name": "drColumns", "caption": "Columns", "width": 10800,
  "columns": 3, "columnWidth": 3400, "columnGap": 300,
  "query": "SELECT Card_Name FROM Card_Info ORDER BY Card_Name",
  "fonts": {"body": {"family": "Arial", "points": 10}},
  "bands": {
    "reportHeader": {"height": 4600, "elements": [
      {"kind": "label", "text": "TITLE", "left": 0, "top": 0, "width": 5000}]},
    "pageHeader": {"height": 300, "elements": [
      {"kind": "label", "text": "HEADING", "left": 0, "top": 0, "width": 5000}]},
    "detail": {"height": 4600, "elements": [
      {"kind": "field", "field": "Card_Name", "left": 0, "top": 0, "width": 3400}]},
    "pageFooter": {"height": 300, "elements": [
      {"kind": "label", "text": "FOOTER", "left": 0, "top": 0, "width": 5000}]},
    "reportFooter": {"height": 300, "elements": [
      {"kind": "label", "text": "END", "left": 0, "top": 0, "width": 5000}]}
  }})");
}

// A check box bound to one value, drawn in a 200-twip square.
QByteArray checkBoxLayout(const QString& value) {
    // The value is pasted into the query as an SQL literal, so a text row must bring its own
    // quotes ('True') while NULL and numbers go in bare. The query has no FROM, so it yields
    // exactly one row whatever the collection holds.
    return QStringLiteral(R"({
  "name": "drBox", "caption": "Box", "width": 10000,
  "query": "SELECT %1 AS Value, 'Row' AS Name",
  "bands": {
    "detail": {"height": 300, "elements": [
      {"kind": "checkbox", "field": "Value", "left": 100, "top": 50, "width": 200, "height": 200},
      {"kind": "field", "field": "Name", "left": 400, "top": 0, "width": 2000}]}
  }})")
        .arg(value)
        .toUtf8();
}

// Plain cards "Card 000", "Card 001" and so on.
QList<ReportCard> numberedCards(int count) {
    QList<ReportCard> cards;
    // The names are padded to three digits so the query's ORDER BY sorts them in number order:
    // "Card 009" comes before "Card 010", where unpadded "Card 10" would come before "Card 9".
    for (int i = 0; i < count; ++i)
        cards << ReportCard{QStringLiteral("Card %1").arg(i, 3, 10, QLatin1Char('0'))};
    return cards;
}

void insertNoted(Database& db, const QString& name, const QString& notes) {
    // The card row is inserted first and its Notes are set by a later update matched on the name,
    // so the update finds the row it needs.
    ReportCard{name}.insert(db);
    db.exec(QStringLiteral("UPDATE Card_Info SET Notes = ? WHERE Card_Name = ?"), {notes, name});
}

// Every text of the document lies between the top and bottom margins of its page.
void verifyOnThePage(const ReportDocument& document, const ReportLayout& layout) {
    // Walks every page. A baseline must lie strictly below the top margin, but it may sit exactly
    // on the bottom margin line.
    for (int index = 0; index < document.pageCount(); ++index) {
        for (const PageText& text : document.page(index).texts) {
            QVERIFY2(text.baseline > layout.topMargin, qPrintable(text.text));
            QVERIFY2(text.baseline <= layout.pageHeight - layout.bottomMargin,
                     qPrintable(text.text));
        }
    }
}
} // namespace

class ReportEngineTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each test gets a new collection, and cleanup destroys it, so no cards carry over from one
    // test to the next. The empty-collection and literal-row tests depend on that.
    void init() { m_collection = std::make_unique<TestCollection>(); }
    void cleanup() { m_collection.reset(); }

    void numberFormats_data() {
        // Each row gives a pattern, a value and the exact text expected. Quoted parts of a pattern
        // are copied as text, and the value is rounded to the pattern's decimals with halves going
        // up.
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        const QString money = QStringLiteral("\"$\"#,##0.00");
        QTest::newRow("money with a separator") << money << 1234.5 << "$1,234.50";
        QTest::newRow("money, millions") << money << 1234567.891 << "$1,234,567.89";
        QTest::newRow("money below one") << money << 0.3 << "$0.30";
        // 0.125 is exact in binary, so this row tests the half-up rule itself: it must give
        // "$0.13", not "$0.12".
        QTest::newRow("money, half a cent up") << money << 0.125 << "$0.13";
        // The minus sign goes before the quoted symbol, not between the symbol and the digits.
        QTest::newRow("money, negative") << money << -5.0 << "-$5.00";
        QTest::newRow("zero") << money << 0.0 << "$0.00";
        const QString euro = QStringLiteral("#,##0.00\" \u20ac\"");
        QTest::newRow("money, symbol after") << euro << 1234.5 << "1,234.50 \u20ac";
        QTest::newRow("money, symbol after, negative") << euro << -5.0 << "-5.00 \u20ac";
        // The quoted "#" and "0." are literal text around the number part: "#" + "1.50" + "0."
        // gives "#1.500.".
        QTest::newRow("quoted marks stay text") << "\"#\"#,##0.00\"0.\"" << 1.5 << "#1.500.";
        QTest::newRow("count") << "#,##0" << 12345.0 << "12,345";
        QTest::newRow("count, small") << "#,##0" << 7.0 << "7";
        // A positive value uses only the section before ';'. 999.999 rounds to 1000.00 and so
        // gains a group separator.
        QTest::newRow("money with negative section")
            << "$#,##0.00;($#,##0.00)" << 999.999 << "$1,000.00";
    }
    void numberFormats() {
        QFETCH(QString, pattern);
        QFETCH(double, value);
        QFETCH(QString, text);
        // The formatted text must match exactly, including the separators and the sign position.
        QCOMPARE(NumberFormat(pattern).format(value), text);
    }

    void groupsByTypeInOrderWithCardsByAffiliationThenName() {
        // The cards are grouped by type, then ordered by affiliation and name inside each group.
        // "Ship" and "SHIP" fall into one group. In it, the two Aurelian cards (Mid, Zeta) come
        // before the Veth one (Alpha). The first card, Mid Ship, spells its type "SHIP", so that
        // is the heading.
        const QList<ReportCard> cards{
            {QStringLiteral("Zeta Ship"), QStringLiteral("Ship"), QStringLiteral("Aurelian")},
            {QStringLiteral("Alpha Ship"), QStringLiteral("Ship"), QStringLiteral("Veth")},
            {QStringLiteral("Mid Ship"), QStringLiteral("SHIP"), QStringLiteral("Aurelian")},
            {QStringLiteral("Beta Event"), QStringLiteral("Event")},
            {QStringLiteral("Alpha Mission"), QStringLiteral("Mission")},
            {QStringLiteral("Alpha Event"), QStringLiteral("Event")}};
        insertAll(m_collection->db(), cards);
        const PreparedReport report = ReportService::prepare(m_collection->db(), {});
        QStringList order;
        for (const QString& text : allTexts(report.document)) {
            // Keeps only exact type headings and names starting with one of the four prefixes and
            // drops every other page text. So `order` records the sequence in which groups and
            // their cards appear in the document.
            if (text.contains(QRegularExpression(QStringLiteral("^(Event|Mission|Ship|SHIP)$|"
                                                                "^(Alpha|Beta|Mid|Zeta) "))))
                order << text;
        }
        // Types differing only in case form one group, as the database compares them; the
        // heading shows the type as its first card has it.
        QCOMPARE(order,
                 QStringList({"Event", "Alpha Event", "Beta Event", "Mission", "Alpha Mission",
                              "SHIP", "Mid Ship", "Zeta Ship", "Alpha Ship"}));
        // Six cards were inserted, and the text right after the "Total Different Cards:" label
        // must be that count.
        QVERIFY(allTexts(report.document).contains(QStringLiteral("6")));
        const int total =
            int(allTexts(report.document).indexOf(QStringLiteral("Total Different Cards:")));
        QCOMPARE(allTexts(report.document).at(total + 1), QStringLiteral("6"));
    }

    void priceTotalsAreExactToTheCent() {
        // Builds a card of the given type whose first slot holds the owned count and the value of
        // one copy. The price report multiplies the two.
        const auto priced = [](const QString& name, const QString& type, int owned, double value) {
            ReportCard card{name, type};
            card.slots[0] = slot(QStringLiteral("First Light"), owned, value);
            return card;
        };
        QList<ReportCard> cards{
            priced(QStringLiteral("Big"), QStringLiteral("Artifact"), 1, 1000.25),
            priced(QStringLiteral("Pair"), QStringLiteral("Artifact"), 2, 117.125)};
        // Ten dimes: summed as doubles they come to 0.9999999999999999.
        for (int i = 0; i < 10; ++i)
            cards << priced(QStringLiteral("Dime %1").arg(i), QStringLiteral("Event"), 1, 0.1);
        // The Artifact group sorts before Event, which fixes which "Total Value:" occurrence is
        // which below.
        insertAll(m_collection->db(), cards);
        ReportRequest request;
        request.kind = ReportRequest::Kind::PriceDetail;
        const PreparedReport report = ReportService::prepare(m_collection->db(), request);
        const QStringList texts = allTexts(report.document);
        // Finds the nth (0-based) occurrence of a label by searching again from one past the
        // previous hit, then returns the text after it. It returns an empty QString when the label
        // is absent.
        const auto after = [&](const QString& label, int nth = 0) {
            qsizetype at = -1;
            for (int i = 0; i <= nth; ++i)
                at = texts.indexOf(label, at + 1);
            return at < 0 ? QString() : texts.value(at + 1);
        };
        // Artifact group: 1 × 1000.25 + 2 × 117.125 = 1000.25 + 234.25 = 1234.50.
        QCOMPARE(after(QStringLiteral("Total Value:"), 0), QStringLiteral("$1,234.50"));
        // The second group, Event: the ten 0.1 values must total exactly $1.00 even though a
        // double sum falls just short.
        QCOMPARE(after(QStringLiteral("Total Value:"), 1), QStringLiteral("$1.00"));
        // Grand total 1234.50 + 1.00 = 1235.50. It must come out to the cent, not as a drifted
        // double.
        QCOMPARE(after(QStringLiteral("Total of all cards owned shown in this report:")),
                 QStringLiteral("$1,235.50"));
        // Pair's own line: two copies at 117.125 each come to 234.25.
        QVERIFY(texts.contains(QStringLiteral("$234.25")));
        // The group footer names its group before the "Total Value:" label.
        QCOMPARE(texts.at(texts.indexOf(QStringLiteral("Total Value:")) - 1),
                 QStringLiteral("Artifact"));
    }

    void pagesAreNumberedOfTheirCount() {
        // 150 one-line cards are enough to span at least three pages of the inventory layout.
        insertAll(m_collection->db(), numberedCards(150));
        const PreparedReport report = ReportService::prepare(m_collection->db(), {});
        const ReportDocument& document = report.document;
        QVERIFY(document.pageCount() >= 3);
        // A fixed date makes the "%D" expansion checked below predictable.
        const ReportPainter painter(document, QDate(2026, 3, 4));
        for (int page = 0; page < document.pageCount(); ++page) {
            const QStringList texts = document.texts(page);
            // The stored document keeps the raw tokens; only the painter replaces them.
            QVERIFY(texts.contains(QStringLiteral("Page %p of %P")));
            // fillTokens puts the 1-based page number in place of %p and the page count in place
            // of %P. For example, index 0 of a 3-page document gives "Page 1 of 3".
            QCOMPARE(painter.fillTokens(QStringLiteral("Page %p of %P"), page),
                     QStringLiteral("Page %1 of %2").arg(page + 1).arg(document.pageCount()));
            // The report header only on the first page, the page header on every page.
            QCOMPARE(texts.contains(QStringLiteral("VELOR Inventory Report")), page == 0);
            // "Card Name" is the page header's column heading, so it must appear exactly once on
            // every page.
            QCOMPARE(texts.count(QStringLiteral("Card Name")), 1);
        }
        QVERIFY(painter.fillTokens(QStringLiteral("Report Date: %D"), 0)
                    .endsWith(ReportPainter::longDate(QDate(2026, 3, 4))));
        // Every card is listed exactly once.
        const QStringList texts = allTexts(document);
        // Each card name must appear exactly once across all pages: none is dropped at a page
        // break and none is repeated.
        for (int i = 0; i < 150; ++i)
            QCOMPARE(texts.count(QStringLiteral("Card %1").arg(i, 3, 10, QLatin1Char('0'))), 1);
    }

    void repeatedShortTextsAreShapedOnceAndOthersNever() {
        const QList<QFont> fonts{
            ReportTextMeasure::twipFont({QStringLiteral("Arial"), 8, false, false}),
            ReportTextMeasure::twipFont({QStringLiteral("Arial"), 10, true, false})};
        // The cache addresses fonts by their position in this list: 0 is the 8-point regular
        // Arial, 1 is the 10-point bold.
        ReportGlyphCache cache(fonts);
        const QString rarity = QStringLiteral("Very Rare");
        // One character longer than the cache accepts, so this text is never shaped or stored.
        const QString note(ReportGlyphCache::longestText + 1, QLatin1Char('x'));
        // The first lookup of a text is a miss. The second returns a valid entry carrying its
        // glyph runs, so only texts that recur pay for shaping.
        QVERIFY(!cache.find(0, rarity).valid); // a text that stands once is drawn as it is
        QVERIFY(cache.find(0, rarity).valid);
        QVERIFY(!cache.find(0, rarity).runs.isEmpty());
        // Entries are kept per font index: a text already cached for font 0 is still a miss on its
        // first lookup for font 1.
        QVERIFY(!cache.find(1, rarity).valid); // shaped per font
        QVERIFY(cache.find(1, rarity).valid);
        // Two lookups in a row prove that an over-long text never becomes valid.
        QVERIFY(!cache.find(0, note).valid);
        QVERIFY(!cache.find(0, note).valid);
        // The list holds two fonts, so index 7 matches none and the lookup is never valid.
        QVERIFY(!cache.find(7, rarity).valid);
    }

    // Plain text laid out from a font's advances and pair kerning is as wide, and its glyphs
    // stand exactly where, Qt's own layout puts them, in every form of a report font; any other
    // text is left to shaping.
    void plainTextStandsWhereQtLaysItOut_data() {
        // Rows marked true must take the plain path. Anything with characters above Latin-1, a
        // soft hyphen, a no-break space, a tab or no text at all must be refused and left to
        // shaping.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("plain");
        QTest::newRow("kerned pairs") << "AVATAR Ty. Wo, r. LT" << true;
        QTest::newRow("digits and signs alone") << "$1,234.50" << true;
        QTest::newRow("a count") << " 7" << true;
        QTest::newRow("Latin-1 letters") << "\u00c9quipe \u00d8rsted Stra\u00dfe" << true;
        QTest::newRow("blanks at both ends") << "  Two  Blanks  " << true;
        QTest::newRow("apostrophes, slash") << "O'Dell's Cache - 2/3 (#4)" << true;
        QTest::newRow("beyond Latin-1") << "\u00c9quipe \u2116 7 \u2014 \u2606" << false;
        QTest::newRow("soft hyphen") << "co\u00admmand" << false;
        QTest::newRow("no-break space") << "10\u00a0km" << false;
        QTest::newRow("tab") << "a\tb" << false;
        QTest::newRow("empty") << "" << false;
    }
    void plainTextStandsWhereQtLaysItOut() {
        QFETCH(QString, text);
        QFETCH(bool, plain);
        QFont condensed = ReportTextMeasure::twipFont({QStringLiteral("Arial"), 8, false, false});
        // Stretch 80 adds a condensed form to the fonts checked, as condensed fields use.
        condensed.setStretch(80);
        const QList<QFont> fonts{
            ReportTextMeasure::twipFont({QStringLiteral("Arial"), 8, false, false}),
            ReportTextMeasure::twipFont({QStringLiteral("Arial"), 10, true, false}),
            ReportTextMeasure::twipFont({QStringLiteral("Arial"), 9, false, true}), condensed};
        for (const QFont& font : fonts) {
            ReportPlainFont layout(font);
            // QSKIP ends the whole data row, including any font of the list not yet checked.
            if (!FontShapingTables::onlyPairKerning(layout.rawFont()))
                QSKIP("the report font substitutes glyphs: all its text is shaped");
            QList<quint32> glyphs;
            QList<QPointF> positions;
            double width = -1;
            // Both calls report by their return value whether the text can be laid out plainly.
            // Their outputs are compared only when it can.
            QCOMPARE(layout.glyphs(text, glyphs, positions), plain);
            QCOMPARE(layout.width(text, width), plain);
            if (!plain)
                continue;
            const double expected = QFontMetricsF(font).horizontalAdvance(text);
            // Exact equality, with no tolerance: the plain width must match Qt's advance bit for
            // bit, so nothing measured one way overflows when drawn the other way.
            QVERIFY2(width == expected,
                     qPrintable(QStringLiteral("%1 %2").arg(width).arg(expected)));
            // Qt's own single-line layout of the same text in the same font is the reference the
            // plain layout must match.
            QTextLayout reference(text, font);
            reference.beginLayout();
            const QTextLine line = reference.createLine();
            reference.endLayout();
            const QList<QGlyphRun> runs = reference.glyphRuns();
            // Text that Qt keeps in one glyph run of the same raw font can be compared glyph for
            // glyph.
            QCOMPARE(runs.size(), 1);
            QVERIFY(runs.first().rawFont() == layout.rawFont());
            QCOMPARE(glyphs, runs.first().glyphIndexes());
            QList<QPointF> onBaseline = runs.first().positions();
            // QTextLayout measures glyph y from the line's top. Subtracting the ascent moves its
            // positions onto the baseline, the frame the plain layout's positions are compared in.
            for (QPointF& position : onBaseline)
                position.ry() -= line.ascent();
            for (qsizetype i = 0; i < positions.size(); ++i)
                QVERIFY2(positions.at(i) == onBaseline.at(i), qPrintable(QString::number(i)));
        }
    }

    // Shaping that substitutes glyphs (ligatures) leaves a font to be shaped for all its text.
    void aFontWithLigaturesIsShaped() {
        // A font known to substitute glyphs, so its shaping tables hold more than pair kerning.
        QFont dejaVu =
            ReportTextMeasure::twipFont({QStringLiteral("DejaVu Sans"), 8, false, false});
        const ReportPlainFont layout(dejaVu);
        // If the matched family is not DejaVu Sans, the system substituted another font and the
        // test means nothing, so it is skipped.
        if (!layout.rawFont().familyName().startsWith(QLatin1String("DejaVu Sans")))
            QSKIP("DejaVu Sans is not installed");
        QVERIFY(!FontShapingTables::onlyPairKerning(layout.rawFont()));
        ReportPlainFont shaped(dejaVu);
        double width = 0;
        // Even a short text with no ligature is refused: once the font substitutes glyphs, the
        // plain path is off for all its text.
        QVERIFY(!shaped.width(QStringLiteral("Card"), width));
    }

    // Texts drawn from their shaped glyphs look exactly as texts drawn the first time.
    void shapedTextsPaintAsTheyWereFirstDrawn() {
        // Enough cards for several pages, so "Card Name" and other repeated texts recur and become
        // cached.
        insertAll(m_collection->db(), numberedCards(150));
        const PreparedReport report = ReportService::prepare(m_collection->db(), {});
        const ReportDocument& document = report.document;
        QVERIFY(document.pageCount() >= 3);
        const auto paint = [&](const ReportPainter& painter, int page) {
            // Each page is painted onto its own white image. beginTwips scales the painter from
            // the document's twips to the image at 96 dots per inch.
            QImage image(816, 1056, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter device(&image);
            ReportPainter::beginTwips(device, 96);
            painter.paintPage(device, page);
            return image;
        };
        const int last = document.pageCount() - 1;
        // The fresh painter draws the last page first, so every text on it is drawn uncached.
        const ReportPainter fresh(document, QDate(2026, 3, 4));
        const QImage first = paint(fresh, last);
        const ReportPainter warm(document, QDate(2026, 3, 4));
        // The warm painter draws all earlier pages first, so texts that recur are already shaped
        // and cached when it reaches the last page.
        for (int page = 0; page < last; ++page)
            paint(warm, page);
        // A pixel-exact comparison: drawing from cached glyphs must not move or alter anything.
        QCOMPARE(paint(warm, last), first);
    }

    void longNamesGrowTheirRowAndOtherFieldsAreCut() {
        // A name far wider than its column, plus a rarity too long for its field, in the inventory
        // report.
        const QString longName =
            QStringLiteral("Commander Aveline Delacroix-Sen of the Outer Reaches Survey Fleet");
        ReportCard card{longName, QStringLiteral("Event"), QStringLiteral("Free Traders Guild")};
        card.rarity = QStringLiteral("Extraordinarily Rare");
        card.insert(m_collection->db());
        ReportCard{QStringLiteral("Next Card")}.insert(m_collection->db());
        const PreparedReport report = ReportService::prepare(m_collection->db(), {});
        const ReportLayout layout = ReportLayoutReader::builtIn(QStringLiteral("drInventory"));
        // Measures with the inventory layout's own fonts, so widths match what the engine used.
        ReportTextMeasure measure(layout.fonts);
        const int body = measure.fontIndex(QStringLiteral("body"));
        const ReportPage page = report.document.page(0);
        QStringList nameLines;
        int lastNameBaseline = 0;
        int nextBaseline = 0;
        int firstBaseline = 0;
        for (const PageText& text : page.texts) {
            // Wrapped pieces of the long name are the texts at the left margin that are substrings
            // of it. The length above 3 keeps short texts from matching by chance.
            if (longName.contains(text.text) && text.text.size() > 3 &&
                text.x == layout.leftMargin()) {
                if (nameLines.isEmpty())
                    firstBaseline = text.baseline;
                nameLines << text.text;
                lastNameBaseline = text.baseline;
                // Each wrapped line must fit the name column's width.
                QVERIFY(measure.width(body, text.text) <= 2304);
            }
            if (text.text == QLatin1String("Next Card"))
                nextBaseline = text.baseline;
            // The rarity is cut or condensed, not wrapped: its single text must fit its column at
            // the font it is drawn in.
            if (text.text.startsWith(QLatin1String("Extraordin")))
                QVERIFY(QFontMetricsF(report.document.fonts.at(text.font))
                            .horizontalAdvance(text.text) <= 792);
        }
        QVERIFY(nameLines.size() >= 2);
        // Spaces are dropped before comparing because wrapping may consume the space at each
        // break. What remains must be the whole name, in order.
        QCOMPARE(nameLines.join(QString()).remove(' '), QString(longName).remove(' '));
        // The next row starts below the grown row, not at the design height.
        QVERIFY(nextBaseline > lastNameBaseline);
        // The next card starts at least one line height per wrapped line below the first, so the
        // grown row pushes later rows down.
        QVERIFY(nextBaseline - firstBaseline >= measure.lineHeight(body) * nameLines.size());
    }

    void fieldsThatDoNotFitAreCondensedBeforeTheyAreCut_data() {
        QTest::addColumn<QString>("rarity");
        QTest::addColumn<QString>("affiliation");
        QTest::addColumn<QString>("shownRarity");
        QTest::addColumn<QString>("shownAffiliation");
        // A value too wide for its column at the layout font but fitting once the font is
        // condensed.
        QTest::newRow("condensed whole") << "Uncommon"
                                         << "Non-Aligned"
                                         << "Uncommon"
                                         << "Non-Aligned";
        QTest::newRow("fits as it is") << "Rare"
                                       << "N/A"
                                       << "Rare"
                                       << "N/A";
        // Values too long even at the smallest allowed font; the row's "*" means they are expected
        // cut with an ellipsis.
        QTest::newRow("too long even condensed") << "Extraordinarily Rare Promotional"
                                                 << "Aurelian Compact of the Nine Worlds"
                                                 << "*"
                                                 << "*";
    }
    void fieldsThatDoNotFitAreCondensedBeforeTheyAreCut() {
        QFETCH(QString, rarity);
        QFETCH(QString, affiliation);
        QFETCH(QString, shownRarity);
        QFETCH(QString, shownAffiliation);
        ReportCard card{QStringLiteral("Card"), QStringLiteral("Event"), affiliation};
        card.rarity = rarity;
        card.insert(m_collection->db());
        const PreparedReport report = ReportService::prepare(m_collection->db(), {});
        const ReportLayout layout = ReportLayoutReader::builtIn(QStringLiteral("drInventory"));
        // The column bounds below are taken as the inventory layout defines them.
        const int columnWidth = 792; // both columns, as the layout has them
        const int rarityX = layout.leftMargin() + 2376;
        const int affiliationX = layout.leftMargin() + 3240;
        // The detail row is the one on the card name's baseline (headings share the columns).
        int rowBaseline = -1;
        // Column headings share the x ranges, so the detail row is singled out by the card name's
        // baseline.
        for (const PageText& text : report.document.page(0).texts) {
            if (text.text == QLatin1String("Card") && text.x == layout.leftMargin())
                rowBaseline = text.baseline;
        }
        QVERIFY(rowBaseline > 0);
        QMap<int, PageText> byColumn;
        for (const PageText& text : report.document.page(0).texts) {
            if (text.baseline != rowBaseline)
                continue;
            // Only the first text found in each column range on that baseline is kept.
            if (text.x >= rarityX && text.x < rarityX + columnWidth && !byColumn.contains(rarityX))
                byColumn.insert(rarityX, text);
            else if (text.x >= affiliationX && text.x < affiliationX + columnWidth &&
                     !byColumn.contains(affiliationX))
                byColumn.insert(affiliationX, text);
        }
        QVERIFY(byColumn.contains(rarityX) && byColumn.contains(affiliationX));
        const auto check = [&](const PageText& text, const QString& value, const QString& shown) {
            const QFont& font = report.document.fonts.at(text.font);
            QVERIFY2(QFontMetricsF(font).horizontalAdvance(text.text) <= columnWidth,
                     qPrintable(text.text));
            // Never below 75 % and 6 pt.
            QVERIFY(font.stretch() == QFont::AnyStretch || font.stretch() >= 75);
            QVERIFY(font.pixelSize() >= 120);
            if (shown != QLatin1String("*")) {
                QCOMPARE(text.text, shown);
                return;
            }
            // Cut last, with an ellipsis after at least three characters of the value.
            QVERIFY2(text.text.endsWith(QChar(0x2026)), qPrintable(text.text));
            QVERIFY(text.text.size() >= 4);
            QVERIFY(value.startsWith(text.text.chopped(1)));
            // A value is cut only after condensing has reached both floors, 75 % stretch and 120
            // twips.
            QCOMPARE(font.stretch(), 75);
            QCOMPARE(font.pixelSize(), 120);
        };
        check(byColumn.value(rarityX), rarity, shownRarity);
        check(byColumn.value(affiliationX), affiliation, shownAffiliation);
        // A value that fits keeps the layout's own font.
        if (rarity == QLatin1String("Rare"))
            QCOMPARE(report.document.fonts.at(byColumn.value(rarityX).font).stretch(),
                     ReportTextMeasure::twipFont({}).stretch());
    }

    void aBandThatDoesNotFitMovesToTheNextPage() {
        // Six rows of fixed height, with notes that do not grow, so only the band height decides
        // page breaks.
        for (int i = 0; i < 6; ++i)
            insertNoted(m_collection->db(), QStringLiteral("Row %1").arg(i),
                        QStringLiteral("note %1").arg(i));
        // A 5000-twip detail band. With the 600 + 300 headers, page one has 14100 − 900 = 13200
        // twips, enough for two rows but not three (15000). Later pages have 13800, still two.
        const ReportLayout layout = ReportLayoutReader::read(notesLayout(false, 5000));
        ReportDataSource rows(m_collection->db(), layout.query, layout.groupBy);
        const ReportDocument document = ReportPaginator(layout).paginate(rows);
        // 15840 - 720 - 720 - 300 (footer) leaves room for two 5000-twip rows after the headers.
        QCOMPARE(document.pageCount(), 3);
        for (int page = 0; page < 3; ++page) {
            const QStringList texts = document.texts(page);
            // Each page holds exactly two rows, and each row keeps its note with it: a band moves
            // as a whole.
            QCOMPARE(texts.filter(QRegularExpression(QStringLiteral("^Row \\d$"))).size(), 2);
            QCOMPARE(texts.filter(QRegularExpression(QStringLiteral("^note \\d$"))).size(), 2);
        }
        verifyOnThePage(document, layout);
    }

    void aBandTallerThanAPageIsSplitNeverDrawnOffThePage() {
        QStringList words;
        // 1500 numbered words make a note far taller than one page once it grows.
        for (int i = 0; i < 1500; ++i)
            words << QStringLiteral("word%1").arg(i);
        insertNoted(m_collection->db(), QStringLiteral("Huge"), words.join(' '));
        insertNoted(m_collection->db(), QStringLiteral("Small"), QStringLiteral("after"));
        // A growing notes field in a 240-twip detail band, so the band must split across pages.
        const ReportLayout layout = ReportLayoutReader::read(notesLayout(true, 240));
        ReportDataSource rows(m_collection->db(), layout.query, layout.groupBy);
        const ReportDocument document = ReportPaginator(layout).paginate(rows);
        QVERIFY(document.pageCount() >= 3);
        verifyOnThePage(document, layout);
        // Nothing lost, nothing repeated, in order.
        QStringList printed;
        // Each printed line of the note is split back into words. Together they must give the
        // original list, proving no word was lost, repeated or reordered at a split.
        for (const QString& text : allTexts(document)) {
            if (text.startsWith(QLatin1String("word")))
                printed << text.split(' ');
        }
        QCOMPARE(printed, words);
        // The following row comes after the split band and ends up on the last page.
        QVERIFY(document.texts(document.pageCount() - 1).contains(QStringLiteral("after")));
        // The page header and footer are on every page.
        for (int page = 0; page < document.pageCount(); ++page) {
            // Every page of the split band still gets its own page header and footer.
            QCOMPARE(document.texts(page).count(QStringLiteral("HEADING")), 1);
            QCOMPARE(document.texts(page).count(QStringLiteral("Page %p of %P")), 1);
        }
    }

    // Rows fill the first column down the page, then the next, then the next page; "1.2x3" is
    // three rows in a row on page 1, column 2. The page header and footer stay where a layout
    // without columns has them, and the report footer follows the deepest column.
    void detailRowsFlowDownTheColumnsThenThePages_data() {
        // Rows is how many cards to insert, placed is the expected run-length placement, and
        // endPage is the 1-based page holding the report footer. With two rows, page one is left
        // with no room for the footer, so it moves to page 2.
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("placed");
        QTest::addColumn<int>("endPage");
        QTest::newRow("one row") << 1 << "1.1x1" << 1;
        QTest::newRow("a full column") << 2 << "1.1x2" << 2;
        QTest::newRow("into the second column") << 3 << "1.1x2 1.2x1" << 2;
        QTest::newRow("a full first page") << 6 << "1.1x2 1.2x2 1.3x2" << 2;
        QTest::newRow("into the next page") << 7 << "1.1x2 1.2x2 1.3x2 2.1x1" << 2;
        // Page 1 takes 2 per column (6), later pages take 3 per column (9). So 16 rows give 6 + 9
        // + 1, and the last one opens page 3.
        QTest::newRow("three pages") << 16 << "1.1x2 1.2x2 1.3x2 2.1x3 2.2x3 2.3x3 3.1x1" << 3;
    }
    void detailRowsFlowDownTheColumnsThenThePages() {
        QFETCH(int, rows);
        QFETCH(QString, placed);
        QFETCH(int, endPage);
        // Cards from numberedCards sort by name, so rows arrive in insertion order.
        insertAll(m_collection->db(), numberedCards(rows));
        const ReportLayout layout = ReportLayoutReader::read(columnsLayout());
        ReportDataSource source(m_collection->db(), layout.query, layout.groupBy);
        const ReportDocument document = ReportPaginator(layout).paginate(source);
        const int left = layout.leftMargin();
        QStringList runs;
        QString last;
        int run = 0;
        QHash<int, int> columnTops; // by page
        for (int page = 0; page < document.pageCount(); ++page) {
            int previousBaseline = 0;
            QString previousColumn;
            for (const PageText& text : document.page(page).texts) {
                if (!text.text.startsWith(QLatin1String("Card "))) {
                    // Everything but the rows stands at the report's left edge.
                    QCOMPARE(text.x, left);
                    continue;
                }
                const int offset = text.x - left;
                // Row texts sit at multiples of the 3700-twip pitch. The quotient gives the
                // 0-based column.
                QCOMPARE(offset % 3700, 0);
                const QString at = QStringLiteral("%1.%2").arg(page + 1).arg(offset / 3700 + 1);
                // Down a column, each row below the last; every column of a page starts at one
                // height.
                if (at == previousColumn)
                    QVERIFY(text.baseline > previousBaseline);
                else if (columnTops.contains(page))
                    QCOMPARE(text.baseline, columnTops.value(page));
                else
                    columnTops.insert(page, text.baseline);
                previousColumn = at;
                previousBaseline = text.baseline;
                // Run-length encoding: when the page.column label changes, the finished run is
                // emitted as "label x count" and counting restarts.
                if (at != last && run > 0) {
                    runs << QStringLiteral("%1x%2").arg(last).arg(run);
                    run = 0;
                }
                last = at;
                ++run;
            }
        }
        // The loop only emits a run when a new one starts, so the last run is added here.
        runs << QStringLiteral("%1x%2").arg(last).arg(run);
        QCOMPARE(runs.join(' '), placed);
        for (int page = 0; page < document.pageCount(); ++page) {
            QCOMPARE(document.texts(page).count(QStringLiteral("HEADING")), 1);
            QCOMPARE(document.texts(page).count(QStringLiteral("FOOTER")), 1);
        }
        QCOMPARE(document.pageCount(), endPage);
        const ReportPage end = document.page(endPage - 1);
        int endBaseline = 0;
        int deepestRow = 0;
        for (const PageText& text : end.texts) {
            if (text.text == QLatin1String("END"))
                endBaseline = text.baseline;
            if (text.text.startsWith(QLatin1String("Card ")))
                deepestRow = std::max(deepestRow, text.baseline);
        }
        // On its page, below the deepest column of rows there, if any.
        QVERIFY(endBaseline > 0);
        // The report footer comes at least a full 4600-twip row below the deepest row baseline on
        // its page. A page without rows (deepestRow 0) only needs the footer present.
        QVERIFY(deepestRow == 0 || endBaseline >= deepestRow + 4600);
        verifyOnThePage(document, layout);
    }

    void aCheckBoxIsTickedWhenItsFieldIsTrue_data() {
        // Ticked means a nonzero number, a number in text (leading blanks allowed) or the text
        // 'True'. Zero in any form, NULL, empty text, 'false' and other words leave the box empty.
        QTest::addColumn<QString>("value"); // an SQL literal
        QTest::addColumn<bool>("ticked");
        QTest::newRow("one") << "1" << true;
        QTest::newRow("a count") << "12" << true;
        QTest::newRow("a fraction") << "0.5" << true;
        QTest::newRow("below zero") << "-1" << true;
        QTest::newRow("true") << "'True'" << true;
        QTest::newRow("a count as text") << "' 3'" << true;
        QTest::newRow("zero") << "0" << false;
        QTest::newRow("zero as text") << "'0.0'" << false;
        QTest::newRow("null") << "NULL" << false;
        QTest::newRow("empty") << "''" << false;
        QTest::newRow("false") << "'false'" << false;
        QTest::newRow("other text") << "'yes'" << false;
    }
    void aCheckBoxIsTickedWhenItsFieldIsTrue() {
        QFETCH(QString, value);
        QFETCH(bool, ticked);
        const ReportLayout layout = ReportLayoutReader::read(checkBoxLayout(value));
        ReportDataSource rows(m_collection->db(), layout.query, layout.groupBy);
        const ReportDocument document = ReportPaginator(layout).paginate(rows);
        const ReportPage page = document.page(0);
        // The box draws no text, so the only text is the row's name.
        QCOMPARE(page.texts.size(), size_t(1));
        // A closed 200-twip square just before the row's text, ticked inside or empty.
        const QRect box = checkBoxBefore(page, page.texts.front());
        // The box's top-left is the element's 100/50 offset added to the margins.
        QCOMPARE(box.topLeft(), QPoint(layout.leftMargin() + 100, layout.topMargin + 50));
        // 201 rather than 200: the square's far edges are drawn on its 200-twip bounds, so the box
        // spans both end coordinates.
        QCOMPARE(box.size(), QSize(201, 201));
        QCOMPARE(slantingStrokesIn(page, box), ticked ? 2 : 0);
        // Four sides for the empty box, plus the two slanting tick strokes when ticked.
        QCOMPARE(page.lines.size(), size_t(ticked ? 6 : 4));
    }

    void runTimeCaptionsReplaceTheLayoutCaptions_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("absent");
        // Each kind shows captions built from the request, and a placeholder caption of the layout
        // must not survive.
        QTest::newRow("cards needed") << int(ReportRequest::Kind::CardsNeeded)
                                      << QStringList{"Where no more than 3 card(s) are owned."}
                                      << "Where no more than 1 cards are owned.";
        QTest::newRow("single set")
            << int(ReportRequest::Kind::SingleSet) << QStringList{"O'Dell's Cache"} << "";
        QTest::newRow("price by set")
            << int(ReportRequest::Kind::PriceDetail) << QStringList{"O'Dell's Cache"} << "";
        QTest::newRow("checklist")
            << int(ReportRequest::Kind::Checklist)
            << QStringList{"O'Dell's Cache", "No cards of this set are recorded yet."} << "";
        // The requested skills are listed as " - Skill" lines, and the layout caption "Label3" is
        // replaced.
        QTest::newRow("skills") << int(ReportRequest::Kind::SkillMatch)
                                << QStringList{"PERSONNEL SKILLS", " - Honor", " - Medicine"}
                                << "Label3";
    }
    void runTimeCaptionsReplaceTheLayoutCaptions() {
        QFETCH(int, kind);
        QFETCH(QStringList, expected);
        QFETCH(QString, absent);
        ReportRequest request;
        // One request sets every field; each kind reads only the fields it needs.
        request.kind = ReportRequest::Kind(kind);
        request.needed = 3;
        request.setName = QStringLiteral("O'Dell's Cache");
        request.priceBySet = true;
        request.skills = QStringList{"Honor", "N/A", "Medicine"};
        const PreparedReport report = ReportService::prepare(m_collection->db(), request);
        const QStringList texts = report.document.texts(0);
        for (const QString& text : expected)
            QVERIFY2(texts.contains(text), qPrintable(text));
        if (!absent.isEmpty())
            QVERIFY(!texts.contains(absent));
        // The document's caption is the built-in layout's caption for that report, not a run-time
        // text.
        QCOMPARE(report.document.caption,
                 ReportLayoutReader::builtIn(request.reportName()).caption);
    }

    void brokenLayoutsAreRefused_data() {
        QTest::addColumn<QByteArray>("json");
        // Every row must be rejected at read time with an AppError, not later during pagination.
        QTest::newRow("not json") << QByteArray("{ nope");
        QTest::newRow("unknown kind") << QByteArray(
            R"({"name":"x","query":"SELECT 1","width":100,"bands":{"detail":{"elements":[)"
            R"({"kind":"picture"}]}}})");
        QTest::newRow("unknown font") << QByteArray(
            R"({"name":"x","query":"SELECT 1","width":100,"bands":{"detail":{"elements":[)"
            R"({"kind":"label","font":"huge"}]}}})");
        QTest::newRow("field without column") << QByteArray(
            R"({"name":"x","query":"SELECT 1","width":100,"bands":{"detail":{"elements":[)"
            R"({"kind":"field"}]}}})");
        QTest::newRow("check box without column") << QByteArray(
            R"({"name":"x","query":"SELECT 1","width":100,"bands":{"detail":{"elements":[)"
            R"({"kind":"checkbox"}]}}})");
        QTest::newRow("no columns")
            << QByteArray(R"({"name":"x","query":"SELECT 1","width":100,"columns":0})");
        // Three 30-twip columns with two 6-twip gaps need 102 twips, more than the 100-twip width.
        QTest::newRow("columns wider than the report") << QByteArray(
            R"({"name":"x","query":"SELECT 1","width":100,"columns":3,"columnWidth":30,)"
            R"("columnGap":6})");
    }
    void brokenLayoutsAreRefused() {
        QFETCH(QByteArray, json);
        QVERIFY_THROWS_EXCEPTION(AppError, ReportLayoutReader::read(json));
    }

    void aLayoutWhosePageHeaderFillsThePageStillEnds() {
        for (int i = 0; i < 3; ++i)
            insertNoted(m_collection->db(), QStringLiteral("Row %1").arg(i),
                        QStringLiteral("note"));
        ReportLayout layout = ReportLayoutReader::read(notesLayout(false, 240));
        // A page header taller than the page, ending with a rule near its bottom. Pagination must
        // still end and place every row rather than loop for ever.
        layout.pageHeader.height = 20000;
        ReportElement rule;
        rule.kind = ReportElement::Kind::Line;
        rule.top = 19000;
        rule.width = 1000;
        layout.pageHeader.elements.append(rule);
        rule.top = 200;
        // The same rule, moved near the top, also goes into the detail band so rows carry lines as
        // well as text.
        layout.detail.elements.append(rule);
        ReportDataSource rows(m_collection->db(), layout.query, layout.groupBy);
        const ReportDocument document = ReportPaginator(layout).paginate(rows);
        const QStringList texts = allTexts(document);
        for (int i = 0; i < 3; ++i)
            QVERIFY(texts.contains(QStringLiteral("Row %1").arg(i)));
    }

    void aFieldBoundToAMissingColumnIsAnError() {
        ReportLayout layout = ReportLayoutReader::read(notesLayout(false, 240));
        // The layout reader does not check fields against the query's columns, so the missing
        // column shows up only when pagination binds the row. It must raise AppError there.
        layout.detail.elements[1].field = QStringLiteral("No_Such_Column");
        ReportDataSource rows(m_collection->db(), layout.query, layout.groupBy);
        QVERIFY_THROWS_EXCEPTION(AppError, ReportPaginator(layout).paginate(rows));
    }

    void anEmptyCollectionStillGivesOnePageWithZeroTotals() {
        ReportRequest request;
        request.kind = ReportRequest::Kind::PriceDetail;
        const PreparedReport report = ReportService::prepare(m_collection->db(), request);
        // An empty collection still gives exactly one page, carrying a zero grand total but no
        // group footer.
        QCOMPARE(report.document.pageCount(), 1);
        QVERIFY(report.document.texts(0).contains(QStringLiteral("$0.00")));
        QVERIFY(!report.document.texts(0).contains(QStringLiteral("Total Value:")));
    }

private:
    // Created by init and destroyed by cleanup, so it exists only while one test runs.
    std::unique_ptr<TestCollection> m_collection;
};

RUVIZIZ_REPORT_TEST_MAIN(ReportEngineTest)
#include "tst_report_engine.moc"
