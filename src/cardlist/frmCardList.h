#pragma once

#include "shell/CardEditorMode.h"

#include <QKeySequence>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <utility>

class CardGridView;
class CardListData;
class CardListLoader;
class CardListModel;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class frmStatus;
class CollectionEvents;
class ProgramState;
struct GridColumn;

// The card list: every card as one row in the stored sort order, with the columns the user laid
// out, and the commands on the selected card. Other windows never touch the grid: they press
// the Sort button (cmdSort), which reloads the list in its stored order.
class frmCardList : public QWidget {
    Q_OBJECT
public:
    frmCardList(ProgramState& state, CollectionEvents& events, QWidget* parent = nullptr);
    ~frmCardList() override;

    static QString caption();
    static QString deletedRowText();
    // The keys this window's own code handles (no action or QShortcut): what each does, for the
    // manual's table of keys.
    static QList<std::pair<QString, QKeySequence>> handledKeys();

    // Shows the window when it is not visible, then reloads the whole list.
    void LoadTheGrid();
    // The next reload selects this card (a card just stored) rather than the one selected now.
    void selectAfterReload(const QString& cardName);

    QPushButton* sortButton() const { return m_cmdSort; }
    // The find box: the list shows only the cards holding every word typed.
    QLineEdit* findBox() const { return m_txtFind; }
    void focusFindBox();
    // Shows only the cards with a slot in the set (the sets overview's choice); "All Sets" or an
    // empty name shows every card again.
    void showSet(const QString& setName);
    CardGridView* grid() const { return m_grid; }
    CardListModel* model() const { return m_model; }

    // Rows count from 1, as the card editor steps through them.
    int rowCount() const;
    QString cardNameAt(int row) const;
    // The current row when it is selected, else the first selected; 0 when none is.
    int selectedRow() const;
    // Every selected card, in the list's order within each selected range.
    QStringList selectedCardNames() const;
    void selectRow(int row);

    // A load shorter than this shows no progress window at all.
    static constexpr int defaultProgressDelayMs = 400;
    void setProgressDelay(int milliseconds) { m_progressDelayMs = milliseconds; }

    // Reads one stored card again and shows it in its row, without reloading the list, and
    // tells the new totals. False when it cannot stay in its row (see CardListModel).
    bool refreshCard(const QString& cardName);

    // The list's cards, copies and owned value, and the selected card's name; marked as not
    // current while a stored change may be missing from them.
    QString summary() const;
    static QString notCurrentText();
    // A stored change the rows do not show yet (Manual Cardlist Refresh): the totals count these
    // cards' stored copies and values (by the names the rows show them: listedNames, or the
    // same), or are marked as not current when a stored card is not among the rows.
    void refreshFigures(const QStringList& storedNames, const QStringList& listedNames = {});
    // A stored change the totals cannot follow: they are marked as not current until a reload.
    void markFiguresNotCurrent();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    // New, Edit and View hand the card to the card editor: the mode, the card's name and, for a
    // view, its row.
    void openCardRequested(CardEditorMode mode, const QString& cardName, int row);
    // The summary changed: a load ended or another card was selected.
    void summaryChanged(const QString& text);
    // The strip's Sets button: the main window opens the sets overview.
    void setsOverviewRequested();
    // Every row was read anew: the list shows every stored change.
    void rowsReloaded();

private:
    QWidget* createStrip();
    static int fittingWidth(const QPushButton* button, int designed);
    static void keepApart(const QList<QWidget*>& row);
    QPushButton* createButton(QWidget* strip, const QString& name, const QString& text,
                              const QString& tip, int leftTwips);
    void createFindBox(QWidget* strip);
    // selected: the loaded row of the card selected before the rows shown changed, or -1.
    void showFilteredRows(int selected);
    void connectCommands();
    void connectKeys();
    // A click on a column header: the order that sorts by that column, stored, and a reload.
    void sortByColumn(int section);
    void applyFindText();
    void reload();
    bool CheckGrid(const QStringList& layout) const;
    // False when the rows could not all be read.
    bool pPopulate(CardListLoader& loader, CardListData& data);
    void applyColumns(bool rebuilt, int previousRow);
    void setCommandsEnabled(bool enabled);
    void showProgress(int rowsRead, int rowsTotal);
    void scheduleRefit(int column, int oldSize, int newSize);
    void refitNow();
    // The selected row, or 0 after telling the user when its card was deleted.
    int liveSelectedRow();
    void emitSummary();
    QString figuresSummary() const;

    void cmbSort_Click(int index);
    void cmdView_Click();
    void cmdEditCard_Click();
    void cmdNewCard_Click();
    void cmdDeleteCard_Click();
    // The selected rows (0-based, in order) whose cards were not deleted.
    QList<int> selectedLiveRows() const;
    void grdCardList_RequestEdit();

    ProgramState& m_state;
    CollectionEvents& m_events;
    CardListModel* m_model = nullptr;
    CardGridView* m_grid = nullptr;
    QComboBox* m_cmbSort = nullptr;
    QLineEdit* m_txtFind = nullptr;
    QTimer* m_findTimer = nullptr;
    QPushButton* m_cmdSort = nullptr;
    QPushButton* m_cmdView = nullptr;
    QPushButton* m_cmdEditCard = nullptr;
    QPushButton* m_cmdNewCard = nullptr;
    QPushButton* m_cmdDeleteCard = nullptr;
    QPushButton* m_cmdSetsOverview = nullptr;
    QPushButton* m_cmdAllSets = nullptr;
    QRadioButton* m_optView = nullptr;
    QRadioButton* m_optEdit = nullptr;
    QTimer* m_refitTimer = nullptr;
    QList<int> m_pendingRefits;
    QPointer<frmStatus> m_status;
    QString m_cardToSelect;
    int m_progressDelayMs = defaultProgressDelayMs;
    bool m_applyingWidths = false;
    bool m_loading = false;
    bool m_figuresCurrent = true;
};
