/*
 * Keeps the rows of one set sorted by loaded row number, each paired with its card's figures.
 * setFigures stores the figures by card name key and drops the rows, and find pairs them with the
 * loaded rows once. After that, of, add and uncount work on the sorted list by binary search,
 * while m_cards tracks the set's rows not deleted.
 */
#include "cardlist/CardListSetRows.h"

#include "cardlist/CardListFigures.h"
#include "data/CardFigures.h"

#include <algorithm>

namespace {
// Binary search for the first entry whose row is not below `loaded`: either that row's entry or
// the place where it would go to keep m_rows sorted.
template <typename Rows> auto place(Rows& rows, int loaded) {
    return std::lower_bound(rows.begin(), rows.end(), loaded,
                            [](const auto& entry, int row) { return entry.first < row; });
}
} // namespace

void CardListSetRows::setFigures(QHash<QByteArray, Amounts> figures) {
    m_figures = std::move(figures);
    clearRows();
}

void CardListSetRows::clearRows() {
    m_rows.clear();
    m_cards = 0;
    m_found = false;
}

void CardListSetRows::find(const CardListData& data, const std::function<bool(int)>& inSet,
                           const std::vector<bool>& deleted) {
    m_rows.clear();
    data.forEachRowInMemoryOrder([&](int row) {
        if (!inSet(row))
            return;
        // Column 0 holds the card's name. A card with no figures still gets an entry, with zero
        // Amounts.
        const auto figures = m_figures.constFind(CardFigures::nameKey(data.utf8(row, 0)));
        m_rows.emplace_back(row, figures != m_figures.cend() ? *figures : Amounts{});
    });
    // The walk follows memory order, not row order, and every binary search here relies on this
    // sort.
    std::sort(m_rows.begin(), m_rows.end(),
              [](const Entry& a, const Entry& b) { return a.first < b.first; });
    m_cards = qint64(std::count_if(m_rows.begin(), m_rows.end(),
                                   [&](const Entry& e) { return !deleted[size_t(e.first)]; }));
    m_found = true;
}

std::vector<CardListSetRows::Entry>::iterator CardListSetRows::entry(int loaded) {
    return place(m_rows, loaded);
}

std::vector<CardListSetRows::Entry>::const_iterator CardListSetRows::entry(int loaded) const {
    return place(m_rows, loaded);
}

const CardListSetRows::Amounts* CardListSetRows::of(int loaded) const {
    const auto at = entry(loaded);
    // lower_bound can land on the next row up, so the found row itself must equal `loaded`.
    return at != m_rows.end() && at->first == loaded ? &at->second : nullptr;
}

CardListSetRows::Amounts* CardListSetRows::of(int loaded) {
    const auto at = entry(loaded);
    return at != m_rows.end() && at->first == loaded ? &at->second : nullptr;
}

void CardListSetRows::add(int loaded, const Amounts& amounts) {
    m_rows.insert(entry(loaded), {loaded, amounts});
    ++m_cards;
}

void CardListSetRows::uncount(int loaded) {
    // The entry stays, so of() still finds the row's figures; only rows of the set lower the
    // count.
    if (of(loaded))
        --m_cards;
}

qsizetype CardListSetRows::memoryBytes() const {
    // Counts only the rows vector's capacity; the figures hash is not included.
    return qsizetype(m_rows.capacity() * sizeof(Entry));
}
