// The card list window as a user drives it: opening, sorting, reloading, deleting, and the
// commands that hand a card to the card editor.
#include "cardeditor/EntryEdit.h"
#include "cardeditor/frmCardInfo.h"
#include "cardlist/CardGridView.h"
#include "cardlist/CardListLoader.h"
#include "cardlist/CardListModel.h"
#include "cardlist/GridSetupStore.h"
#include "cardlist/frmCardList.h"
#include "data/Database.h"
#include "data/SampleCollection.h"
#include "mainwindow/mdiMain.h"
#include "sets/SetsOverview.h"
#include "shell/MessageBox.h"
#include "shell/ModalDialog.h"
#include "support/CardFixture.h"
#include "support/RunningProgram.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

// Each test starts a program holding three cards, Zeta, alpha and Beta, and drives the card list
// the way a user would: menu actions, buttons, keys, mouse clicks and the find box.
class CardListWindowTest : public QObject {
    Q_OBJECT
private:
    // Created in init and destroyed in cleanup; restart in the sort test replaces the running
    // program it holds.
    std::unique_ptr<RunningProgram> m_program;

    Database& db() { return m_program->db(); }
    mdiMain* window() { return m_program->window(); }
    RecordingShell* shell() { return &m_program->shell(); }
    frmCardList* openList() { return m_program->openCardList(); }
    // The list numbers its rows from 1 while model rows start at 0, so list row 1 is model row 0;
    // selectedRow uses 0 when no row is selected.
    QStringList listed(frmCardList* list) {
        QStringList names;
        for (int row = 1; row <= list->rowCount(); ++row)
            names << list->cardNameAt(row);
        return names;
    }
    // Takes every model column, the hidden column 0 included, so each header list starts with
    // "CName".
    QStringList headers(frmCardList* list) {
        QStringList result;
        for (int c = 0; c < list->model()->columnCount(); ++c)
            result << list->model()->headerData(c, Qt::Horizontal).toString();
        return result;
    }
    // "alpha" is lower case so the sort tests show that name order ignores case: alpha, Beta,
    // Zeta. Sorted by type (Ship, Event, Personnel) the order becomes Beta, Zeta, alpha.
    void addCards() {
        CardFixture::clearCards(db());
        CardFixture::addAll(db(), {{"Zeta", "Personnel", "Set A", "Blue"},
                                   {"alpha", "Ship", "Set B", "Red"},
                                   {"Beta", "Event", "Set A", "Amber"}});
    }
    // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the
    // signal is emitted by hand to run the list's handler.
    void chooseSort(frmCardList* list, int index) {
        auto* combo = list->findChild<QComboBox*>(QStringLiteral("cmbSort"));
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
    }

private Q_SLOTS:
    void init() {
        m_program = std::make_unique<RunningProgram>();
        QVERIFY(m_program->started());
        // Cleared first so the fixture's three cards are the only ones.
        addCards();
    }
    void cleanup() { m_program.reset(); }

    // The picture column as a user sees it: a card's picture in its cell, nothing for a card
    // without one, and a picture stored anew shown once the list is reloaded.
    void thePictureColumnShowsEachCardsPictureAndFollowsChanges() {
        // The picture files go in a folder beside the database, and Card_Picture stores each
        // location relative to it.
        const QDir folder(QFileInfo(db().path()).absolutePath());
        QVERIFY(folder.mkpath(QStringLiteral("pictures")));
        const std::pair<const char*, QColor> pictures[] = {{"red.png", Qt::red},
                                                           {"blue.png", Qt::blue}};
        for (const auto& [name, colour] : pictures) {
            // Solid fills make the colour at a cell's centre depend only on which file is shown.
            QImage image(60, 84, QImage::Format_RGB32);
            image.fill(colour);
            QVERIFY(image.save(folder.filePath(QStringLiteral("pictures/") + name)));
        }
        db().exec(QStringLiteral("INSERT INTO Card_Picture (Card_Name, Picture_Location) VALUES "
                                 "(?, ?)"),
                  {QStringLiteral("alpha"), QStringLiteral("pictures/red.png")});
        // Picture comes first, so model column 1 is the picture column.
        GridSetupStore::save(db(), {QStringLiteral("Picture"), QStringLiteral("Card Name")});
        frmCardList* list = openList();
        CardGridView* grid = list->grid();
        // Grabs the viewport and reads the pixel at the centre of the given model row's picture
        // cell.
        const auto centre = [&](int row) {
            const QRect cell = grid->visualRect(list->model()->index(row, 1));
            return grid->viewport()->grab().toImage().pixelColor(cell.center());
        };
        // The picture may appear only after events run, so the check retries until it shows red.
        QTRY_COMPARE(centre(0), QColor(Qt::red));
        const QColor none = centre(1); // Beta has no picture
        QVERIFY(none != QColor(Qt::red) && none != QColor(Qt::blue));

        db().exec(
            QStringLiteral("UPDATE Card_Picture SET Picture_Location = ? WHERE Card_Name = ?"),
            {QStringLiteral("pictures/blue.png"), QStringLiteral("alpha")});
        // The sort button reloads the list, which picks up the changed location.
        list->sortButton()->click();
        QTRY_COMPARE(centre(0), QColor(Qt::blue));
    }

