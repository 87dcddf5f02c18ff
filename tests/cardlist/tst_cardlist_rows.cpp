// Row heights: the fast wrap that sizes every row must never give a row less room than Qt's own
// text layout needs, and must follow column resizes and single-row refreshes.
#include "cardlist/CardListData.h"
#include "cardlist/CardListLoader.h"
#include "cardlist/CardListModel.h"
#include "cardlist/GridFieldCatalogue.h"
#include "cardlist/TextWrapper.h"
#include "data/Database.h"
#include "support/CardFixture.h"
#include "support/TestProgramDir.h"

#include <QFontMetricsF>
#include <QTest>
#include <QTextLayout>
#include <array>
#include <cmath>

namespace {
const QStringList fixtureTexts{
    QString(),
    QStringLiteral("Ilsa"),
    QStringLiteral("Captain Brannoc O'Dell of the Wayfarer's Luck"),
    QStringLiteral("Élan Delacroix-Sen, Envoy to the Glass Moons"),
    QStringLiteral("Zhenya Okonkwo-Bright — Professor of Ancient Ciphers"),
    QStringLiteral("Supercalifragilisticexpialidociousandthensomemoretoolongforanyline short"),
    QStringLiteral("a b c d e f g h i j k l m n o p q r s t u v w x y z ä ö ü é è ê"),
    QStringLiteral("Picked up in a trade at the spring meet. Slight wear on one corner; keep out "
                   "of the main binder. Playtest favourite: the alternate art version is still "
                   "missing, together with two foils from the release party."),
    QStringLiteral("Ærøskøbing Ĳsselmeer ŁódźÑandú  double  spaces   and more"),
    QStringLiteral("WWWWWWWWWWWWWWW MMMMMMMMMMMMM iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"),
    QStringLiteral("First line\r\nSecond line after a break\n\nafter an empty line"),
    QStringLiteral("   "),
};
const QList<int> fixtureWidths{30, 55, 90, 130, 220, 400};

// Qt's own height for the text in a cell of this width, laid out as its item views lay out
// wrapped cell text.
qreal qtHeight(const QFont& font, const QString& text, qreal width, QTextOption::WrapMode mode) {
    if (text.isEmpty())
        return 0;
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    lines.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(lines, font);
    QTextOption option;
    option.setWrapMode(mode);
    layout.setTextOption(option);
    const qreal leading = QFontMetricsF(font).leading();
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height += leading;
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}
} // namespace

class CardListRowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Cells are packed into 1 MB blocks; long notes live on their own. Every cell must read
    // back exactly, whichever side of a block boundary or of the size limit it falls on.
    void everyCellReadsBackAcrossBlocksAndLargeCells() {
        const int quarterBlock = 256 * 1024;
        const std::vector<int> sizes{
            1000, 0, 7, quarterBlock, quarterBlock + 1, 300 * 1024, quarterBlock - 1, 1};
        CardListData data(2);
        std::vector<std::string> expected;
        int row = 0;
        // Enough small rows to pass several block boundaries, with the odd sizes in between.
        for (int round = 0; round < 6; ++round) {
            for (int size : sizes) {
                std::string name = "Card " + std::to_string(row++);
                std::string note(size_t(size), char('a' + row % 26));
                data.appendCell(name.data(), qsizetype(name.size()));
                data.appendCell(note.data(), qsizetype(note.size()));
                expected.push_back(std::move(name));
                expected.push_back(std::move(note));
            }
        }
        QCOMPARE(data.rowCount(), row);
        for (int r = 0; r < row; ++r) {
            for (int c = 0; c < 2; ++c) {
                const std::string& want = expected[size_t(r) * 2 + c];
                QCOMPARE(data.utf8(r, c), QByteArrayView(want.data(), qsizetype(want.size())));
            }
        }
        QCOMPARE(data.findRow("CARD 17"), 17);
        data.replaceRow(17, {"Card 17", std::string(400 * 1024, 'z')});
        QCOMPARE(data.utf8(17, 1).size(), 400 * 1024);
        QCOMPARE(data.utf8(18, 0), QByteArrayView("Card 18"));
    }

    // A row is one record: its cells, order key, copies and value must each read back, and
    // replacing its cells or its totals must leave the other parts as they were.
    void aRowsCellsKeyAndTotalsReadBackAndAreReplacedApart() {
        CardListData data(4);
        const std::vector<QByteArrayView> first{"Name", "Set", "Name", "name\nset"};
        data.appendRow(first, "'Event','Blue'", {3, 1235});
        // Negative and huge amounts, an empty name (never taken for a shown name) and no key.
        const std::vector<QByteArrayView> second{"", "", "", ""};
        data.appendRow(second, {}, {-2, qint64(3e12)});
        QCOMPARE(data.rowCount(), 2);
        for (int column = 0; column < 4; ++column)
            QCOMPARE(data.utf8(0, column), first[size_t(column)]);
        QCOMPARE(data.orderKey(0), QByteArrayView("'Event','Blue'"));
        QCOMPARE(data.orderKey(1), QByteArrayView());
        QCOMPARE(data.totals().copies, 1);
        QCOMPARE(data.totals().cents, qint64(3e12) + 1235);
        QCOMPARE(data.totalsOf({1}).cents, qint64(3e12));

        data.replaceRow(0, {"Name", "Other set", "Name", "name\nother set"});
        QCOMPARE(data.utf8(0, 1), QByteArrayView("Other set"));
        QCOMPARE(data.utf8(0, 2), QByteArrayView("Name"));
        QCOMPARE(data.orderKey(0), QByteArrayView("'Event','Blue'"));
        QCOMPARE(data.totalsOf({0}).copies, 3);
        data.replaceRowTotals(0, {5, 100});
        QCOMPARE(data.totalsOf({0}).cents, 100);
        QCOMPARE(data.totals().copies, 3);
        QCOMPARE(data.utf8(0, 3), QByteArrayView("name\nother set"));
        QCOMPARE(data.orderKey(0), QByteArrayView("'Event','Blue'"));
        QCOMPARE(data.findRow("NAME"), 0);
    }

    // Texts that many rows share are kept once in the pool: every pooled cell must read back as
    // appended, a value given for two columns (the same bytes) and a refreshed row included,
    // and past the pool's capacity cells are kept in their rows and still read back.
    void pooledCellsReadBackAndAFullPoolKeepsTextsInTheirRows() {
        CardListData data(4, {false, true, true, true});
        std::vector<std::string> expected;
        const int rows = CardTextPool::capacity + 50;
        for (int row = 0; row < rows; ++row) {
            const std::string name = "Card " + std::to_string(row);
            const std::string shared = "Set " + std::to_string(row % 3);
            // A new text for every row fills the pool before the end.
            const std::string value = std::to_string(row) + ".5";
            const std::vector<QByteArrayView> cells{
                QByteArrayView(name.data(), qsizetype(name.size())),
                QByteArrayView(shared.data(), qsizetype(shared.size())),
                QByteArrayView(value.data(), qsizetype(value.size())),
                QByteArrayView(row % 2 ? value.data() : shared.data(),
                               qsizetype(row % 2 ? value.size() : shared.size()))};
            data.appendRow(cells);
            expected.insert(expected.end(), {name, shared, value, row % 2 ? value : shared});
        }
        QCOMPARE(data.pool().size(), CardTextPool::capacity);
        for (const int row : {0, 1, 997, 40000, rows - 2, rows - 1}) {
            std::array<CardListData::Cell, 3> cells;
            data.cells(row, 1, cells);
            for (int column = 0; column < 4; ++column) {
                const std::string& want = expected[size_t(row) * 4 + size_t(column)];
                const QByteArrayView wanted(want.data(), qsizetype(want.size()));
                QCOMPARE(data.utf8(row, column), wanted);
                if (column > 0)
                    QCOMPARE(cells[size_t(column - 1)].text, wanted);
            }
            QCOMPARE(cells[1].pooled >= 0, row < CardTextPool::capacity - 10);
        }
        // A shared text has one number, whichever row or column holds it.
        std::array<CardListData::Cell, 3> first, later;
        data.cells(0, 1, first);
        data.cells(rows - 3, 1, later);
        QVERIFY(first[0].pooled >= 0);
        QCOMPARE(later[0].pooled, first[0].pooled);
        QCOMPARE(first[2].pooled, first[0].pooled);
        data.replaceRow(1, {"Card 1", "Set 9", "x", "Set 9"});
        QCOMPARE(data.utf8(1, 1), QByteArrayView("Set 9"));
        QCOMPARE(data.utf8(1, 3), QByteArrayView("Set 9"));
        QCOMPARE(data.utf8(1, 2), QByteArrayView("x"));
        QCOMPARE(data.utf8(2, 1), QByteArrayView("Set 2"));
    }

    // Rows read in the table's order are put in their places; a read cut short closes the gaps
    // and keeps the rows' order, and a pass over every row still meets each row once.
    void placedRowsKeepTheirOrderWhenGapsClose() {
        CardListData data(2);
        data.reserveRowPlaces(5);
        for (const int place : {3, 0, 4}) {
            const std::string name = "Card " + std::to_string(place);
            const std::vector<QByteArrayView> cells{
                QByteArrayView(name.data(), qsizetype(name.size())), "x"};
            data.placeRow(place, cells, {}, {1, 200});
        }
        data.dropEmptyPlaces();
        QCOMPARE(data.rowCount(), 3);
        QCOMPARE(data.cardName(0), QStringLiteral("Card 0"));
        QCOMPARE(data.cardName(1), QStringLiteral("Card 3"));
        QCOMPARE(data.cardName(2), QStringLiteral("Card 4"));
        QCOMPARE(data.totals().cents, 600);
        std::vector<int> met;
        data.forEachRowInMemoryOrder([&](int row) { met.push_back(row); });
        QCOMPARE(met, (std::vector<int>{1, 0, 2}));
        QCOMPARE(data.findRow("CARD 4"), 2);
        QCOMPARE(data.findRow("Card 1"), -1);
    }

    void wrappedHeightIsNeverShorterThanQtsOwn_data() {
        QTest::addColumn<bool>("names");
        QTest::newRow("names: bold, long words cut") << true;
        QTest::newRow("notes: long words broken") << false;
    }
    void wrappedHeightIsNeverShorterThanQtsOwn() {
        QFETCH(bool, names);
        const QFont font = names ? CardListModel::nameFont() : CardListModel::gridFont();
        const TextWrapper wrapper(font, names ? TextWrapper::LongWords::Elide
                                              : TextWrapper::LongWords::Break);
        const auto mode = names ? QTextOption::WordWrap : QTextOption::WrapAtWordBoundaryOrAnywhere;
        int cases = 0, sameLines = 0;
        for (const QString& text : fixtureTexts) {
            for (int width : fixtureWidths) {
                const qreal ours = wrapper.lineCount(text, width) * wrapper.lineSpacing();
                const qreal qt = qtHeight(font, text, width, mode);
                QVERIFY2(ours + 0.5 >= qt, qPrintable(QStringLiteral("'%1' at %2 px: %3 < %4")
                                                          .arg(text)
                                                          .arg(width)
                                                          .arg(ours)
                                                          .arg(qt)));
                ++cases;
                if (std::abs(ours - qt) < wrapper.lineSpacing() / 2)
                    ++sameLines;
            }
        }
        // Wrapping early is allowed only now and then: most cells get exactly Qt's height.
        QVERIFY2(sameLines * 10 >= cases * 8,
                 qPrintable(QStringLiteral("%1 of %2 equal").arg(sameLines).arg(cases)));
    }

    void paintedLinesAreTheMeasuredOnes() {
        const TextWrapper names(CardListModel::nameFont(), TextWrapper::LongWords::Elide);
        const QString longWord = QStringLiteral("Supercalifragilisticexpialidocious and more");
        const QStringList lines = names.lines(longWord, 60);
        QCOMPARE(lines.size(), names.lineCount(longWord, 60));
        QVERIFY(lines.first().endsWith(QChar(0x2026))); // cut with an ellipsis
        QCOMPARE(names.lines(QStringLiteral("One Two"), 400), QStringList{"One Two"});
        const TextWrapper notes(CardListModel::gridFont(), TextWrapper::LongWords::Break);
        QString joined = notes.lines(longWord, 60).join(QString());
        QCOMPARE(joined.remove(u' '), QString(longWord).remove(u' ')); // nothing lost
    }

    void rowsFollowTheirTallestCellAndColumnResizes() {
        TestProgramDir dir;
        Database db(dir.databasePath(), Database::Mode::ReadWrite);
        CardFixture::clearCards(db);
        CardFixture::add(db, {"Short"});
        CardFixture::add(db, {"Tall", "Event", "Set A", "N/A", fixtureTexts.at(7)});
        const GridFieldCatalogue::Widths widths{220, 90, 80, 130, 100, 80, 60, 70, 60, 260, 130};
        const QList<GridColumn> columns =
            GridFieldCatalogue::columnsFor({"Card Name", "Card Notes"}, widths);
        CardListModel model;
        model.setContent(columns, CardListLoader::load(db, 0, columns));
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.columnCount(), 3);
        QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Notes"));
        QCOMPARE(model.rowHeight(0), CardListModel::minimumRowHeight);
        const int tall = model.rowHeight(1);
        QVERIFY(tall > CardListModel::minimumRowHeight);
        const qreal needed =
            qtHeight(CardListModel::gridFont(), fixtureTexts.at(7), CardListModel::textWidth(260),
                     QTextOption::WrapAtWordBoundaryOrAnywhere);
        QVERIFY(tall >= needed + 2 * CardListModel::verticalMargin);

        QVERIFY(model.setColumnWidth(2, 120)); // narrower notes: taller row
        QVERIFY(model.rowHeight(1) > tall);
        QVERIFY(!model.setColumnWidth(1, 400)); // wider names: nothing changes height
        QVERIFY(model.setColumnWidth(2, 260));
        QCOMPARE(model.rowHeight(1), tall);

        db.exec(QStringLiteral("UPDATE Card_Info SET Notes = ?, Owned_1 = 7 WHERE Card_Name = "
                               "'Short'"),
                {fixtureTexts.at(7)});
        QVERIFY(model.refreshCard(db, QStringLiteral("short")));
        QCOMPARE(model.rowHeight(0), tall);
        QCOMPARE(model.data(model.index(0, 2)).toString(), fixtureTexts.at(7));
        QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("Short"));
        QVERIFY(!model.refreshCard(db, QStringLiteral("Nobody")));
    }
};

QTEST_MAIN(CardListRowsTest)
#include "tst_cardlist_rows.moc"
