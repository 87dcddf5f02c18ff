// The card list's two set-up windows: the column layout and the column widths.
#include "cardlist/AvailableFieldList.h"
#include "cardlist/CardGridView.h"
#include "cardlist/CardListModel.h"
#include "cardlist/GridFieldCatalogue.h"
#include "cardlist/GridSetupStore.h"
#include "cardlist/frmCardList.h"
#include "cardlist/frmFieldDefinitions.h"
#include "cardlist/frmGridSetup.h"
#include "data/Database.h"
#include "mainwindow/mdiMain.h"
#include "shell/MessageBox.h"
#include "shell/ModalDialog.h"
#include "support/CardFixture.h"
#include "support/RunningProgram.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

namespace {
// Collects the text of every item from the top row down, so a comparison with a QStringList checks
// order as well as content; an empty list gives an empty result.
QStringList entries(QListWidget* list) {
    QStringList result;
    for (int i = 0; i < list->count(); ++i)
        result << list->item(i)->text();
    return result;
}

// Sends a drag carrying a grid field over a widget (a list's viewport, where drags arrive) and
// drops it there; true when accepted.
bool dropField(QWidget* widget, const QString& field, bool isField = true) {
    // A QListWidget receives drags on its viewport, so the events go there; any other widget, such
    // as the dialog itself, gets them directly.
    auto* list = qobject_cast<QListWidget*>(widget);
    QWidget* target = list ? list->viewport() : widget;
    QMimeData data;
    // With isField false the payload is offered as plain text instead of the field format, which
    // lets a test check that only the field format is taken; either way the data is the name in
    // UTF-8.
    data.setData(isField ? AvailableFieldList::mimeType() : QStringLiteral("text/plain"),
                 field.toUtf8());
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // When the enter event is not accepted the drop is never sent, as Qt would not deliver it
    // either, and the drag counts as refused.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    // Acceptance only says the target took the drop; a duplicate field can be accepted without
    // adding an entry, so callers check the list count as well.
    return drop.isAccepted();
}
} // namespace

class CardListSetupTest : public QObject {
    Q_OBJECT
private:
    // Made anew in init and destroyed in cleanup, so each test runs against a fresh program and
    // collection; the helpers below dereference it and are usable only between the two.
    std::unique_ptr<RunningProgram> m_program;

    Database& db() { return m_program->db(); }
    mdiMain* window() { return m_program->window(); }
    RecordingShell* shell() { return &m_program->shell(); }
    frmCardList* openList() { return m_program->openCardList(); }
    // Opens a set-up window from its menu item and lets the test work in it.
    int runWindow(const char* item, const std::function<int(QDialog&)>& work) {
        // -1 stays when the handler never ran, so a menu item that opens no dialog shows up as -1
        // rather than as a dialog result.
        int result = -1;
        // The handler receives the dialog when the program shows it modally; whatever the work
        // returns is kept in result and also handed back as the handler's own value.
        ModalDialog::setHandler([&](QDialog& dialog) {
            result = work(dialog);
            return result;
        });
        // result is read right after trigger, so the dialog must be shown and handled before
        // trigger returns.
        window()->action(QString::fromLatin1(item))->trigger();
        return result;
    }
    // Clicks the button found by its object name, so the dialog's own click handling runs as it
    // would for a user.
    static void press(QDialog& dialog, const char* name) {
        dialog.findChild<QAbstractButton*>(QString::fromLatin1(name))->click();
    }

private Q_SLOTS:
    void init() {
        // Every test starts from a running program holding one card, "Only Card", so an open list
        // has a row to show.
        m_program = std::make_unique<RunningProgram>();
        QVERIFY(m_program->started());
        CardFixture::add(db(), {"Only Card"});
        // With manual refresh off an open list follows a stored layout at once; the manual-refresh
        // test turns it back on.
        shell()->state().setManualRefresh(false);
    }
    void cleanup() { m_program.reset(); }

