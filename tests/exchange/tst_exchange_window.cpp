// The File menu's export and import as a user drives them: the rows the card list shows go out
// in its order, a CSV file comes in through the mapping window, and the mapping chosen is offered
// again for a file with the same header.
#include "cardlist/frmCardList.h"
#include "collection/CollectionBackup.h"
#include "data/Database.h"
#include "exchange/ReportCsvSaver.h"
#include "exchange/frmImport.h"
#include "mainwindow/mdiMain.h"
#include "shell/FileDialog.h"
#include "shell/MessageBox.h"
#include "shell/ModalDialog.h"
#include "support/CardFixture.h"
#include "support/RunningProgram.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

namespace {
// The folder holding the running collection's database file; each test writes its CSV files there,
// beside the collection the program uses.
QString folderOf(Database& db) {
    return QFileInfo(db.path()).absolutePath();
}

// An unreadable or missing file gives an empty array, which splits into one empty line and so
// fails the three-line check in the export test with the file's content printed.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY only returns from this helper when the file cannot be opened; the calling test goes on
// and fails later on the missing file.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
} // namespace

class ExchangeWindowTest : public QObject {
    Q_OBJECT
private:
    // Each test function gets its own running program: init creates it and cleanup destroys it, so
    // no window, list or card outlives one test.
    std::unique_ptr<RunningProgram> m_program;
    // Both accessors need init to have run; before it or after cleanup m_program is null.
    Database& db() { return m_program->db(); }
    mdiMain* window() { return m_program->window(); }

private Q_SLOTS:
    // Every test starts from the same three cards: Zeta and alpha in Set B, Omega in Set A. Zeta
    // carries a value with a quote, a comma and a line break, so an export has something to
    // escape.
    void init() {
        m_program = std::make_unique<RunningProgram>();
        QVERIFY(m_program->started());
        // Clearing first makes the counts exact: the list starts at 3 rows, and the import test
        // expects 5 after adding two.
        CardFixture::clearCards(db());
        CardFixture::addAll(db(),
                            {{"Zeta", "Personnel", "Set B", "Blue", "says \"hi\", then\nleaves"},
                             {"alpha", "Ship", "Set B", "Red"},
                             {"Omega", "Event", "Set A", "Ochre"}});
    }
    void cleanup() { m_program.reset(); }

    void theShownRowsAreExportedInTheListsOrder() {
        frmCardList* list = m_program->openCardList();
        // Filtering on 'set b' leaves Zeta and alpha; Omega, in Set A, is the row that must not
        // reach the file.
        list->findBox()->setText(QStringLiteral("set b"));
        // The filter may only apply after the event loop runs, so the count is polled until it
        // matches rather than read once.
        QTRY_COMPARE(list->rowCount(), 2);
        // The names are read as the list shows them at rows 1 and 2, so the expected file order
        // follows whatever sort the list uses.
        const QStringList order{list->cardNameAt(1), list->cardNameAt(2)};
        const QString target = QDir(folderOf(db())).filePath(QStringLiteral("out.csv"));
        FileDialog::setNextFileName(target);
        // The modal dialog the export opens is answered by clicking its OK button, and its result
        // is handed back as the dialog's answer.
        ModalDialog::setHandler([](QDialog& dialog) {
            dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
            return dialog.result();
        });
        window()->action(QStringLiteral("mnuFileExportCsv"))->trigger();
        const QList<QByteArray> lines = readAll(target).split('\n');
        QVERIFY2(lines.size() >= 3, readAll(target).constData());
        QVERIFY2(lines.at(0).startsWith("CardName,Type,Rarity,Set 1"), lines.at(0).constData());
        // Each data line starts with the card name and a comma, so matching that prefix checks the
        // order without depending on how later columns are quoted.
        QVERIFY(lines.at(1).startsWith(order.at(0).toUtf8() + ','));
        QVERIFY(lines.at(2).startsWith(order.at(1).toUtf8() + ','));
        QVERIFY(!readAll(target).contains("Omega"));
    }

