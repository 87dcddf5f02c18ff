#pragma once

#include "cardlist/CardListData.h"

#include <QByteArray>
#include <QHash>
#include <QtGlobal>

#include <functional>
#include <utility>
#include <vector>

// The card list's rows of the set it is narrowed to, each with the card's copies and worth in
// that set's slots: the figures come by card (CardListFigures::ofSet), read once per set and
// load, and are matched to the loaded rows once, so a find text never reads them again.
class CardListSetRows {
public:
    using Amounts = CardListData::Amounts;

    // The set's figures by card (CardFigures::nameKey); the rows are found again after this.
    void setFigures(QHash<QByteArray, Amounts> figures);
    // Forgets the rows (a new load), keeping the figures.
    void clearRows();
    bool found() const { return m_found; }
    // Matches the loaded rows in the set (inSet says which) to their figures; a row whose card
    // has none (it names the set only as the find box folds it) counts nothing. `deleted` says
    // which rows no longer count as cards.
    void find(const CardListData& data, const std::function<bool(int)>& inSet,
              const std::vector<bool>& deleted);

    // A loaded row's figures in the set, or nullptr when the row is not one of the set's.
    const Amounts* of(int loaded) const;
    Amounts* of(int loaded);
    // A row that came to name the set (after a change): counted from now on.
    void add(int loaded, const Amounts& amounts);
    // A row of the set whose card was deleted.
    void uncount(int loaded);
    // The set's cards not deleted.
    qint64 cards() const { return m_cards; }
    qsizetype memoryBytes() const;

private:
    using Entry = std::pair<int, Amounts>;
    std::vector<Entry>::iterator entry(int loaded);
    std::vector<Entry>::const_iterator entry(int loaded) const;

    QHash<QByteArray, Amounts> m_figures;
    std::vector<Entry> m_rows; // sorted by loaded row
    qint64 m_cards = 0;
    bool m_found = false;
};
