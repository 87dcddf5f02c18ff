#pragma once

#include "quickentry/QuickEntryMode.h"
#include "quickentry/QuickEntryRun.h"

#include <QDialog>
#include <QKeySequence>
#include <QStringList>
#include <array>
#include <utility>

class AmountBox;
class CollectionEvents;
class Database;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

// Quick inventory ("VELOR Quick Inventory") and quick price entry ("RUVIZiz Quick Price
// Entry"): one window in two modes. The user chooses a set and an order, presses Start and
// types the count (or the value) of each card of the set; Next stores the card being left.
class frmQuickEntry : public QDialog {
    Q_OBJECT
public:
    frmQuickEntry(const QuickEntryMode& mode, Database& db, CollectionEvents& events,
                  QWidget* parent = nullptr);

    // The keys this window's own code handles (no action or QShortcut): what each does, for the
    // manual's table of keys.
    static QList<std::pair<QString, QKeySequence>> handledKeys();

    const QuickEntryMode& mode() const { return m_mode; }
    const QuickEntryRun& run() const { return m_run; }
    bool isRunning() const { return m_running; }

    void cmdStart_Click();
    void cmdNext_Click();
    void cmdBack_Click();
    void cmdStop_Click();

    // Closing hides the window; the card list reloads when amounts were stored.
    void done(int result) override;

private:
    struct Slot {
        QLabel* set = nullptr; // price entry only
        QLabel* border = nullptr;
        QLabel* price = nullptr;  // price entry only
        QLabel* dollar = nullptr; // price entry only: the currency symbol, on its side
        AmountBox* amount = nullptr;
    };

    void createControls();
    QLayout* createChooserRow();
    QLayout* createCardArea();
    QLayout* createSlotRows();
    QLayout* createButtonRow();
    QPushButton* createButton(const QString& name, const QString& text,
                              void (frmQuickEntry::*handler)());
    void loadSets();
    void setRunning(bool running);
    void showSlot(int slot, bool shown);
    void showCurrentCard();
    void clearCard();
    void focusFirstAmount();
    QuickEntryRun::Order order() const;

    const QuickEntryMode& m_mode;
    Database& m_db;
    CollectionEvents& m_events;
    QuickEntryRun m_run;
    bool m_running = false;
    // The cards whose amounts were stored since the window opened, each once.
    QStringList m_storedCards;

    QComboBox* m_chooser = nullptr;
    std::array<QRadioButton*, 2> m_sort{};
    QPushButton* m_start = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_back = nullptr;
    QPushButton* m_stop = nullptr;
    QLabel* m_cardSet = nullptr; // quick inventory only
    QLabel* m_name = nullptr;
    QLabel* m_type = nullptr;
    QLabel* m_rarity = nullptr;
    QLabel* m_affiliation = nullptr;
    QLabel* m_status = nullptr;
    std::array<Slot, QuickEntryCard::slotCount> m_slots;
};
