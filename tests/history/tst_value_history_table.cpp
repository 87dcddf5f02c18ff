// The value history saved as a table: plain numbers a spreadsheet can count with, the currency
// named in the value's header, whatever the currency and its place.
#include "data/Currency.h"
#include "history/ValueHistoryModel.h"

#include <QTest>

class ValueHistoryTableTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void amountsLeaveAsPlainNumbers_data() {
        QTest::addColumn<qint64>("cents");
        QTest::addColumn<QString>("value");
        QTest::newRow("grouped on screen") << qint64(370509) << "3705.09";
        QTest::newRow("whole") << qint64(1200) << "12.00";
        QTest::newRow("cents only") << qint64(5) << "0.05";
        QTest::newRow("nothing") << qint64(0) << "0.00";
        QTest::newRow("below zero") << qint64(-5) << "-0.05";
        QTest::newRow("millions") << qint64(123456789012) << "1234567890.12";
    }
    void amountsLeaveAsPlainNumbers() {
        QFETCH(qint64, cents);
        QFETCH(QString, value);
        ValueHistoryModel model;
        model.setCurrency(Currency(QStringLiteral("€"), true, true));
        model.setPoints({{QDate(2026, 1, 5), 1215, 12345, cents}});
        const ExportTable table = model.table();
        QCOMPARE(table.headers, (QStringList{"Date", "Cards", "Copies", "Value (€)"}));
        QCOMPARE(table.row(0), (QStringList{"2026-01-05", "1215", "12345", value}));
        QCOMPARE(table.kind(3), ExportTable::Kind::Money);
        // The window still shows the amount as money.
        QCOMPARE(model.index(0, ValueHistoryModel::Value).data().toString(),
                 model.currency().formatCents(cents));
    }
};

QTEST_GUILESS_MAIN(ValueHistoryTableTest)
#include "tst_value_history_table.moc"