    // The report preview's Save as CSV marks a cell a spreadsheet would run as a formula, as
    // the export does.
    void aReportSavedAsCsvMarksFormulas() {
        // A name starting with '=' is the case a spreadsheet would run as a formula.
        CardFixture::add(db(), {"=1+2", "Event", "Set A", "Red"});
        const QString target = QDir(folderOf(db())).filePath(QStringLiteral("report.csv"));
        FileDialog::setNextFileName(target);
        QVERIFY(ReportCsvSaver::save(window(), db(), QStringLiteral("drInventory"),
                                     QStringLiteral("Inventory")));
        const QByteArray saved = readAll(target);
        // The name must appear with a leading apostrophe, never bare after a comma and never at
        // the very start of the file.
        QVERIFY2(saved.contains("'=1+2") && !saved.contains(",=1+2") && !saved.startsWith("="),
                 saved.constData());
    }

    // With no room on the disk for the automatic backup, the import asks whether to go on
    // without one: no stores nothing, yes imports without a backup.
    void anImportAsksWhenThereIsNoRoomForItsBackup_data() {
        QTest::addColumn<bool>("goOn");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }
    void anImportAsksWhenThereIsNoRoomForItsBackup() {
        QFETCH(bool, goOn);
        const QString source = QDir(folderOf(db())).filePath(QStringLiteral("in.csv"));
        // One column and one row: Gamma is the only card to add, so the count checked below is 1
        // for yes and 0 for no.
        writeFile(source, "Card_Name\nGamma\n");
        FileDialog::setNextFileName(source);
        ModalDialog::setHandler([](QDialog& dialog) {
            dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
            return dialog.result();
        });
        MessageBox::clearShown();
        // This is the answer for the no-room question; the mapping window itself is accepted by
        // the handler above.
        MessageBox::setNextAnswer(goOn ? QMessageBox::Yes : QMessageBox::No);
        CollectionBackup::simulateFreeSpace(0);
        window()->action(QStringLiteral("mnuFileImportCsv"))->trigger();
        // The simulation is undone straight after the action, before any check can fail and leave
        // it in place.
        CollectionBackup::simulateFreeSpace(-1);
        QVERIFY(!MessageBox::shown().isEmpty());
        const QString question = MessageBox::shown().first().text;
        QVERIFY2(question.contains(QStringLiteral("not enough free space")) &&
                     question.endsWith(QStringLiteral("Import the cards without a backup?")),
                 qPrintable(question));
        // Answering no must leave Gamma out entirely, not partly stored.
        QCOMPARE(db().scalar(QStringLiteral("SELECT count(*) FROM Card_Info WHERE Card_Name = "
                                            "'Gamma'"))
                     .toInt(),
                 goOn ? 1 : 0);
        // In both cases no backup file is written, since there was no room for one.
        QVERIFY(QDir(CollectionBackup::automaticFolder(db())).entryList(QDir::Files).isEmpty());
    }

    // The mapping window counts every row of the file, not only those it shows, and can show
    // only the rows that change something: a file whose one change is far down shows it.
    void theMappingWindowFindsTheOneChangeFarDown() {
        const QString source = QDir(folderOf(db())).filePath(QStringLiteral("in.csv"));
        QByteArray csv("Name,Qty\n");
        for (int i = 0; i < 25; ++i)
            csv += QByteArray(i % 2 ? "Zeta" : "alpha") + ",1\n";
        csv += "Omega,4\n"; // line 27
        writeFile(source, csv);
        QString counts;
        QStringList firstLines, changingLines;
        FileDialog::setNextFileName(source);
        ModalDialog::setHandler([&](QDialog& dialog) {
            auto* import = qobject_cast<frmImport*>(&dialog);
            if (!import)
                return int(QDialog::Rejected);
            // Reads column 0 of the preview, which holds file line numbers; processEvents first
            // lets the preview rebuild after the option just changed.
            const auto lines = [import] {
                QCoreApplication::processEvents();
                auto* preview = import->findChild<QTableWidget*>(QStringLiteral("tblPreview"));
                QStringList shown;
                for (int row = 0; row < preview->rowCount(); ++row)
                    shown << preview->item(row, 0)->text();
                return shown;
            };
            import->findChild<QRadioButton*>(QStringLiteral("optUpdate"))->setChecked(true);
            firstLines = lines();
            import->findChild<QCheckBox*>(QStringLiteral("chkOnlyChanges"))->setChecked(true);
            changingLines = lines();
            counts = import->findChild<QLabel*>(QStringLiteral("lblPreviewCounts"))->text();
            // Rejecting closes the window without importing, which the Owned_1 check below
            // confirms.
            return int(QDialog::Rejected);
        });
        window()->action(QStringLiteral("mnuFileImportCsv"))->trigger();
        QCOMPARE(firstLines.size(), frmImport::previewRows);
        QCOMPARE(firstLines.first(), QStringLiteral("2"));
        QCOMPARE(changingLines, QStringList{QStringLiteral("27")});
        // 26 rows are the 25 alpha and Zeta rows plus Omega; Omega's quantity going from 1 to 4 is
        // the single change.
        QCOMPARE(counts, QStringLiteral("Rows in the file: 26 · adding a card: 0 · changing a "
                                        "card: 1 · leaving cards as they are: 25"));
        QCOMPARE(db().scalar(QStringLiteral("SELECT Owned_1 FROM Card_Info WHERE Card_Name = "
                                            "'Omega'"))
                     .toInt(),
                 1); // closed without importing
    }