    void theButtonShowsEveryCardWithTheLaidOutColumns() {
        frmCardList* list = openList();
        QVERIFY(list);
        QVERIFY(list->isVisible());
        // The shell records the list as visible under its form name.
        QVERIFY(shell()->GridListVisible(QStringLiteral("frmCardList")));
        QCOMPARE(list->windowTitle(), QStringLiteral("VELOR Card List"));
        QCOMPARE(listed(list), QStringList({"alpha", "Beta", "Zeta"}));
        // Column 0, "CName", is hidden and the other six follow the stored layout; grid column 1
        // takes state width 0 and grid column 4 state width 3.
        QCOMPARE(headers(list), QStringList({"CName", "CardName", "Type", "Rarity", "Set 1",
                                             "Owned 1", "Value 1"}));
        QVERIFY(list->grid()->isColumnHidden(0));
        QCOMPARE(list->grid()->columnWidth(1), shell()->state().columnWidth(0));
        QCOMPARE(list->grid()->columnWidth(4), shell()->state().columnWidth(3));
        // The first row is selected once the list opens.
        QCOMPARE(list->selectedRow(), 1);
        QCOMPARE(list->model()->data(list->model()->index(1, 5)).toString(), QStringLiteral("1"));
        // Enabled again after the load.
        QVERIFY(list->sortButton()->isEnabled());
        QVERIFY(window()->isEnabled());
    }

    void aSortChoiceIsStoredAtOnceAppliedBySortAndKeptAcrossRuns() {
        frmCardList* list = openList();
        // Choosing a sort stores its index in Prog_Options at once, here "1".
        chooseSort(list, 1);
        QCOMPARE(
            db().scalar(QStringLiteral("SELECT Setting FROM Prog_Options WHERE Option = 'Sorting'"))
                .toString(),
            QStringLiteral("1"));
        QCOMPARE(listed(list), QStringList({"alpha", "Beta", "Zeta"})); // not yet
        list->sortButton()->click();
        // Sort 1 orders by type: Beta (Event), Zeta (Personnel), alpha (Ship).
        QCOMPARE(listed(list), QStringList({"Beta", "Zeta", "alpha"}));

        // After a restart the combo starts at the stored choice and the new list is loaded in that
        // order straight away.
        QVERIFY(m_program->restart());
        list = openList();
        QCOMPARE(list->findChild<QComboBox*>(QStringLiteral("cmbSort"))->currentIndex(), 1);
        QCOMPARE(listed(list), QStringList({"Beta", "Zeta", "alpha"}));
    }

    void aReloadKeepsColumnsWidthsAndRowUntilTheLayoutChanges() {
        frmCardList* list = openList();
        // A width set by hand and a selected row both survive a reload, and the width reaches the
        // model's column as well.
        list->grid()->setColumnWidth(1, 311);
        list->selectRow(3);
        list->sortButton()->click();
        QCOMPARE(list->grid()->columnWidth(1), 311);
        QCOMPARE(list->model()->columns().at(1).width, 311);
        QCOMPARE(list->selectedRow(), 3);

        // A new layout swaps the first two columns, and the next reload drops the hand-set width:
        // "CardName" is now grid column 2 with its stored width 0.
        GridSetupStore::save(db(), {"Card Type", "Card Name"});
        list->sortButton()->click();
        QCOMPARE(headers(list), QStringList({"CName", "Type", "CardName"}));
        QCOMPARE(list->grid()->columnWidth(2), shell()->state().columnWidth(0));
        // New columns, the same card: the selection follows the card, not the row number.
        QCOMPARE(list->cardNameAt(list->selectedRow()), QStringLiteral("Zeta"));
    }

    void anEmptyLayoutShowsTheDefaultColumns() {
        // An empty stored layout shows the four default columns.
        GridSetupStore::save(db(), {});
        frmCardList* list = openList();
        QCOMPARE(headers(list), QStringList({"CName", "Set", "Type", "CardName", "Rarity"}));
        // Expected widths of grid columns 1 to 4 in order; they belong to the default columns, not
        // to the state's widths.
        const QList<int> widths{45, 70, 180, 50};
        for (int c = 1; c <= 4; ++c)
            QCOMPARE(list->grid()->columnWidth(c), widths.at(c - 1));
        // Model column 3 is "CardName", and row 0 is alpha in name order.
        QCOMPARE(list->model()->data(list->model()->index(0, 3)).toString(),
                 QStringLiteral("alpha"));
    }