    // The stored layout is read before the dialog opens, so every expectation below is built from
    // the layout the dialog starts with.
    void theLayoutIsEditedByButtonsAndStoredWithOk() {
        frmCardList* list = openList();
        const QStringList stored = GridSetupStore::load(db());
        runWindow("mnuViewGridSetup", [&](QDialog& dialog) {
            auto* available = dialog.findChild<QListWidget*>(QStringLiteral("lstAvailableFields"));
            auto* layout = dialog.findChild<QListWidget*>(QStringLiteral("lstSelectedFields"));
            // QCOMPARE and QVERIFY return from the function they sit in, which cannot be the
            // int-returning handler; this inner void lambda takes that early return, so after a
            // failure the handler still presses OK and closes the dialog.
            [&] {
                QCOMPARE(dialog.windowTitle(), QStringLiteral("Card Grid Setup"));
                // The available list holds the catalogue's display names in catalogue order, with
                // the first one current.
                QCOMPARE(entries(available), GridFieldCatalogue::displayNames());
                QCOMPARE(available->currentRow(), 0);
                QCOMPARE(entries(layout), stored);

                press(dialog, "cmdAddOne"); // "Card Name" is there already
                QCOMPARE(entries(layout), stored);
                available->setCurrentRow(22); // "Card Notes"
                press(dialog, "cmdAddOne");
                QCOMPARE(entries(layout).last(), QStringLiteral("Card Notes"));
                // Row stored.size() is the entry just appended. Two moves up put it two rows above
                // the end and the selection follows it: with four stored entries it goes from row
                // 4 to row 2.
                layout->setCurrentRow(int(stored.size()));
                press(dialog, "cmdMoveUp");
                press(dialog, "cmdMoveUp");
                QCOMPARE(entries(layout).at(stored.size() - 2), QStringLiteral("Card Notes"));
                QCOMPARE(layout->currentRow(), int(stored.size()) - 2);
                // Row 0 is "Card Name"; removing it brings the count back to stored.size().
                layout->setCurrentRow(0);
                press(dialog, "cmdRemoveOne");
                QCOMPARE(layout->count(), stored.size());
                QVERIFY(!entries(layout).contains(QStringLiteral("Card Name")));
            }();
            press(dialog, "cmdOK");
            return dialog.result();
        });
        // Traced with stored [Card Name, B, C, D]: the edits leave the layout as [B, Card Notes,
        // C, D]; mid(1) gives [B, C, D], and inserting at 3 - 2 = 1 gives the same list.
        QStringList expected = stored.mid(1);
        expected.insert(expected.size() - 2, QStringLiteral("Card Notes"));
        QCOMPARE(GridSetupStore::load(db()), expected);
        // The visible list took the new columns at once.
        QCOMPARE(list->model()->columns().size(), expected.size() + 1);
        QCOMPARE(list->model()
                     ->headerData(int(expected.indexOf(QStringLiteral("Card Notes"))) + 1,
                                  Qt::Horizontal)
                     .toString(),
                 QStringLiteral("Notes"));
    }

    void addAllRemoveAllAndCancel() {
        const QStringList stored = GridSetupStore::load(db());
        // QCOMPARE cannot run in this handler, so it returns -2 or -3 at a failed step; either
        // value makes the comparison with Rejected fail and tells which step went wrong.
        const int result = runWindow("mnuViewGridSetup", [&](QDialog& dialog) {
            auto* layout = dialog.findChild<QListWidget*>(QStringLiteral("lstSelectedFields"));
            press(dialog, "cmdAddAll");
            if (entries(layout) != GridFieldCatalogue::displayNames())
                return -2;
            press(dialog, "cmdRemoveAll");
            if (layout->count() != 0)
                return -3;
            // Cancel after both bulk edits must leave the stored layout exactly as it was loaded.
            press(dialog, "cmdCancel");
            return dialog.result();
        });
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(GridSetupStore::load(db()), stored);
    }

    void fieldsAreDroppedOnlyOnTheLayout() {
        runWindow("mnuViewGridSetup", [&](QDialog& dialog) {
            auto* available = dialog.findChild<QListWidget*>(QStringLiteral("lstAvailableFields"));
            auto* layout = dialog.findChild<QListWidget*>(QStringLiteral("lstSelectedFields"));
            // Drops append at the end, so the count before the drops says where "Icon 3" lands.
            const int before = layout->count();
            [&] {
                QVERIFY(dropField(layout, QStringLiteral("Icon 3")));
                QCOMPARE(layout->count(), before + 1);
                QCOMPARE(layout->item(before)->text(), QStringLiteral("Icon 3"));
                // The second drop of the same field is still accepted but adds nothing, so the
                // layout never holds a field twice.
                QVERIFY(dropField(layout, QStringLiteral("Icon 3"))); // no duplicate
                QCOMPARE(layout->count(), before + 1);
                // The available list, the dialog itself and a drag carrying plain text all refuse
                // the drop; only a field dropped on the layout counts.
                QVERIFY(!dropField(available, QStringLiteral("Icon 4")));
                QVERIFY(!dropField(&dialog, QStringLiteral("Icon 4")));
                QVERIFY(!dropField(layout, QStringLiteral("Icon 4"), false));
                QCOMPARE(layout->count(), before + 1);
            }();
            press(dialog, "cmdCancel");
            return dialog.result();
        });
    }

