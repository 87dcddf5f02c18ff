// What the main window does with each change told through CollectionEvents: which ones reload
// the card list (and when manual refresh holds them back), which ones refill the card editor's
// drop-downs, and what a restored collection reads again.
#include "cardeditor/PickList.h"
#include "cardeditor/frmCardInfo.h"
#include "cardlist/CardGridView.h"
#include "cardlist/frmCardList.h"
#include "data/Database.h"
#include "mainwindow/mdiMain.h"
#include "shell/CollectionEvents.h"
#include "shell/ModalDialog.h"
#include "support/CardFixture.h"
#include "support/RunningProgram.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <functional>

namespace {
struct Route {
    const char* name;
    std::function<void(CollectionEvents&)> tell;
    bool reloadsWhenManual; // a bulk change reloads even when refreshing is left to the user
    bool hinted;            // a list held back by manual refresh says so in the status bar
};

QList<Route> cardChanges() {
    return {
        {"card stored", [](CollectionEvents& e) { Q_EMIT e.cardStored({}, "New"); }, false, true},
        {"card deleted", [](CollectionEvents& e) { Q_EMIT e.cardsDeleted({"Gone"}); }, false, true},
        {"quick entry", [](CollectionEvents& e) { Q_EMIT e.quickEntryStored({"A"}); }, false, true},
        {"lookup texts",
         [](CollectionEvents& e) { Q_EMIT e.lookupTextsChangedInCards("CI_Affiliations"); }, false,
         true},
        {"set names", [](CollectionEvents& e) { Q_EMIT e.setNamesChangedInCards(); }, false, true},
        {"layout", [](CollectionEvents& e) { Q_EMIT e.listLayoutChanged(); }, false, false},
        {"import", [](CollectionEvents& e) { Q_EMIT e.cardsImported(); }, true, false},
        {"restore", [](CollectionEvents& e) { Q_EMIT e.collectionReplaced(); }, true, false},
    };
}
} // namespace

class ChangeRoutingTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<RunningProgram> m_program;
    int m_added = 0;

    mdiMain* window() { return m_program->window(); }
    CollectionEvents& events() { return window()->collectionEvents(); }
    // A card stored behind the list's back: only a reload shows it.
    void addCardUnseen() {
        CardFixture::add(m_program->db(), {QStringLiteral("Unseen %1").arg(++m_added)});
    }
    PickList* editorList(const char* name) {
        return window()->cardEditor()->findChild<PickList*>(QString::fromLatin1(name));
    }