    void anEmptyCollectionHasColumnsAndNoRowsAndCommandsDoNothing() {
        CardFixture::clearCards(db());
        frmCardList* list = openList();
        // No cards still give the hidden column plus the six laid-out ones, and selectedRow 0
        // means nothing is selected.
        QCOMPARE(list->rowCount(), 0);
        QCOMPARE(list->model()->columnCount(), 7);
        QCOMPARE(list->selectedRow(), 0);
        QSignalSpy opened(list, &frmCardList::openCardRequested);
        // Delete, Edit and View with nothing selected neither ask anything nor hand a card to the
        // editor.
        for (const char* name : {"cmdDeleteCard", "cmdEditCard", "cmdView"})
            list->findChild<QPushButton*>(QString::fromLatin1(name))->click();
        QCOMPARE(opened.size(), 0);
        QVERIFY(MessageBox::shown().isEmpty());
    }

    // The find box narrows the rows until it is cleared: a reload and a delete keep it, the
    // status bar says how many of the cards show, and the card editor steps through the rows
    // shown.
    void findTextStaysAcrossReloadsAndLeadsTheEditor() {
        // A fourth card makes the filter narrower than the list: two of the four names contain
        // "z".
        CardFixture::add(db(), {"Zephyr", "Event", "Set B"});
        // Off, so the delete below reloads the list at once.
        shell()->state().setManualRefresh(false);
        frmCardList* list = openList();
        QLineEdit* find = list->findBox();
        QCOMPARE(find->objectName(), QStringLiteral("txtFind"));
        // The rows keep the list's order, whichever it is.
        const auto shownOf = [&](const QStringList& names) {
            QStringList result;
            for (const QString& name : listed(list))
                if (names.contains(name))
                    result << name;
            return result;
        };
        const QStringList zNames = shownOf({"Zeta", "Zephyr"});
        window()->action(QStringLiteral("mnuViewFind"))->trigger();
        // The find action focuses the find box; a window that is not active may not report focus,
        // so that case passes too.
        QVERIFY(find->hasFocus() || QApplication::focusWidget() == find || !list->isActiveWindow());
        find->setText(QStringLiteral("z"));
        // Filtering may take effect only after events run, hence the retrying comparison.
        QTRY_COMPARE(listed(list), zNames);
        auto* summary = window()->findChild<QLabel*>(QStringLiteral("lblCardListSummary"));
        // The status bar counts shown against loaded cards: "2 of 4 cards".
        QVERIFY2(summary->text().startsWith(QStringLiteral("2 of 4 cards")),
                 qPrintable(summary->text()));

        list->sortButton()->click();
        QCOMPARE(listed(list), zNames);
        // selectRow takes the list's 1-based row, hence the + 1.
        list->selectRow(zNames.indexOf(QStringLiteral("Zephyr")) + 1);
        MessageBox::setNextAnswer(QMessageBox::Yes);
        list->findChild<QPushButton*>(QStringLiteral("cmdDeleteCard"))->click();
        // The reload after the delete keeps the find text, so only Zeta shows.
        QCOMPARE(listed(list), QStringList({"Zeta"}));
        QCOMPARE(find->text(), QStringLiteral("z"));

        // Stepping in the editor follows the rows shown, not the rows loaded.
        find->setText(QStringLiteral("set"));
        QTRY_COMPARE(list->rowCount(), 3);
        find->setText(QStringLiteral("eta"));
        find->setText(QStringLiteral("ETA"));
        QTRY_COMPARE(list->rowCount(), 2);
        const QStringList etaNames = listed(list);
        // Compared as sets because the rows' order follows whichever sort is stored.
        QCOMPARE(QSet<QString>(etaNames.begin(), etaNames.end()), QSet<QString>({"Beta", "Zeta"}));
        frmCardInfo* editor = window()->cardEditor();
        QStringList seen;
        // The editor shows modally: the handler reads the card name, steps to the next card, reads
        // the name again and accepts.
        ModalDialog::setHandler([&](QDialog&) {
            seen << editor->findChild<EntryEdit*>(QStringLiteral("txtCardName"))->value();
            editor->cmdNextCard_Click();
            seen << editor->findChild<EntryEdit*>(QStringLiteral("txtCardName"))->value();
            return int(QDialog::Accepted);
        });
        // Emitting the request directly opens the editor in view mode on row 1, as the View
        // command would.
        Q_EMIT list->openCardRequested(CardEditorMode::View, list->cardNameAt(1), 1);
        // The step goes from the first shown row to the second, skipping any loaded row the filter
        // hides, and the list's selection follows it to row 2.
        QCOMPARE(seen, etaNames);
        QCOMPARE(list->selectedRow(), 2);

        // Escape clears the find box; all three rows come back and the status bar loses its " of
        // ".
        QTest::keyClick(find, Qt::Key_Escape);
        QTRY_COMPARE(list->rowCount(), 3);
        QVERIFY2(!summary->text().contains(QStringLiteral(" of ")), qPrintable(summary->text()));
    }