    void germanNamesAreShownEnglishNamesStored() {
        QTranslator german;
        // The German catalogue comes from the translations folder the build names; without it the
        // German comparisons would mean nothing, so a failed load stops the test.
        QVERIFY(german.load(QStringLiteral(RUVIZIZ_TRANSLATIONS_DIR "/ruviziz_core_de.qm")));
        QCoreApplication::installTranslator(&german);
        const QStringList stored = GridSetupStore::load(db());
        runWindow("mnuViewGridSetup", [&](QDialog& dialog) {
            auto* available = dialog.findChild<QListWidget*>(QStringLiteral("lstAvailableFields"));
            auto* layout = dialog.findChild<QListWidget*>(QStringLiteral("lstSelectedFields"));
            [&] {
                available->setCurrentRow(4); // "Card Set 2"
                QCOMPARE(available->currentItem()->text(), QStringLiteral("Edition 2"));
                press(dialog, "cmdAddOne");
                QCOMPARE(layout->item(layout->count() - 1)->text(), QStringLiteral("Edition 2"));
                // The drop carries the stored field name "Icon 3", but the entry shown is the
                // translated "Symbol 3".
                QVERIFY(dropField(layout, QStringLiteral("Icon 3")));
                QCOMPARE(layout->item(layout->count() - 1)->text(), QStringLiteral("Symbol 3"));
            }();
            press(dialog, "cmdOK");
            return dialog.result();
        });
        // Removing the translator returns the remaining texts to English.
        QCoreApplication::removeTranslator(&german);
        // The store gets the English field names, appended in the order they were added, whatever
        // names the dialog showed.
        const QStringList expected =
            stored + QStringList{QStringLiteral("Card Set 2"), QStringLiteral("Icon 3")};
        QCOMPARE(GridSetupStore::load(db()), expected);
    }

    void okWithAnEmptyLayoutFallsBackToDefaultColumns() {
        frmCardList* list = openList();
        runWindow("mnuViewGridSetup", [&](QDialog& dialog) {
            // With every entry removed, OK is not refused; it leaves the Grid_Setup table empty.
            press(dialog, "cmdRemoveAll");
            press(dialog, "cmdOK");
            return dialog.result();
        });
        QCOMPARE(db().scalar(QStringLiteral("SELECT count(*) FROM Grid_Setup")).toInt(), 0);
        // An empty layout gives five columns: the four defaults plus the column the model keeps
        // ahead of the layout.
        QCOMPARE(list->model()->columns().size(), 5);
    }

    void withManualRefreshTheListWaits() {
        frmCardList* list = openList();
        const int columns = list->model()->columnCount();
        // Manual refresh is turned on after the list is open, so the list was loaded with the old
        // layout.
        shell()->state().setManualRefresh(true);
        runWindow("mnuViewGridSetup", [&](QDialog& dialog) {
            press(dialog, "cmdAddAll");
            press(dialog, "cmdOK");
            return dialog.result();
        });
        // All 25 catalogue fields are stored at once, but the open list keeps its column count
        // until the sort button reloads it; then it has 26, the 25 plus the leading column.
        QCOMPARE(GridSetupStore::load(db()).size(), 25);
        QCOMPARE(list->model()->columnCount(), columns);
        list->sortButton()->click();
        QCOMPARE(list->model()->columnCount(), 26);
    }

