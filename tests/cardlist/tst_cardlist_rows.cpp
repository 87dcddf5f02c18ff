// Row heights: the fast wrap that sizes every row must never give a row less room than Qt's own
// text layout needs, and must follow column resizes and single-row refreshes.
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