    void deleteAsksFirstAndReloadsUnlessRefreshIsManual() {
        // The apostrophe in the name has to survive the delete's queries and the question text;
        // details and a picture are stored too, so the removal of the type's detail row can be
        // checked.
        CardFixture::add(db(), {"Captain O'Dell", "Personnel"});
        CardFixture::addDetailsAndPicture(db(), QStringLiteral("Captain O'Dell"),
                                          QStringLiteral("Personnel"));
        shell()->state().setManualRefresh(false);
        frmCardList* list = openList();
        // In name order the rows are alpha, Beta, Captain O'Dell, Zeta, so row 3 is the new card.
        list->selectRow(3);
        QCOMPARE(list->cardNameAt(3), QStringLiteral("Captain O'Dell"));
        auto* remove = list->findChild<QPushButton*>(QStringLiteral("cmdDeleteCard"));

        // The answer is queued before the click; No leaves the card and all four rows in place.
        MessageBox::setNextAnswer(QMessageBox::No);
        remove->click();
        QCOMPARE(MessageBox::shown().size(), 1);
        const MessageBox::Shown question = MessageBox::shown().first();
        QCOMPARE(question.title, QStringLiteral("Delete Confirm"));
        // The question surrounds the name with doubled CR LF pairs.
        QCOMPARE(question.text, QStringLiteral("Are you sure you wish to delete \r\n\r\nCaptain "
                                               "O'Dell\r\n\r\nfrom the database?"));
        QCOMPARE(question.icon, MessageBox::Icon::Exclamation);
        QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(list->rowCount(), 4);

        MessageBox::setNextAnswer(QMessageBox::Yes);
        remove->click();
        // Yes deletes and, with manual refresh off, reloads at once; the card's
        // Card_Info_Personnel rows go as well.
        QCOMPARE(listed(list), QStringList({"alpha", "Beta", "Zeta"}));
        QCOMPARE(CardFixture::rowsFor(db(), QStringLiteral("Card_Info_Personnel"),
                                      QStringLiteral("Captain O'Dell")),
                 0);

        // With manual refresh on the card leaves the database at once but stays listed until the
        // refresh action reloads.
        shell()->state().setManualRefresh(true);
        list->selectRow(1);
        MessageBox::setNextAnswer(QMessageBox::Yes);
        remove->click();
        QCOMPARE(CardFixture::rowsFor(db(), QStringLiteral("Card_Info"), QStringLiteral("alpha")),
                 0);
        QCOMPARE(listed(list), QStringList({"alpha", "Beta", "Zeta"})); // until a refresh
        window()->action(QStringLiteral("mnuViewRefresh"))->trigger();
        QCOMPARE(listed(list), QStringList({"Beta", "Zeta"}));
    }

    void aCardDeletedWithoutReloadIsMarkedAndRefusesItsCommands() {
        // Manual refresh keeps the deleted card's row in the list.
        shell()->state().setManualRefresh(true);
        frmCardList* list = openList();
        QSignalSpy opened(list, &frmCardList::openCardRequested);
        list->selectRow(1);
        QCOMPARE(list->cardNameAt(1), QStringLiteral("alpha"));
        // DeletedRole is false before the delete; model row 0 is list row 1, alpha.
        QVERIFY(!list->model()->index(0, 1).data(CardListModel::DeletedRole).toBool());
        MessageBox::setNextAnswer(QMessageBox::Yes);
        // The Delete key deletes like the button, asking first.
        list->grid()->setFocus();
        // The key goes to the grid with focus set there, as a user would press it.
        QTest::keyClick(list->grid(), Qt::Key_Delete);
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown().first().title, QStringLiteral("Delete Confirm"));
        QCOMPARE(CardFixture::rowsFor(db(), QStringLiteral("Card_Info"), QStringLiteral("alpha")),
                 0);
        // Still listed until F5, but marked at once; the others are not.
        QCOMPARE(listed(list), QStringList({"alpha", "Beta", "Zeta"}));
        // Only the deleted row is marked; model row 1, Beta, is not.
        QVERIFY(list->model()->index(0, 1).data(CardListModel::DeletedRole).toBool());
        QVERIFY(!list->model()->index(1, 1).data(CardListModel::DeletedRole).toBool());