    void widthBoxesTakeOnlyThreeDigits() {
        runWindow("mnuViewFieldDef", [&](QDialog& dialog) {
            // Box suffixes count from 0, like the index of columnWidth, so box 9 shows width 9.
            auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("mskFieldDef9"));
            [&] {
                QCOMPARE(dialog.windowTitle(), QStringLiteral("Grid Field Definitions"));
                QCOMPARE(box->text(), QString::number(shell()->state().columnWidth(9)));
                box->clear();
                // Only digits are taken from what is typed: "a-.4 x2" leaves "42", and of "78"
                // only the 7 fits under the three-digit limit, giving "427".
                QTest::keyClicks(box, QStringLiteral("a-.4 x2"));
                QCOMPARE(box->text(), QStringLiteral("42"));
                QTest::keyClicks(box, QStringLiteral("78"));
                QCOMPARE(box->text(), QStringLiteral("427"));
            }();
            press(dialog, "cmdCancel");
            return dialog.result();
        });
    }

    void anEmptyBoxIsRefusedAndNothingIsStored() {
        // Taken before the dialog, so the test can show that nothing changed, not even the valid
        // width typed into box 0.
        const auto before = shell()->state().columnWidths();
        bool stillOpen = false;
        runWindow("mnuViewFieldDef", [&](QDialog& dialog) {
            dialog.findChild<QLineEdit*>(QStringLiteral("mskFieldDef3"))->clear();
            dialog.findChild<QLineEdit*>(QStringLiteral("mskFieldDef0"))->setText("300");
            press(dialog, "cmdOK");
            // OK on an empty box must leave the dialog open and not accepted; Cancel then closes
            // it so the handler can return.
            stillOpen = dialog.isVisible() && dialog.result() != QDialog::Accepted;
            press(dialog, "cmdCancel");
            return dialog.result();
        });
        QVERIFY(stillOpen);
        // A single message with the empty-box text is the only reaction; Field_1 holds the width
        // of box 0, and both it and the state keep their old values.
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown().first().text, frmFieldDefinitions::emptyBoxText());
        QCOMPARE(db().scalar(QStringLiteral("SELECT Field_1 FROM Field_Definitions")).toInt(),
                 before[0]);
        QCOMPARE(shell()->state().columnWidths(), before);
    }

    void aStoredWidthOutsideTheRangeIsShownWholeAndRefused_data() {
        // One width above any three-digit value and one negative width, neither of which a user
        // can type into the box.
        QTest::addColumn<int>("stored");
        QTest::newRow("1200") << 1200;
        QTest::newRow("negative") << -5;
    }
    void aStoredWidthOutsideTheRangeIsShownWholeAndRefused() {
        // Field_5 is the column behind box 4: Field_N belongs to box N - 1.
        QFETCH(int, stored);
        // Written outside the program.
        db().exec(QStringLiteral("UPDATE Field_Definitions SET Field_5 = ? WHERE Field_1 <> 88888"),
                  {stored});
        QString shown;
        bool focused = false;
        bool stillOpen = false;
        runWindow("mnuViewFieldDef", [&](QDialog& dialog) {
            // Shown so the box can really take focus when OK moves it there.
            dialog.show();
            auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("mskFieldDef4"));
            shown = box->text();
            press(dialog, "cmdOK");
            // Any of the three ways of reporting focus counts, as a test window may not be the
            // active one.
            focused = box->hasFocus() || QApplication::focusWidget() == box ||
                      dialog.focusWidget() == box;
            stillOpen = dialog.result() != QDialog::Accepted;
            press(dialog, "cmdCancel");
            return dialog.result();
        });
        // The stored value is shown whole, minus sign and fourth digit included, though typing
        // could not produce it; OK then treats it as empty: the same message, focus on the box,
        // the dialog still open and the stored value untouched.
        QCOMPARE(shown, QString::number(stored));
        QVERIFY(stillOpen);
        QVERIFY(focused);
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown().first().text, frmFieldDefinitions::emptyBoxText());
        QCOMPARE(db().scalar(QStringLiteral("SELECT Field_5 FROM Field_Definitions WHERE "
                                            "Field_1 <> 88888"))
                     .toInt(),
                 stored);
    }

    void theWindowSaysWhenNewWidthsApply() {
        QString text;
        runWindow("mnuViewFieldDef", [&](QDialog& dialog) {
            // Read from the label before Cancel closes the dialog.
            text = dialog.findChild<QLabel*>(QStringLiteral("lblApplies"))->text();
            press(dialog, "cmdCancel");
            return dialog.result();
        });
        QCOMPARE(text, frmFieldDefinitions::appliesText());
        // The label points to the grid setup window as the place where new widths take effect.
        QVERIFY(text.contains(QStringLiteral("Grid Setup")));
    }

    void okStoresTheWidthsButOpenColumnsKeepTheirs() {
        frmCardList* list = openList();
        // Grid column 1 shows layout column 0, whose width is columnWidth(0).
        const int shown = list->grid()->columnWidth(1);
        runWindow("mnuViewFieldDef", [&](QDialog& dialog) {
            dialog.findChild<QLineEdit*>(QStringLiteral("mskFieldDef0"))->setText("301");
            dialog.findChild<QLineEdit*>(QStringLiteral("mskFieldDef10"))->setText("7");
            press(dialog, "cmdOK");
            return dialog.result();
        });
        // Boxes 0 and 10 go to widths 0 and 10 in the program state and to Field_1 and Field_11 in
        // the database.
        QCOMPARE(shell()->state().columnWidth(0), 301);
        QCOMPARE(shell()->state().columnWidth(10), 7);
        const auto row = db().rows(QStringLiteral("SELECT Field_1, Field_11 FROM "
                                                  "Field_Definitions WHERE Field_1 <> 88888"));
        QCOMPARE(row.first(), QVariantList({301, 7}));
        QCOMPARE(list->grid()->columnWidth(1), shown); // reloaded, columns kept
        // Closing the list's sub-window unloads the list only after events run, hence the retrying
        // check; the next list is built from the stored widths and shows 301.
        list->parentWidget()->close();
        QTRY_VERIFY(!window()->cardList());
        QCOMPARE(openList()->grid()->columnWidth(1), 301);
    }
};

QTEST_MAIN(CardListSetupTest)
#include "tst_cardlist_setup.moc"
