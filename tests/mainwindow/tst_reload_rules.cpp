// When a change reloads the card list: manual refresh stops every automatic reload but those after
// an import or a restore, a list that is not loaded is never loaded for it, and layout changes
// only reload a shown list.
#include "mainwindow/ReloadRules.h"

#include <QTest>

using Change = ReloadRules::Change;
using Totals = ReloadRules::Totals;
Q_DECLARE_METATYPE(ReloadRules::Change)
Q_DECLARE_METATYPE(ReloadRules::Totals)

class ReloadRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reloadsFollowTheRules_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("manual");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("reloads");
        const QList<std::pair<const char*, Change>> cardChanges{
            {"stored", Change::CardStored},
            {"deleted", Change::CardDeleted},
            {"quick entry", Change::QuickEntryClosed},
            // A renamed or deleted lookup entry, or a renamed set, follows the same rules.
            {"lookup entry", Change::LookupChanged},
            {"set", Change::SetChanged},
            {"cards changed together", Change::CardsChanged}};
        for (const auto& [name, change] : cardChanges) {
            QTest::addRow("%s, shown", name) << change << false << true << true << true;
            QTest::addRow("%s, hidden", name) << change << false << true << false << true;
            QTest::addRow("%s, not loaded", name) << change << false << false << false << false;
            QTest::addRow("%s, manual", name) << change << true << true << true << false;
        }
        QTest::newRow("layout, shown") << Change::LayoutChanged << false << true << true << true;
        QTest::newRow("layout, hidden") << Change::LayoutChanged << false << true << false << false;
        QTest::newRow("layout, manual") << Change::LayoutChanged << true << true << true << false;
        // A restored collection always replaces a loaded list's rows, manual refresh or not.
        QTest::newRow("restore, manual")
            << Change::CollectionReplaced << true << true << false << true;
        QTest::newRow("restore, not loaded")
            << Change::CollectionReplaced << false << false << false << false;
        // So does an undo or redo, which may touch any card.
        QTest::newRow("undo, manual") << Change::ChangeReplayed << true << true << false << true;
        QTest::newRow("undo, not loaded")
            << Change::ChangeReplayed << false << false << false << false;
    }
    void reloadsFollowTheRules() {
        QFETCH(Change, change);
        QFETCH(bool, manual);
        QFETCH(bool, loaded);
        QFETCH(bool, visible);
        QFETCH(bool, reloads);
        QCOMPARE(ReloadRules::reloads(change, {manual, loaded, visible}), reloads);
    }

    // The totals under rows held back: the cards a change names are read again; a change that
    // touches no copies or values leaves them; a renamed set leaves a list narrowed to a set
    // unable to tell, as does every change that always reloads.
    void totalsFollowWhatTheChangeTouches_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("narrowed");
        QTest::addColumn<Totals>("totals");
        for (const bool narrowed : {false, true}) {
            const char* list = narrowed ? "narrowed to a set" : "every set";
            QTest::addRow("stored, %s", list) << Change::CardStored << narrowed << Totals::Reread;
            QTest::addRow("deleted, %s", list) << Change::CardDeleted << narrowed << Totals::Reread;
            QTest::addRow("quick entry, %s", list)
                << Change::QuickEntryClosed << narrowed << Totals::Reread;
            QTest::addRow("changed together, %s", list)
                << Change::CardsChanged << narrowed << Totals::Reread;
            QTest::addRow("lookup entry, %s", list)
                << Change::LookupChanged << narrowed << Totals::Unchanged;
            QTest::addRow("layout, %s", list)
                << Change::LayoutChanged << narrowed << Totals::Unchanged;
            QTest::addRow("import, %s", list)
                << Change::CardsImported << narrowed << Totals::NotCurrent;
        }
        QTest::newRow("set, every set") << Change::SetChanged << false << Totals::Unchanged;
        QTest::newRow("set, narrowed") << Change::SetChanged << true << Totals::NotCurrent;
    }
    void totalsFollowWhatTheChangeTouches() {
        QFETCH(Change, change);
        QFETCH(bool, narrowed);
        QFETCH(Totals, totals);
        QCOMPARE(ReloadRules::totalsAfter(change, narrowed), totals);
    }
};

QTEST_GUILESS_MAIN(ReloadRulesTest)
#include "tst_reload_rules.moc"
