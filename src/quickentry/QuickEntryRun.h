#pragma once

#include "quickentry/QuickEntryCard.h"
#include "quickentry/QuickEntryMode.h"

#include <QCoreApplication>
#include <QStringList>
#include <vector>

class Database;

// The cards of one set that a quick entry window steps through, read once in the chosen order
// and kept in memory, so that moving between cards never waits for the database. Storing a
// card writes its three amounts and keeps the stored values for stepping back.
class QuickEntryRun {
    Q_DECLARE_TR_FUNCTIONS(QuickEntryRun)
public:
    enum class Order { ByName, ByType };
    using Texts = std::array<QString, QuickEntryCard::slotCount>;

    QuickEntryRun() = default;
    QuickEntryRun(const QuickEntryMode& mode, QString set, std::vector<QuickEntryCard> cards);

    // The cards that hold `set` in any of their three slots, in `order`.
    static QuickEntryRun start(Database& db, const QuickEntryMode& mode, const QString& set,
                               Order order);
    // The set names the chooser offers, in name order.
    static QStringList setNames(Database& db);
    static QString query(const QuickEntryMode& mode, Order order);

    const QString& set() const { return m_set; }
    int total() const { return int(m_cards.size()); }
    bool isEmpty() const { return m_cards.empty(); }
    // 1-based number of the current card; 0 for an empty run.
    int position() const { return isEmpty() ? 0 : m_index + 1; }
    const QuickEntryCard& current() const { return m_cards.at(size_t(m_index)); }
    bool isLast() const { return m_index + 1 >= total(); }

    // Whether slot (0..2) of the current card holds the run's set: only those slots are shown
    // and typed into. Set names compare as the collection compares them, without case.
    bool showsSlot(int slot) const;
    // The first slot shown, or -1 when none is.
    int firstShownSlot() const;

    bool forward();
    bool back();

    // The first shown slot whose text is not an amount, or -1 when every one is.
    int refusedSlot(const Texts& texts) const;
    // Stores the current card's amounts in one statement: the shown slots from their texts, the
    // other slots as they were read. Returns the refused slot (nothing stored) when a shown text
    // is not an amount, else -1. A failed store leaves as AppError; the run is unchanged then.
    int storeCurrent(Database& db, const Texts& texts);

private:
    const QuickEntryMode* m_mode = &QuickEntryMode::inventory();
    QString m_set;
    std::vector<QuickEntryCard> m_cards;
    int m_index = 0;
    qint64 m_changeId = 0; // the journal's change of this run
};