private Q_SLOTS:
    void init() {
        m_program = std::make_unique<RunningProgram>();
        QVERIFY(m_program->started());
        m_added = 0;
    }
    void cleanup() { m_program.reset(); }

    void everyCardChangeReloadsAShownList() {
        m_program->shell().state().setManualRefresh(false);
        frmCardList* list = m_program->openCardList();
        for (const Route& route : cardChanges()) {
            const int before = list->rowCount();
            addCardUnseen();
            route.tell(events());
            QVERIFY2(list->rowCount() == before + 1, route.name);
        }
    }

    void manualRefreshHoldsBackAllButBulkChanges() {
        m_program->shell().state().setManualRefresh(true);
        frmCardList* list = m_program->openCardList();
        for (const Route& route : cardChanges()) {
            window()->statusBar()->clearMessage();
            const int before = list->rowCount();
            addCardUnseen();
            route.tell(events());
            const int shown = route.reloadsWhenManual ? before + 1 : before;
            QVERIFY2(list->rowCount() == shown, route.name);
            const bool hint = window()->statusBar()->currentMessage().contains("F5");
            QVERIFY2(hint == route.hinted, route.name);
            if (!route.reloadsWhenManual)
                list->sortButton()->click(); // F5: the next case starts from what is stored
        }
    }

    void aListNotLoadedIsNeverLoadedForAChange() {
        for (const Route& route : cardChanges()) {
            route.tell(events());
            QVERIFY2(!window()->cardList(), route.name);
        }
    }

    // Stored lookup entries and sets refill the drop-downs they feed, and only those; the
    // list waits for the editor to close.
    void entryChangesRefillTheEditorsListsOnly() {
        m_program->shell().state().setManualRefresh(false);
        frmCardList* list = m_program->openCardList();
        const int rows = list->rowCount();
        addCardUnseen();
        m_program->db().exec(QStringLiteral("INSERT INTO CI_Affiliations VALUES ('Amber Court')"));
        const auto lists = [this] {
            return QList<int>{editorList("cmbPersAffiliation1")->findText("Amber Court"),
                              editorList("cmbShipAffiliation0")->findText("Amber Court")};
        };
        Q_EMIT events().setsChanged({1});
        QCOMPARE(lists(), QList<int>({-1, -1}));
        Q_EMIT events().lookupListChanged(QStringLiteral("CI_Affiliations"), {10});
        QVERIFY(lists().at(0) > 0);
        QCOMPARE(lists().at(1), -1);
        QCOMPARE(list->rowCount(), rows);
    }

    // With the rows held back, the status bar's totals still follow every stored change: Change
    // Selected Cards counts the cards' stored copies at once, a new card the rows cannot count
    // marks the totals as not current, and F5 shows it all and takes away both that mark and
    // the note that the rows are behind.
    void heldBackRowsStillGetCurrentTotals() {
        m_program->shell().state().setManualRefresh(true);
        CardFixture::clearCards(m_program->db());
        CardFixture::addAll(m_program->db(), {{"Alpha", "Event", "Set A", "N/A", {}, 2.0},
                                              {"Beta", "Event", "Set A", "N/A", {}, 1.0}});
        frmCardList* list = m_program->openCardList();
        auto* summary = window()->findChild<QLabel*>(QStringLiteral("lblCardListSummary"));
        const QString dot = QStringLiteral(" \u00b7 ");
        list->grid()->selectAll();
        QCOMPARE(summary->text(),
                 QStringLiteral("2 selected") + dot + "2 copies" + dot + "$3.00 owned value");
        ModalDialog::setHandler([](QDialog& dialog) {
            dialog.findChild<QComboBox*>(QStringLiteral("cmbCopiesHow"))->setCurrentIndex(1);
            dialog.findChild<QSpinBox*>(QStringLiteral("spnCopies"))->setValue(5);
            return int(QDialog::Accepted);
        });
        window()->action(QStringLiteral("mnuEditChangeCards"))->trigger();
        QCOMPARE(summary->text(),
                 QStringLiteral("2 selected") + dot + "10 copies" + dot + "$15.00 owned value");
        QVERIFY(window()->statusBar()->currentMessage().contains(QStringLiteral("F5")));

        CardFixture::add(m_program->db(), {"Newcomer"});
        Q_EMIT events().cardStored({}, QStringLiteral("Newcomer"));
        QCOMPARE(list->rowCount(), 2);
        list->selectRow(1);
        QCOMPARE(summary->text(), QStringLiteral("2 cards") + dot + "10 copies" + dot +
                                      "$15.00 owned value" + dot + "Alpha (not current: press F5)");
        window()->action(QStringLiteral("mnuViewRefresh"))->trigger();
        QCOMPARE(list->rowCount(), 3);
        QVERIFY2(!summary->text().contains(QStringLiteral("not current")),
                 qPrintable(summary->text()));
        QCOMPARE(window()->statusBar()->currentMessage(), QString());
    }

    // A restore replaces the options with the collection: the menu's check marks follow.
    void aRestoredCollectionReadsTheOptionsAgain() {
        QAction* manual = window()->action(QStringLiteral("mnuOptionsManualRefresh"));
        const bool before = manual->isChecked();
        m_program->shell().state().setManualRefresh(!before);
        QCOMPARE(manual->isChecked(), before);
        Q_EMIT events().collectionReplaced();
        QCOMPARE(manual->isChecked(), !before);
    }
};

QTEST_MAIN(ChangeRoutingTest)
#include "tst_change_routing.moc"