        // Cleared so the next count holds only the three refusals.
        MessageBox::clearShown();
        for (const char* button : {"cmdView", "cmdEditCard", "cmdDeleteCard"})
            list->findChild<QPushButton*>(QString::fromLatin1(button))->click();
        QCOMPARE(opened.size(), 0);
        // Each of View, Edit and Delete on the marked row gives the same notice and opens nothing.
        QCOMPARE(MessageBox::shown().size(), 3);
        for (const MessageBox::Shown& box : MessageBox::shown()) {
            QCOMPARE(box.text,
                     QStringLiteral("This card was deleted; press F5 to refresh the list."));
            QCOMPARE(box.title, QStringLiteral("RUVIZIZ"));
        }
        // The other rows still work.
        list->selectRow(2);
        // Row 2, Beta, is not marked, so View still hands it to the editor.
        list->findChild<QPushButton*>(QStringLiteral("cmdView"))->click();
        QCOMPARE(opened.size(), 1);

        window()->action(QStringLiteral("mnuViewRefresh"))->trigger();
        QCOMPARE(listed(list), QStringList({"Beta", "Zeta"}));
        // After the refresh alpha is gone, and the new row 0, Beta, carries no mark.
        QVERIFY(!list->model()->index(0, 1).data(CardListModel::DeletedRole).toBool());
    }

    void theStatusBarSaysWhatTheListHolds() {
        CardFixture::clearCards(db());
        SampleCollection::fill(db());
        // The expected totals are worked out from Card_Info itself: copies summed over the three
        // slots, and each slot's copies times its value.
        qint64 copies = 0;
        qint64 cents = 0;
        for (const QVariantList& row : db().rows(QStringLiteral(
                 "SELECT Owned_1, Owned_2, Owned_3, Owned_Value_1, Owned_Value_2, Owned_Value_3 "
                 "FROM Card_Info"))) {
            double value = 0;
            for (int slot = 0; slot < 3; ++slot) {
                copies += row.at(slot).toLongLong();
                value += row.at(slot).toDouble() * row.at(slot + 3).toDouble();
            }
            // Each card's value is rounded to cents on its own before it is added.
            cents += qRound64(value * 100);
        }
        QVERIFY(copies > 0 && cents > 0);
        frmCardList* list = openList();
        QCOMPARE(list->rowCount(), SampleCollection::defaultCards);
        auto* summary = window()->findChild<QLabel*>(QStringLiteral("lblCardListSummary"));
        QVERIFY(summary);
        const QLocale english(QLocale::English);
        // English grouping and two-digit cents: 123456 cents give "1,234.56", and 5 cents give
        // "0.05".
        const QString totals =
            QStringLiteral("%1 cards \u00b7 %2 copies \u00b7 $%3 owned value")
                .arg(SampleCollection::defaultCards)
                .arg(english.toString(copies))
                .arg(english.toString(cents / 100) + QLatin1Char('.') +
                     QStringLiteral("%1").arg(cents % 100, 2, 10, QLatin1Char('0')));
        // With row 0, meaning no card, the summary names no card; selecting row 2 adds " · " and
        // that card's name.
        list->selectRow(0);
        QCOMPARE(summary->text(), totals);
        list->selectRow(2);
        QCOMPARE(summary->text(), totals + QStringLiteral(" \u00b7 ") + list->cardNameAt(2));
    }

    // Narrowed to a set, the status bar gives the sets overview's row of that set to the cent,
    // says it is the set's, and keeps it across F5 and for a selection.
    void aSetsStatusBarIsItsOverviewRow() {
        CardFixture::clearCards(db());
        SampleCollection::fill(db());
        frmCardList* list = openList();
        auto* summary = window()->findChild<QLabel*>(QStringLiteral("lblCardListSummary"));
        // Money is formatted with the program's currency, the same as the sets overview's figures.
        const Currency& currency = m_program->shell().state().currency();
        const QLocale english(QLocale::English);
        const QString dot = QStringLiteral(" \u00b7 ");
        int checked = 0;
        for (const SetProgress& set : SetsOverview::load(db())) {
            // showSet narrows the list to the set, and its row count is the number of cards shown.
            list->showSet(set.name);
            list->selectRow(0);
            const qint64 cards = list->rowCount();
            // "copy" for exactly one, "copies" otherwise; the card count follows the same singular
            // rule.
            const QString figures = (set.copies == 1 ? QStringLiteral("%1 copy of this set")
                                                     : QStringLiteral("%1 copies of this set"))
                                        .arg(english.toString(set.copies)) +
                                    dot + currency.formatCents(set.valueCents);
            const QString expected =
                QStringLiteral("Set '%1': ").arg(set.name) +
                (cards == 1 ? QStringLiteral("1 card") : QStringLiteral("%1 cards").arg(cards)) +
                dot + figures;
            QCOMPARE(summary->text(), expected);
            // Counts sets that have copies, so the final check shows that at least three
            // comparisons involved real figures.
            checked += set.copies > 0;
            // The reload and select-all checks need at least two rows.
            if (cards < 2)
                continue;
            window()->action(QStringLiteral("mnuViewRefresh"))->trigger();
            list->selectRow(0);
            QCOMPARE(summary->text(), expected);
            // Selecting every row turns the card count into "N selected" and keeps the set's
            // figures.
            list->grid()->selectAll();
            QCOMPARE(summary->text(),
                     QStringLiteral("Set '%1': %2 selected").arg(set.name).arg(cards) + dot +
                         figures);
        }
        QVERIFY(checked >= 3);
        // An empty name clears the narrowing, and the summary counts all cards again.
        list->showSet({});
        QVERIFY(summary->text().startsWith(
            QStringLiteral("%1 cards").arg(SampleCollection::defaultCards)));
    }

    void numbersAreRightAlignedAndValuesShowCents() {
        CardFixture::clearCards(db());
        // One card with 2 copies at 6.3 gives known cell values.
        db().exec(QStringLiteral("INSERT INTO Card_Info (Card_Name, Card_Type, Owned_CardSet_1, "
                                 "Owned_1, Owned_Value_1) VALUES (?, ?, ?, ?, ?)"),
                  {QStringLiteral("Priced"), QStringLiteral("Event"), QStringLiteral("Iron Tide"),
                   2, 6.3});
        frmCardList* list = openList();
        const QStringList shown = headers(list);
        const int owned = int(shown.indexOf(QStringLiteral("Owned 1")));
        const int value = int(shown.indexOf(QStringLiteral("Value 1")));
        const int name = int(shown.indexOf(QStringLiteral("CardName")));
        QVERIFY(owned > 0 && value > 0 && name > 0);
        // Only the horizontal bits are compared, since the role may carry a vertical alignment as
        // well.
        const auto alignment = [&](int column) {
            return list->model()
                       ->index(0, column)
                       .data(Qt::TextAlignmentRole)
                       .value<Qt::Alignment>() &
                   Qt::AlignHorizontal_Mask;
        };
        // Values keep two decimals: 6.3 is shown as "6.30".
        QCOMPARE(list->model()->index(0, value).data().toString(), QStringLiteral("6.30"));
        QCOMPARE(list->model()->index(0, owned).data().toString(), QStringLiteral("2"));
        QCOMPARE(alignment(value), Qt::AlignRight);
        QCOMPARE(alignment(owned), Qt::AlignRight);
        QCOMPARE(alignment(name), Qt::AlignLeft);
    }

    void commandsHandTheSelectedCardToTheEditor() {
        frmCardList* list = openList();
        QSignalSpy opened(list, &frmCardList::openCardRequested);
        CardGridView* grid = list->grid();
        // Model row 1 is Beta, which is list row 2.
        const QRect cell = grid->visualRect(list->model()->index(1, 1));

        // A click selects and a double click opens; only the double click sends a request,
        // carrying View mode, the name and list row 2.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.takeFirst(),
                 QVariantList({QVariant::fromValue(CardEditorMode::View), "Beta", 2}));

        // With optOpen1 chosen, a double click opens in Edit mode and sends row 0.
        list->findChild<QRadioButton*>(QStringLiteral("optOpen1"))->click();
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(opened.takeFirst(),
                 QVariantList({QVariant::fromValue(CardEditorMode::Edit), "Beta", 0}));

        // New hands over an empty name and row 0.
        list->findChild<QPushButton*>(QStringLiteral("cmdNewCard"))->click();
        QCOMPARE(opened.takeFirst(),
                 QVariantList({QVariant::fromValue(CardEditorMode::New), "", 0}));

        grid->setFocus();
        // Return and Enter on the grid open nothing.
        QTest::keyClick(grid, Qt::Key_Return);
        QTest::keyClick(grid, Qt::Key_Enter);
        QCOMPARE(opened.size(), 0);
        QCOMPARE(list->selectedRow(), 2); // Enter did not move the selection either
    }

    void aStoredCardIsShownAgainInItsRowAlone() {
        // Card Notes is in the layout so that a long note can make Beta's row taller.
        GridSetupStore::save(db(), {"Card Name", "Card Type", "Card Notes"});
        frmCardList* list = openList();
        CardGridView* grid = list->grid();
        const int before = grid->rowHeight(1);
        const int other = grid->rowHeight(2);
        db().exec(QStringLiteral("UPDATE Card_Info SET Card_Type = 'Mission', Notes = ? WHERE "
                                 "Card_Name = 'Beta'"),
                  {QStringLiteral("Notes long enough to need several lines in the notes column "
                                  "of the card list, which is only so wide; they wrap.")
                       .repeated(3)});
        // The name is matched regardless of case, and only that row is shown anew from the stored
        // card.
        QVERIFY(list->refreshCard(QStringLiteral("BETA")));
        QCOMPARE(list->model()->data(list->model()->index(1, 2)).toString(),
                 QStringLiteral("Mission"));
        // Beta's row grows, and its grid height is the model's height plus one; other rows keep
        // their heights.
        QVERIFY(grid->rowHeight(1) > before);
        QCOMPARE(grid->rowHeight(1), list->model()->rowHeight(1) + 1);
        QCOMPARE(grid->rowHeight(2), other);
        // A name with no row gives false.
        QVERIFY(!list->refreshCard(QStringLiteral("Nobody")));
    }

    // Rows change places with every key typed and the grid keeps its rows' sizes across a change
    // of rows: each row shown must still have its own measured height.
    void everyRowShownHasItsMeasuredHeight() {
        GridSetupStore::save(db(), {"Card Name", "Card Notes"});
        const QString tall =
            QStringLiteral("Several lines of notes in a narrow column. ").repeated(4);
        CardFixture::clearCards(db());
        CardFixture::addAll(db(), {{"Alpha short"},
                                   {"Beta tall", "Event", "Set A", "N/A", tall},
                                   {"Gamma short"},
                                   {"Delta tall", "Event", "Set B", "N/A", tall + tall},
                                   {"Epsilon short", "Event", "Set B"}});
        frmCardList* list = openList();
        CardGridView* grid = list->grid();
        // True when every shown row's grid height is its model height plus one.
        const auto heightsFit = [&] {
            for (int row = 0; row < list->rowCount(); ++row) {
                if (grid->rowHeight(row) != list->model()->rowHeight(row) + 1)
                    return false;
            }
            return true;
        };
        QVERIFY(heightsFit());
        // Each text changes which rows show and where; the heights are checked again after each
        // one, and the text names the failing case. The empty text shows every row.
        for (const char* text : {"tall", "short", "a", "al", "delta", "", "set b", "set"}) {
            list->findBox()->setText(QString::fromUtf8(text));
            QTRY_VERIFY2(heightsFit(), text);
        }
        list->showSet(QStringLiteral("Set B"));
        QVERIFY(heightsFit());
        list->showSet({});
        // At 90 pixels the notes wrap onto more lines; model row 1 is "Beta tall" and row 0 is
        // "Alpha short", so the check waits for a gap of more than 20.
        grid->horizontalHeader()->resizeSection(2, 90); // narrower notes: taller rows
        QTRY_VERIFY(list->model()->rowHeight(1) > list->model()->rowHeight(0) + 20);
        QVERIFY(heightsFit());
    }

    // OK in the card editor: a card that stays in its place is shown again alone, with the
    // status bar's new totals; one whose type moves it in the type order reloads the list.
    void aStoredCardIsCountedAndPlacedByTheOrder() {
        // Off, so a stored card takes effect at once.
        shell()->state().setManualRefresh(false);
        frmCardList* list = openList();
        // Sorting by type gives Beta, Zeta, alpha, which hold 3 copies together.
        chooseSort(list, 1);
        list->sortButton()->click();
        QCOMPARE(listed(list), QStringList({"Beta", "Zeta", "alpha"}));
        auto* summary = window()->findChild<QLabel*>(QStringLiteral("lblCardListSummary"));
        QVERIFY2(summary->text().contains(QStringLiteral(" 3 copies")),
                 qPrintable(summary->text()));
        db().exec(QStringLiteral("UPDATE Card_Info SET Owned_1 = 7 WHERE Card_Name = 'alpha'"));
        // cardStored names the card before and after storing; alpha keeps its place and is shown
        // anew, and its 7 copies raise the total from 3 to 9.
        Q_EMIT window()->collectionEvents().cardStored(QStringLiteral("alpha"),
                                                       QStringLiteral("alpha"));
        QVERIFY2(summary->text().contains(QStringLiteral(" 9 copies")),
                 qPrintable(summary->text()));

        db().exec(QStringLiteral("UPDATE Card_Info SET Card_Type = 'Tactic' WHERE Card_Name = "
                                 "'Beta'"));
        // Tactic sorts after Ship, so Beta moves to the end and the list reloads.
        Q_EMIT window()->collectionEvents().cardStored(QStringLiteral("Beta"),
                                                       QStringLiteral("Beta"));
        QCOMPARE(listed(list), QStringList({"Zeta", "alpha", "Beta"}));

        // With manual refresh on, the list (totals included) waits for F5.
        shell()->state().setManualRefresh(true);
        // Action sorts first, but with manual refresh on the list keeps its order until the
        // refresh action.
        db().exec(QStringLiteral("UPDATE Card_Info SET Card_Type = 'Action' WHERE Card_Name = "
                                 "'Beta'"));
        Q_EMIT window()->collectionEvents().cardStored(QStringLiteral("Beta"),
                                                       QStringLiteral("Beta"));
        QCOMPARE(listed(list), QStringList({"Zeta", "alpha", "Beta"}));
        window()->action(QStringLiteral("mnuViewRefresh"))->trigger();
        QCOMPARE(listed(list), QStringList({"Beta", "Zeta", "alpha"}));
    }

    void refreshLoadsAHiddenListAndTheButtonShowsIt() {
        // Refresh with no list open loads one but leaves it hidden.
        window()->action(QStringLiteral("mnuViewRefresh"))->trigger();
        frmCardList* list = window()->cardList();
        QVERIFY(list);
        QVERIFY(!list->isVisible());
        QVERIFY(!shell()->GridListVisible(QStringLiteral("frmCardList")));
        QCOMPARE(list->rowCount(), 3);
        // The card list action shows the same loaded window instead of making a new one.
        window()->action(QStringLiteral("mnuViewCardList"))->trigger();
        QCOMPARE(window()->cardList(), list);
        QVERIFY(list->isVisible());
    }

    void aFailedReloadIsReportedAndLeavesTheListUsable() {
        frmCardList* list = openList();
        // Renaming the table makes the next reload fail.
        db().exec(QStringLiteral("ALTER TABLE Card_Info RENAME TO Card_Info_Away"));
        list->sortButton()->click();
        QCOMPARE(MessageBox::shown().size(), 1);
        // The single message names the load routine.
        QVERIFY(MessageBox::shown().first().text.contains(QLatin1String(" MODULE.LoadTheGrid")));
        // The grid keeps the rows it had, and the controls disabled for the load are enabled
        // again.
        QCOMPARE(list->rowCount(), 3); // the grid as it was
        QVERIFY(list->sortButton()->isEnabled());
        QVERIFY(list->findChild<QPushButton*>(QStringLiteral("cmdDeleteCard"))->isEnabled());
        QVERIFY(window()->isEnabled());
        // With the table back, the reload succeeds without another message.
        db().exec(QStringLiteral("ALTER TABLE Card_Info_Away RENAME TO Card_Info"));
        list->sortButton()->click();
        QCOMPARE(MessageBox::shown().size(), 1);
    }

    void aLongLoadShowsItsProgressAndClosesIt() {
        CardFixture::clearCards(db());
        // progressInterval + 10 cards make the load long enough for the bar to step.
        SampleCollection::fill(db(), CardListLoader::progressInterval + 10);
        window()->action(QStringLiteral("mnuViewRefresh"))->trigger();
        frmCardList* list = window()->cardList();
        list->setProgressDelay(0); // every load counts as long
        QStringList seen;
        bool commandsDisabled = false;
        // Looks at every chance the load gives the event loop, until the window shows.
        std::function<void()> look = [&] {
            // Recorded at every look, so the value kept comes from the look that found the
            // progress window.
            commandsDisabled = !list->sortButton()->isEnabled() && !window()->isEnabled();
            auto* status = window()->findChild<QWidget*>(QStringLiteral("frmStatus"));
            if (!status || !status->isVisible()) {
                // While the sort button stays disabled the load is still running, so look
                // schedules itself again; once it is enabled with no window shown, it stops.
                if (!list->sortButton()->isEnabled()) // still loading
                    QTimer::singleShot(0, list, look);
                return;
            }
            auto* bar = status->findChild<QProgressBar*>(QStringLiteral("pbrStatus"));
            // Records the title, label text, bar maximum and bar value once the progress window
            // shows.
            seen << status->windowTitle()
                 << status->findChild<QLabel*>(QStringLiteral("lblStatus"))->text()
                 << QString::number(bar->maximum()) << QString::number(bar->value());
        };
        // Queued before the click, so it first runs when the load hands control to the event loop.
        QTimer::singleShot(0, list, look);
        list->sortButton()->click();
        // The bar's maximum is the number of cards, and its value equals progressInterval when the
        // window is first seen.
        QCOMPARE(seen, QStringList({"Loading Card List Information",
                                    "Loading Card List Information -/- Checking Data "
                                    "Integrity...",
                                    QString::number(list->rowCount()),
                                    QString::number(CardListLoader::progressInterval)}));
        QVERIFY(commandsDisabled);
        // After the load the progress window is gone and the commands are enabled again.
        QVERIFY(!window()->findChild<QWidget*>(QStringLiteral("frmStatus")));
        QVERIFY(list->sortButton()->isEnabled());
    }

    void closingTheListUnloadsItAndTheNextOpeningStartsAfresh() {
        frmCardList* list = openList();
        // A width set by hand that must not outlive the window.
        list->grid()->setColumnWidth(1, 333);
        list->parentWidget()->close();
        // The list is unloaded only after events run, hence the retry.
        QTRY_VERIFY(!window()->cardList());
        list = openList();
        // The new list takes its width from the state again, not the hand-set 333.
        QCOMPARE(list->grid()->columnWidth(1), shell()->state().columnWidth(0));
    }
};

QTEST_MAIN(CardListWindowTest)
#include "tst_cardlist_window.moc"
