// The card list from the keyboard and the header: keys for New, Edit and View, Tab out of the
// grid, a click on a header that sorts, the focus and the card kept after a reload, and the
// status bar's word when manual refresh holds a change back.
#include "cardeditor/EntryEdit.h"
#include "cardeditor/frmCardInfo.h"
#include "cardlist/CardGridView.h"
#include "cardlist/CardListModel.h"
#include "cardlist/frmCardList.h"
#include "data/Database.h"
#include "mainwindow/mdiMain.h"
#include "shell/ModalDialog.h"
#include "shell/ProgramState.h"
#include "support/CardFixture.h"
#include "support/RunningProgram.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QStatusBar>
#include <QTest>

// Drives the card list in a running program with its main window shown and active, so key clicks,
// focus and menu actions behave as they do for a user. Each test gets a fresh program from init,
// with the card table holding three fixture cards and the card list open, and cleanup destroys it.
// The tests press keys or emit header clicks, then check the rows, the selection, the focus, the
// stored sort option and the status bar. Editor dialogs never block: editorModeAfter installs a
// ModalDialog handler that records the dialog's mode, optionally runs some work on it, and rejects
// it.
class CardListKeysTest : public QObject {
    Q_OBJECT
private:
    // Owns the program for one test: init creates it and cleanup resets it, so no state carries
    // from one test to the next.
    std::unique_ptr<RunningProgram> m_program;
    // Not owned; it points into m_program's window and is stale once cleanup has run.
    frmCardList* m_list = nullptr;

    Database& db() { return m_program->db(); }
    mdiMain* window() { return m_program->window(); }
    QString selectedCard() { return m_list->cardNameAt(m_list->selectedRow()); }
    // The list's rows count from 1 here, so three cards are rows 1, 2 and 3; selectRow and
    // selectedRow use the same numbering.
    QStringList listed() {
        QStringList names;
        for (int row = 1; row <= m_list->rowCount(); ++row)
            names << m_list->cardNameAt(row);
        return names;
    }
    // Finds the model column whose horizontal header text equals header exactly; when none
    // matches, qFatal ends the whole run, so no value is ever missing.
    int section(const QString& header) {
        for (int c = 0; c < m_list->model()->columnCount(); ++c)
            if (m_list->model()->headerData(c, Qt::Horizontal).toString() == header)
                return c;
        qFatal("no column %s", qPrintable(header));
    }
    // The menu action toggles the option, so it is triggered only when the state differs; the
    // compare then confirms the state really changed.
    void setManualRefresh(bool on) {
        if (m_program->shell().state().manualRefresh() != on)
            window()->action(QStringLiteral("mnuOptionsManualRefresh"))->trigger();
        QCOMPARE(m_program->shell().state().manualRefresh(), on);
    }
    // The editor opens as a user's keys open it; `work` runs while it is shown.
    QString editorModeAfter(const std::function<void()>& keys,
                            const std::function<void(frmCardInfo&)>& work = {}) {
        // Stays empty when no dialog is shown, which is what the Enter case expects.
        QString mode;
        ModalDialog::setHandler([&](QDialog& dialog) {
            auto* editor = qobject_cast<frmCardInfo*>(&dialog);
            // An editor reports its open mode as text; any other dialog reports its object name,
            // so an unexpected dialog fails the comparison with a readable value.
            mode = editor ? modeText(editor->openMode()) : dialog.objectName();
            if (editor && work)
                work(*editor);
            // Rejecting only closes the dialog; anything the work did, such as storing through
            // cmdOK_Click, has already happened.
            return int(QDialog::Rejected);
        });
        keys();
        return mode;
    }

private Q_SLOTS:
    // The three names mix cases: alpha, Beta, Zeta is their order when case is ignored, which is
    // how the list shows them.
    void init() {
        m_program = std::make_unique<RunningProgram>();
        QVERIFY(m_program->started());
        CardFixture::clearCards(db());
        CardFixture::add(db(), {"Zeta", "Personnel", "Set A", "Blue"});
        CardFixture::add(db(), {"alpha", "Ship", "Set B", "Red"});
        CardFixture::add(db(), {"Beta", "Event", "Set A", "Amber"});
        window()->show();
        // Key clicks and focus checks need an active window; the wait makes sure it is active
        // before the list opens.
        QApplication::setActiveWindow(window());
        QVERIFY(QTest::qWaitForWindowActive(window()));
        m_list = m_program->openCardList();
        QVERIFY(m_list);
    }
    void cleanup() { m_program.reset(); }

