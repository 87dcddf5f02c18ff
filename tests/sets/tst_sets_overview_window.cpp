// The sets overview window as a user meets it: a row per set and the totals last however it is
// sorted, Enter or a double-click choosing a set, and the keyboard names.
#include "data/Database.h"
#include "sets/SetsOverviewModel.h"
#include "sets/frmSetsOverview.h"
#include "shell/ModalDialog.h"
#include "support/GuiTestEnvironment.h"
#include "support/Mnemonics.h"
#include "support/TestCollection.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTest>

#include <functional>

// Each test opens the real window through ModalDialog's handler, so every check runs while the
// dialog is live and the chosen set comes back as LoadTheForm's result.
class SetsOverviewWindowTest : public QObject {
    Q_OBJECT
private:
    // The GUI environment is made before the collection in init and dropped after it in cleanup,
    // so the collection lives inside it.
    std::unique_ptr<GuiTestEnvironment> m_gui;
    std::unique_ptr<TestCollection> m_collection;
    Database& db() { return m_collection->db(); }

    // Opens the window, runs body inside it, returns the set chosen.
    QString open(const std::function<void(frmSetsOverview&, QTableView&)>& body) {
        // The handler takes body by reference; this is sound only because LoadTheForm runs the
        // handler before open returns.
        ModalDialog::setHandler([&body](QDialog& dialog) {
            // The cast holds only while the dialog LoadTheForm shows is a frmSetsOverview;
            // findChild below is likewise dereferenced without a null check, so the table must
            // keep the object name "tblSets".
            auto& window = static_cast<frmSetsOverview&>(dialog);
            body(window, *dialog.findChild<QTableView*>(QStringLiteral("tblSets")));
            return dialog.result();
        });
        // In these tests the result is the chosen set's name, or an empty string when the window
        // closes without a choice.
        return frmSetsOverview::LoadTheForm(nullptr, db());
    }

    // Reads through the view's model rather than the source model, so the texts come back in the
    // order the view currently shows.
    static QStringList column(QTableView& table, int column) {
        QStringList texts;
        for (int row = 0; row < table.model()->rowCount(); ++row)
            texts << table.model()->index(row, column).data().toString();
        return texts;
    }

private Q_SLOTS:
    void init() {
        m_gui = std::make_unique<GuiTestEnvironment>();
        m_collection = std::make_unique<TestCollection>();
        db().transaction([this] {
            db().exec(QStringLiteral("DELETE FROM Card_Set"));
            db().exec(QStringLiteral("INSERT INTO Card_Set (Card_Set_Name, Release_Date, "
                                     "Number_Of_Cards) VALUES ('Alpha', '03/01/2021', 4), "
                                     "('Beta', '12/24/2019', 2), ('Gamma', NULL, NULL)"));
            db().exec(QStringLiteral("INSERT INTO Card_Info (Card_Name, Owned_CardSet_1, "
                                     "Owned_1, Owned_Value_1) VALUES ('A1', 'Alpha', 1, 10), "
                                     "('B1', 'Beta', 3, 1), ('B2', 'Beta', 1, 0.5)"));
        });
    }
    void cleanup() {
        m_collection.reset();
        m_gui.reset();
    }

    // The worked figures are these: Alpha has 1 of 4 cards (25.0%), and Beta has B1 and B2 of 2
    // (100.0%). Gamma has no size, so it shows a dash. The total is 3 of 6 (50.0%). Value is
    // copies times value: Alpha is 1×10, Beta is 3×1 + 1×0.5 = 3.50, and the total is 13.50.
    void theTotalsStayLastInEveryOrder() {
        QStringList byName, byValue, byReleased, completion;
        open([&](frmSetsOverview&, QTableView& table) {
            byName = column(table, SetsOverviewModel::Name);
            completion = column(table, SetsOverviewModel::Completion);
            // The order is changed once through the header's indicator and once through
            // sortByColumn; both paths must keep Total as the last row.
            table.horizontalHeader()->setSortIndicator(SetsOverviewModel::Value,
                                                       Qt::DescendingOrder);
            byValue = column(table, SetsOverviewModel::Value);
            // Sorted as text, "03/01/2021" would come before "12/24/2019" and put Alpha ahead of
            // Beta, so this ordering proves the dates are compared as dates.
            table.sortByColumn(SetsOverviewModel::Released, Qt::AscendingOrder);
            byReleased = column(table, SetsOverviewModel::Name);
        });
        QCOMPARE(byName, QStringList({"Alpha", "Beta", "Gamma", "Total"}));
        QCOMPARE(completion, QStringList({"25.0%", "100.0%", "\u2014", "50.0%"}));
        QCOMPARE(byValue, QStringList({"$10.00", "$3.50", "$0.00", "$13.50"}));
        // A set without a date sorts first; dates as dates, not as "MM/DD/YYYY" text.
        QCOMPARE(byReleased, QStringList({"Gamma", "Beta", "Alpha", "Total"}));
    }

    void enterOrADoubleClickChoosesTheSet() {
        const QString chosen = open([](frmSetsOverview&, QTableView& table) {
            table.setFocus();
            // Down followed by Return must land on the second row, Beta, which becomes the
            // window's result.
            QTest::keyClick(&table, Qt::Key_Down);
            QTest::keyClick(&table, Qt::Key_Return);
        });
        QCOMPARE(chosen, QStringLiteral("Beta"));
        const QString clicked = open([](frmSetsOverview&, QTableView& table) {
            const QModelIndex gamma = table.model()->index(2, 0);
            // Before the events are processed the rows may not be laid out yet, and visualRect
            // could then point at the wrong place.
            QApplication::processEvents(); // the rows laid out
            // The single click comes first so the double-click follows a press and release, the
            // way a real one does.
            QTest::mouseClick(table.viewport(), Qt::LeftButton, {},
                              table.visualRect(gamma).center());
            QTest::mouseDClick(table.viewport(), Qt::LeftButton, {},
                               table.visualRect(gamma).center());
        });
        QCOMPARE(clicked, QStringLiteral("Gamma"));
        // The totals row is no set: Enter there leaves the window open.
        bool stillOpen = false;
        const QString total = open([&stillOpen](frmSetsOverview& window, QTableView& table) {
            // Row 3 is the totals row, which follows the three set rows.
            table.setCurrentIndex(table.model()->index(3, 0));
            QTest::keyClick(&table, Qt::Key_Return);
            // This is read inside the body while the dialog is still running: a result of 0
            // together with a visible window means Enter accepted nothing.
            stillOpen = window.result() == 0 && window.isVisible();
        });
        QVERIFY(stillOpen);
        QCOMPARE(total, QString());
    }

    // Mnemonics::clashes must come back empty, and the label's buddy must be the table, so that
    // its Alt letter moves focus to the sets.
    void theTableHasItsLabelAndEveryAltLetterOnce() {
        QStringList clashes;
        QString buddy;
        open([&](frmSetsOverview& window, QTableView&) {
            clashes = Mnemonics::clashes(&window);
            const QWidget* labelled = window.findChild<QLabel*>(QStringLiteral("lblSets"))->buddy();
            buddy = labelled ? labelled->objectName() : QString();
        });
        QCOMPARE(clashes, QStringList());
        QCOMPARE(buddy, QStringLiteral("tblSets"));
    }
};

// QTEST_MAIN rather than the GUI-less form, because the window's widgets need a QApplication.
QTEST_MAIN(SetsOverviewWindowTest)
#include "tst_sets_overview_window.moc"
