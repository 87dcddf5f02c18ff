// The pages of a laid-out report as the store keeps them: read back exactly as laid out, from
// memory or from the temporary file, in any order, and painted as every text drawn on its own.
#include "ReportCard.h"
#include "data/AppError.h"
#include "reports/PreparedReport.h"
#include "reports/ReportPageStore.h"
#include "reports/ReportPainter.h"
#include "reports/ReportService.h"
#include "support/ReportTestMain.h"
#include "support/TestCollection.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {
// A page of a long report: repeated values, a name and a note of its own on every row, a
// line with tokens, ruled lines, and the odd value that is not plain ASCII.
ReportPage sample(int number) {
    ReportPage page;
    page.lines.push_back({540, 2010, 11700, 2010, 15});
    page.lines.push_back({-30, 0, 70000, number, 40});
    page.texts.push_back(
        {QStringLiteral("Page %p of %P"), 9000, 15000, 2160, 0, quint8(Qt::AlignRight), true});
    for (int row = 0; row < 60; ++row) {
        const int baseline = 2200 + row * 225;
        const QString id = QString::number(number * 100 + row);
        page.texts.push_back({QStringLiteral("Card ") + id, 540, baseline});
        page.texts.push_back({QStringLiteral("Very Rare"), 2916, baseline, 0, 3});
        page.texts.push_back({QStringLiteral("Équipe №%1 — ☆").arg(row % 7), -12, baseline});
        page.texts.push_back({QString(300, QLatin1Char('n')) + id, 4000, baseline, 0, 255});
        page.texts.push_back({QString(), 5000, baseline});
    }
    return page;
}
} // namespace

class ReportPagesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pagesReadBackAsTheyWereLaidOutFromMemoryAndFile() {
        ReportPageStore store;
        const int pages = 400; // well over the memory limit: most pages go to the file
        for (int page = 0; page < pages; ++page)
            store.append(sample(page));
        QCOMPARE(store.pageCount(), pages);
        ReportPage read;
        QList<int> order{0, pages - 1, 1, pages / 2, 0};
        for (int i = 0; i < 50; ++i)
            order << QRandomGenerator::global()->bounded(pages);
        for (int page : order) {
            store.read(page, read);
            QVERIFY2(read == sample(page), qPrintable(QString::number(page)));
        }
        ReportPageStore empty;
        QCOMPARE(empty.pageCount(), 0);
    }

    // Pages that cannot go to the temporary folder stop the report with an error, not a crash
    // or a report with pages missing.
    void anUnusableTemporaryFolderIsAnError_data() {
        QTest::addColumn<QString>("folder");
        QTest::newRow("missing") << QStringLiteral("missing");
        QTest::newRow("a file") << QStringLiteral("file");
    }
    void anUnusableTemporaryFolderIsAnError() {
        QFETCH(QString, folder);
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("file")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QByteArray old = qgetenv("TMPDIR");
        qputenv("TMPDIR", dir.filePath(folder).toUtf8());
        int number = 0;
        {
            ReportPageStore store;
            try {
                for (int page = 0; page < 400; ++page)
                    store.append(sample(page));
            } catch (const AppError& error) {
                number = error.number();
            }
        }
        qputenv("TMPDIR", old);
        QCOMPARE(number, AppError::FileAccess);
        // Nothing was left in the working folder either.
        QVERIFY(QDir::current().entryList({QStringLiteral("ruviziz-report-*")}).isEmpty());
    }

    // Cells drawn together as one run of a row look exactly as each text drawn on its own.
    void aPagePaintsAsItsTextsDrawnOneByOne() {
        TestCollection collection;
        QList<ReportCard> cards;
        for (int i = 0; i < 80; ++i) {
            ReportCard card{QStringLiteral("Card %1 of the Outer Reaches").arg(i),
                            i % 3 ? QStringLiteral("Event") : QStringLiteral("Ship"),
                            i % 2 ? QStringLiteral("Aurelian") : QStringLiteral("N/A")};
            card.rarity = i % 4 ? QStringLiteral("Common") : QStringLiteral("Very Rare");
            card.slots[0] = {QStringLiteral("First Light"), QStringLiteral("Black"), i % 5, 0.5};
            cards << card;
        }
        insertAll(collection.db(), cards);
        const PreparedReport report = ReportService::prepare(collection.db(), {});
        const ReportDocument& document = report.document;
        QVERIFY(document.pageCount() >= 2);
        const ReportPainter painter(document, QDate(2026, 3, 4));
        const auto canvas = [] {
            QImage image(1224, 1584, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            return image;
        };
        for (int page = 0; page < document.pageCount(); ++page) {
            QImage merged = canvas();
            {
                QPainter device(&merged);
                ReportPainter::beginTwips(device, 144);
                painter.paintPage(device, page);
            }
            QImage single = canvas();
            {
                QPainter device(&single);
                ReportPainter::beginTwips(device, 144);
                const ReportPage content = document.page(page);
                for (const PageLine& line : content.lines) {
                    device.setPen(QPen(Qt::black, line.width));
                    device.drawLine(line.x1, line.y1, line.x2, line.y2);
                }
                for (const PageText& text : content.texts) {
                    device.setFont(document.fonts.at(text.font));
                    QString shown = text.text;
                    double x = text.x;
                    if (text.hasTokens) {
                        shown = painter.fillTokens(text.text, page);
                        const double width = QFontMetricsF(device.font()).horizontalAdvance(shown);
                        if (text.alignment & Qt::AlignRight)
                            x += text.boxWidth - width;
                        else if (text.alignment & Qt::AlignHCenter)
                            x += (text.boxWidth - width) / 2;
                    }
                    device.drawText(QPointF(x, text.baseline), shown);
                }
            }
            QVERIFY2(merged == single, qPrintable(QString::number(page)));
        }
    }
};

RUVIZIZ_REPORT_TEST_MAIN(ReportPagesTest)
#include "tst_report_pages.moc"