    void keysOpenTheEditor_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("mode");
        QTest::newRow("Ctrl+N") << int(Qt::Key_N) << int(Qt::ControlModifier) << "NEW";
        QTest::newRow("Insert") << int(Qt::Key_Insert) << 0 << "NEW";
        QTest::newRow("F2") << int(Qt::Key_F2) << 0 << "EDIT";
        QTest::newRow("Ctrl+E") << int(Qt::Key_E) << int(Qt::ControlModifier) << "EDIT";
        QTest::newRow("Ctrl+O") << int(Qt::Key_O) << int(Qt::ControlModifier) << "VIEW";
        QTest::newRow("Enter does nothing") << int(Qt::Key_Return) << 0 << "";
    }
    void keysOpenTheEditor() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, mode);
        // Every row relies on openCardList leaving the keyboard with the grid.
        QVERIFY(m_list->grid()->hasFocus());
        const QString opened = editorModeAfter([&] {
            QTest::keyClick(m_list->grid(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        });
        QCOMPARE(opened, mode);
    }

    void tabLeavesTheGridAndArrowsMoveInIt() {
        CardGridView* grid = m_list->grid();
        grid->setFocus();
        // The first row, alpha, starts selected, so Down moves to Beta, the second in name order.
        QTest::keyClick(grid, Qt::Key_Down);
        QCOMPARE(selectedCard(), QStringLiteral("Beta"));
        // Tab must take focus out of the grid rather than step between cells, and the selection
        // must stay where it was.
        QTest::keyClick(grid, Qt::Key_Tab);
        QVERIFY(!grid->hasFocus());
        QCOMPARE(selectedCard(), QStringLiteral("Beta"));
    }

    void aHeaderClickSortsWhereAnOrderStartsWithItsColumn() {
        QHeaderView* header = m_list->grid()->horizontalHeader();
        const int type = section(QStringLiteral("Type"));
        // Before any click the Rarity header's tooltip says that no sort order starts with that
        // column.
        QVERIFY(m_list->model()
                    ->headerData(section(QStringLiteral("Rarity")), Qt::Horizontal, Qt::ToolTipRole)
                    .toString()
                    .startsWith(QLatin1String("No sort order")));
        // Rarity starts no order, so its click leaves the name order alpha, Beta, Zeta.
        Q_EMIT header->sectionClicked(section(QStringLiteral("Rarity")));
        QCOMPARE(listed(), QStringList({"alpha", "Beta", "Zeta"}));
        // Type starts the Type Only order, index 1: Beta (Event), Zeta (Personnel), alpha (Ship);
        // the sort box and the stored Sorting option follow the click.
        Q_EMIT header->sectionClicked(type);
        QCOMPARE(listed(), QStringList({"Beta", "Zeta", "alpha"}));
        QCOMPARE(m_list->findChild<QComboBox*>(QStringLiteral("cmbSort"))->currentIndex(), 1);
        QCOMPARE(
            db().scalar(QStringLiteral("SELECT Setting FROM Prog_Options WHERE Option = 'Sorting'"))
                .toString(),
            QStringLiteral("1"));
        // Set 1 starts both Sets->Name and Sets->Type; the lower index, 2, is the one picked, just
        // as Type picked 1 rather than 4.
        Q_EMIT header->sectionClicked(section(QStringLiteral("Set 1")));
        QCOMPARE(listed(), QStringList({"Beta", "Zeta", "alpha"})); // Sets->Name: A, A, B
        QCOMPARE(m_list->findChild<QComboBox*>(QStringLiteral("cmbSort"))->currentIndex(), 2);
    }

    void aReloadKeepsTheCardAndGivesTheListTheKeyboard() {
        setManualRefresh(false);
        // Row 3 of three is the last one, Zeta.
        m_list->selectRow(3);
        QCOMPARE(selectedCard(), QStringLiteral("Zeta"));
        // Aaron sorts before Zeta, so after the reload Zeta sits at row 4 and must still be the
        // one selected.
        CardFixture::add(db(), {"Aaron", "Event", "Set A", "Amber"});
        // Focus is moved away first, so the later focus check shows that the reload itself gives
        // the grid the keyboard.
        m_list->findBox()->setFocus();
        window()->action(QStringLiteral("mnuViewRefresh"))->trigger();
        QCOMPARE(selectedCard(), QStringLiteral("Zeta"));
        QCOMPARE(m_list->selectedRow(), 4);
        QVERIFY(m_list->grid()->hasFocus());

        // A card stored from the list is the one selected afterwards.
        editorModeAfter([&] { QTest::keyClick(m_list->grid(), Qt::Key_Insert); },
                        [](frmCardInfo& editor) {
                            editor.controls().txtCardName->setValue(QStringLiteral("Gamma"));
                            editor.cmdOK_Click();
                        });
        QCOMPARE(selectedCard(), QStringLiteral("Gamma"));
        // The editor's window has just gone: the list's is the focus its window comes back to.
        QCOMPARE(window()->focusWidget(), m_list->grid());
    }

    void manualRefreshSaysWhatTheListDoesNotShowYet() {
        // With manual refresh on, storing a card leaves the list as loaded until F5.
        setManualRefresh(true);
        editorModeAfter([&] { QTest::keyClick(m_list->grid(), Qt::Key_N, Qt::ControlModifier); },
                        [](frmCardInfo& editor) {
                            editor.controls().txtCardName->setValue(QStringLiteral("Gamma"));
                            editor.cmdOK_Click();
                        });
        QCOMPARE(listed(), QStringList({"alpha", "Beta", "Zeta"}));
        QCOMPARE(window()->statusBar()->currentMessage(),
                 QStringLiteral("Stored 'Gamma' \u2014 press F5 to show it; Options > Manual "
                                "Cardlist Refresh turns this off"));
        // The refresh shows Gamma in its name-order place between Beta and Zeta.
        window()->action(QStringLiteral("mnuViewRefresh"))->trigger();
        QCOMPARE(listed(), QStringList({"alpha", "Beta", "Gamma", "Zeta"}));
    }
};

QTEST_MAIN(CardListKeysTest)
#include "tst_cardlist_keys.moc"
