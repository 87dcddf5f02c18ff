// The value history window as a user meets it: the collection's line and table, a set chosen
// instead, the empty history explained, and the table and chart saved as CSV and PNG.
#include "data/Database.h"
#include "history/ValueHistoryModel.h"
#include "history/frmValueHistory.h"
#include "shell/FileDialog.h"
#include "shell/ModalDialog.h"
#include "support/GuiTestEnvironment.h"
#include "support/TestCollection.h"

#include <QChart>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

class ValueHistoryWindowTest : public QObject {
    Q_OBJECT
private:
    // The GUI environment is created before the collection in init and reset after it in cleanup,
    // so it outlives the collection.
    std::unique_ptr<GuiTestEnvironment> m_gui;
    std::unique_ptr<TestCollection> m_collection;
    Database& db() { return m_collection->db(); }

    // The handler receives the dialog that LoadTheForm shows, runs the test body on it, and
    // returns Rejected so the form closes. `shown` fails the test if the form never reached
    // ModalDialog, because the body's checks would then never run and nothing would fail.
    void open(const std::function<void(frmValueHistory&)>& body) {
        bool shown = false;
        ModalDialog::setHandler([&](QDialog& dialog) {
            shown = true;
            // The cast assumes the only dialog shown through ModalDialog here is the value history
            // form.
            body(static_cast<frmValueHistory&>(dialog));
            return int(QDialog::Rejected);
        });
        frmValueHistory::LoadTheForm(nullptr, db());
        QVERIFY(shown);
    }

    // This reads the display text of every column, so amounts are compared as formatted money,
    // such as "$1,300.25".
    static QStringList row(const ValueHistoryModel& model, int row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells << model.index(row, column).data().toString();
        return cells;
    }

    static QPushButton* button(QWidget& window, const char* name) {
        return window.findChild<QPushButton*>(QString::fromLatin1(name));
    }

    // There are two days, each with a whole-collection row (empty Set_Name) and an "Alpha" row.
    // That gives the series box exactly two entries.
    void addSnapshots() {
        db().transaction([this] {
            db().exec(QStringLiteral(
                "INSERT INTO Value_History (Snapshot_Date, Set_Name, Cards, Copies, Total_Value) "
                "VALUES ('2026-01-05', '', 40, 90, 1234.5), ('2026-01-05', 'Alpha', 10, 12, 80), "
                "('2026-03-01', '', 42, 95, 1300.25), ('2026-03-01', 'Alpha', 11, 14, 95.5)"));
        });
    }

private Q_SLOTS:
    void init() {
        m_gui = std::make_unique<GuiTestEnvironment>();
        m_collection = std::make_unique<TestCollection>();
    }
    void cleanup() {
        m_collection.reset();
        m_gui.reset();
    }

    void theCollectionThenOneSet() {
        addSnapshots();
        open([](frmValueHistory& window) {
            QComboBox* series = window.seriesBox();
            QCOMPARE(series->count(), 2);
            QCOMPARE(series->itemText(0), frmValueHistory::wholeCollectionText());
            QCOMPARE(series->itemText(1), QStringLiteral("Alpha"));
            const ValueHistoryModel& model = *window.model();
            QCOMPARE(model.rowCount(), 2);
            // The table runs newest first, but the chart's point at index 1 is 1300.25, the March
            // value, so the chart runs oldest to newest.
            QCOMPARE(row(model, 0), QStringList({"2026-03-01", "42", "95", "$1,300.25"}));
            QCOMPARE(row(model, 1), QStringList({"2026-01-05", "40", "90", "$1,234.50"}));
            auto* line = qobject_cast<QLineSeries*>(window.chart()->series().value(0));
            QVERIFY(line);
            QCOMPARE(line->count(), 2);
            QCOMPARE(line->at(1).y(), 1300.25);

            // Choosing the set refills the same model in place: `model` is still the reference
            // taken above, and the chart is retitled while keeping a single series.
            series->setCurrentIndex(1);
            QCOMPARE(window.chart()->title(), QStringLiteral("Alpha"));
            QCOMPARE(row(model, 0), QStringList({"2026-03-01", "11", "14", "$95.50"}));
            QCOMPARE(window.chart()->series().size(), 1);
        });
    }

    // With no Value_History rows, the explanatory label shows, both save buttons are disabled, and
    // the chart has no series.
    void anEmptyHistorySaysHowToStartOne() {
        open([](frmValueHistory& window) {
            QVERIFY(window.findChild<QLabel*>(QStringLiteral("lblNoSnapshots"))->isVisible());
            QVERIFY(!button(window, "cmdSaveCsv")->isEnabled());
            QVERIFY(!button(window, "cmdSavePng")->isEnabled());
            QVERIFY(window.chart()->series().isEmpty());
        });
    }

    void savedAsCsvAndPng() {
        addSnapshots();
        QTemporaryDir dir;
        const QString csv = dir.filePath(QStringLiteral("value.csv"));
        const QString png = dir.filePath(QStringLiteral("value.png"));
        open([&](frmValueHistory& window) {
            // Each file name is queued just before its click, so each save dialog answers with its
            // own path.
            FileDialog::setNextFileName(csv);
            button(window, "cmdSaveCsv")->click();
            FileDialog::setNextFileName(png);
            button(window, "cmdSavePng")->click();
        });
        // The files are read only after open returns, that is, once the form has closed.
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Plain numbers a spreadsheet can add, the currency in the value's header.
        QCOMPARE(file.readAll(), QByteArray("Date,Cards,Copies,Value ($)\r\n"
                                            "2026-03-01,42,95,1300.25\r\n"
                                            "2026-01-05,40,90,1234.50\r\n"));
        const QImage picture(png);
        QVERIFY(!picture.isNull());
        // The width check is only a rough bound showing that a real chart was drawn.
        QVERIFY(picture.width() > 100);
    }
};

QTEST_MAIN(ValueHistoryWindowTest)
#include "tst_value_history_window.moc"
