// The wants window of the selected cards: what each box's choice means, typed or stepped to,
// and the counts stored for every selected card.
#include "data/Database.h"
#include "shell/ModalDialog.h"
#include "support/CardFixture.h"
#include "support/GuiTestEnvironment.h"
#include "support/TestCollection.h"
#include "wants/CardWants.h"
#include "wants/NamedCountBox.h"
#include "wants/frmWants.h"

#include <QLineEdit>
#include <QTest>

// Drives frmWants directly and through LoadTheForm, with test mode switched on around each test
// function.
class WantsWindowTest : public QObject {
    Q_OBJECT
private:
    // Made in init and destroyed in cleanup, so test mode is on for every test function and off
    // between them.
    std::unique_ptr<GuiTestEnvironment> m_gui;

    // Types into the box as a user does, then leaves it.
    static void type(NamedCountBox* box, const QString& text) {
        box->setFocus();
        // Selecting first makes the typed keys replace the box's current text instead of adding to
        // it.
        box->selectAll();
        QTest::keyClicks(box, text);
        // Makes the box read the typed text now, as leaving it would, so the value is current
        // before change() is read.
        box->interpretText();
    }

private Q_SLOTS:
    void init() { m_gui = std::make_unique<GuiTestEnvironment>(); }
    void cleanup() { m_gui.reset(); }

    void eachChoiceMeansWhatItSays_data() {
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<QString>("keep");
        QTest::addColumn<int>("wantedSet"); // -1: unchanged
        QTest::addColumn<bool>("changesKeep");
        QTest::addColumn<int>("keepSet"); // -1: the default
        QTest::newRow("both left") << ""
                                   << "" << -1 << false << -1;
        QTest::newRow("counts typed") << "4"
                                      << "2" << 4 << true << 2;
        // The 3 in "default (3)" matches the window built with 5 and 3 below.
        QTest::newRow("none wanted, default keep") << "0"
                                                   << "default (3)" << 0 << true << -1;
        // Typed prefixes are expected to pick the named choices: "un" leaves wanted unchanged, and
        // "de" picks the default keep, which still counts as a keep change.
        QTest::newRow("first letters") << "un"
                                       << "de" << -1 << true << -1;
        QTest::newRow("keep unchanged by name") << "7"
                                                << "unchanged" << 7 << false << -1;
    }
    void eachChoiceMeansWhatItSays() {
        QFETCH(QString, wanted);
        QFETCH(QString, keep);
        QFETCH(int, wantedSet);
        QFETCH(bool, changesKeep);
        QFETCH(int, keepSet);
        // Both boxes start on the unchanged choice, and an empty column leaves its box untouched.
        frmWants window(5, 3);
        window.show();
        QCOMPARE(window.wantedBox()->text(), frmWants::unchangedText());
        QCOMPARE(window.keepBox()->text(), frmWants::unchangedText());
        if (!wanted.isEmpty())
            type(window.wantedBox(), wanted);
        if (!keep.isEmpty())
            type(window.keepBox(), keep);
        const CardWantChange change = window.change();
        // value_or(-1) turns an unset optional into the table's -1, so each unset count compares
        // as a plain int.
        QCOMPARE(change.wanted.value_or(-1), wantedSet);
        QCOMPARE(change.changesKeep, changesKeep);
        QCOMPARE(change.keep.value_or(-1), keepSet);
    }

    void stepsDownToTheNamedChoices() {
        frmWants window(1, 1);
        // From 1 the box steps to 0, then to the default named with the window's count, then to
        // unchanged.
        window.keepBox()->setValue(1);
        window.keepBox()->stepDown();
        QCOMPARE(window.keepBox()->text(), QStringLiteral("0"));
        window.keepBox()->stepDown();
        QCOMPARE(window.keepBox()->text(), QStringLiteral("default (1)"));
        window.keepBox()->stepDown();
        QCOMPARE(window.keepBox()->text(), frmWants::unchangedText());
    }

    void storesForEverySelectedCard() {
        TestCollection collection;
        Database& db = collection.db();
        CardFixture::clearCards(db);
        CardFixture::addAll(db, {{"Amber Lantern"}, {"Quiet Harbour"}, {"Salt Road"}});
        // The handler answers the dialog in place of a user: it sets wanted to 4 and accepts, so
        // no real modal loop runs.
        ModalDialog::setHandler([](QDialog& dialog) {
            auto& window = static_cast<frmWants&>(dialog);
            window.wantedBox()->setValue(4);
            return int(QDialog::Accepted);
        });
        // The result is the number of cards stored: 2 for the two names given, while Quiet
        // Harbour, not selected, gets no row.
        QCOMPARE(frmWants::LoadTheForm(nullptr, db, {"Amber Lantern", "Salt Road"}), 2);
        CardWants wants(db);
        // Keep was never touched, so Salt Road has no keep of its own.
        QCOMPARE(wants.of(QStringLiteral("Salt Road")), (CardWant{4, std::nullopt}));
        QCOMPARE(wants.of(QStringLiteral("Quiet Harbour")), CardWant{});
        // Cancelled: nothing stored.
        ModalDialog::setHandler([](QDialog&) { return int(QDialog::Rejected); });
        // A rejected dialog stores nothing and returns 0.
        QCOMPARE(frmWants::LoadTheForm(nullptr, db, {"Quiet Harbour"}), 0);
        QCOMPARE(wants.of(QStringLiteral("Quiet Harbour")), CardWant{});
    }
};

// The full QTEST_MAIN is used because the window is shown and typed into.
QTEST_MAIN(WantsWindowTest)
#include "tst_wants_window.moc"