    void aFileComesInThroughTheMappingWindow() {
        frmCardList* list = m_program->openCardList();
        const QString source = QDir(folderOf(db())).filePath(QStringLiteral("in.csv"));
        // The fields are separated by semicolons, and "Copies" has no guessed field. Delta's
        // edition is one the collection does not know, so it is the expected problem.
        writeFile(source, "Name;Kind;Edition;Copies\n"
                          "Gamma;Event;Set A;2\n"
                          "Delta;Event;Night Market;1\n");
        int previewRows = -1;
        QString problems, problemsHeader;
        FileDialog::setNextFileName(source);
        ModalDialog::setHandler([&](QDialog& dialog) {
            auto* import = qobject_cast<frmImport*>(&dialog);
            if (!import)
                return int(QDialog::Rejected);
            // "Copies" is not guessed; the user maps it by hand.
            QComboBox* copies = import->fieldChooser(3);
            // Choosing Owned_1 for column 3 maps Copies, so Gamma's 2 becomes its quantity.
            copies->setCurrentIndex(copies->findData(QStringLiteral("Owned_1")));
            import->findChild<QRadioButton*>(QStringLiteral("optAddMissing"))->setChecked(true);
            // Lets the preview rebuild after the mapping and option changes, before it is read.
            QCoreApplication::processEvents();
            auto* preview = import->findChild<QTableWidget*>(QStringLiteral("tblPreview"));
            previewRows = preview->rowCount();
            // The problems stand next to the line number, in sight however many fields are mapped.
            problemsHeader = preview->horizontalHeaderItem(1)->text();
            // Row 1 is Delta's line, and column 1 is the problems column next to the line number.
            problems = preview->item(1, 1)->text();
            import->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
            return dialog.result();
        });
        window()->action(QStringLiteral("mnuFileImportCsv"))->trigger();
        QCOMPARE(previewRows, 2);
        QCOMPARE(problemsHeader, QStringLiteral("Problems"));
        QVERIFY2(problems.contains(QStringLiteral("Night Market")), qPrintable(problems));
        QVERIFY(!MessageBox::shown().isEmpty());
        // The last message box is the import summary; both rows were added, Delta despite its
        // edition problem.
        QVERIFY2(MessageBox::shown().last().text.startsWith(QStringLiteral("2 added")),
                 qPrintable(MessageBox::shown().last().text));
        QCOMPARE(db().scalar(QStringLiteral("SELECT Owned_1 FROM Card_Info WHERE Card_Name = "
                                            "'Gamma'"))
                     .toInt(),
                 2);
        // 3 cards from init plus Gamma and Delta: the list that was already open shows them
        // without being reopened.
        QCOMPARE(list->rowCount(), 5);

        // The same header again: the mapping chosen last time is offered.
        QString offered;
        FileDialog::setNextFileName(source);
        // The second handler only reads what column 3 offers and then rejects, so nothing is
        // imported twice.
        ModalDialog::setHandler([&](QDialog& dialog) {
            if (auto* import = qobject_cast<frmImport*>(&dialog))
                offered = import->fieldChooser(3)->currentData().toString();
            return int(QDialog::Rejected);
        });
        window()->action(QStringLiteral("mnuFileImportCsv"))->trigger();
        // The offered mapping is matched by header: the same four column names bring back Owned_1
        // for Copies.
        QCOMPARE(offered, QStringLiteral("Owned_1"));
    }
};

QTEST_MAIN(ExchangeWindowTest)
#include "tst_exchange_window.moc"
