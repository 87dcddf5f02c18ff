/*
 * Serves a table of loaded card rows to Qt views, showing either every loaded row or, while find
 * words or a set apply, an ascending list of loaded row numbers that sourceRow and shownRow
 * translate between. setContent and clearRows reset all per-load state, and applyFilter rebuilds
 * the shown rows and their running totals in one pass, counting each kept row as it is matched.
 * Wrapped line counts kept for every loaded row and every visible name or notes column give each
 * row's height; they are measured again on a column resize or a card refresh. Deletions and
 * refreshes adjust the shown totals in place by removing a row's old counted amounts before adding
 * its new ones.
 */
#include "cardlist/CardListModel.h"

#include "cardlist/CardListFigures.h"
#include "cardlist/CardListLoader.h"
#include "cardlist/GridFieldCatalogue.h"
#include "cardlist/SortOrder.h"
#include "collection/CollectionPictures.h"
#include "data/CardFigures.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

// The wrappers and m_plainHeight read m_gridFont and m_nameFont, which only works because those
// fonts are declared before them in the class; reordering the fields would hand unbuilt fonts to
// the wrappers. Name text elides long words, notes text breaks them.
CardListModel::CardListModel(QObject* parent)
    : QAbstractTableModel(parent), m_gridFont(gridFont()), m_nameFont(nameFont()),
      m_nameWrapper(std::make_unique<TextWrapper>(m_nameFont, TextWrapper::LongWords::Elide)),
      m_notesWrapper(std::make_unique<TextWrapper>(m_gridFont, TextWrapper::LongWords::Break)),
      m_plainHeight(QFontMetrics(m_gridFont).height() + 2 * verticalMargin) {}

CardListModel::~CardListModel() = default;

QFont CardListModel::gridFont() {
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    return font;
}

QFont CardListModel::nameFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9);
    font.setBold(true);
    return font;
}

// Width is the picture column less both side margins and the grid line's pixel; height is
// pictureRowHeight less both vertical margins, 52 - 4 = 48.
QSize CardListModel::thumbnailSize() {
    return {GridFieldCatalogue::pictureColumnWidth - 2 * horizontalMargin - 1,
            pictureRowHeight - 2 * verticalMargin};
}

// Only a visible picture column counts, so a hidden one leaves rows at their text height.
int CardListModel::findPictureColumn() const {
    for (int column = 0; column < m_columns.size(); ++column) {
        if (m_columns.at(column).visible && m_columns.at(column).kind == GridColumn::Kind::Picture)
            return column;
    }
    return -1;
}

// For a 100-pixel column: 100 - 1 - 6 = 93; a column 7 pixels wide or narrower gives 1, so a
// wrapper is never asked for a zero or negative width.
qreal CardListModel::textWidth(int columnWidth) {
    // The grid line takes the last pixel of every cell.
    return std::max<qreal>(1, columnWidth - 1 - 2 * horizontalMargin);
}

// Out-of-range columns, plain columns and the picture column all give nullptr, which callers use
// to mean one line.
const TextWrapper* CardListModel::wrapperFor(int column) const {
    if (column < 0 || column >= m_columns.size())
        return nullptr;
    switch (m_columns.at(column).kind) {
    case GridColumn::Kind::Name:
        return m_nameWrapper.get();
    case GridColumn::Kind::Notes:
        return m_notesWrapper.get();
    case GridColumn::Kind::Plain:
    case GridColumn::Kind::Picture:
        break;
    }
    return nullptr;
}

// m_deleted is sized to the new rows before applyFilter, whose keep lambda indexes it; set rows
// are cleared so findSetRows looks them up again for this load, and the wrapped line vectors are
// emptied so measureColumn treats each as fresh.
void CardListModel::setContent(const QList<GridColumn>& columns, CardListData data) {
    beginResetModel();
    m_columns = columns;
    m_data = std::move(data);
    m_finder.reset();
    m_deleted.assign(size_t(m_data.rowCount()), false);
    m_deletedRows = 0;
    m_setRows.clearRows();
    m_numbers.clear();
    for (const GridColumn& column : m_columns)
        m_numbers.push_back(numberKind(column));
    m_wrapped.clear();
    for (int column = 0; column < m_columns.size(); ++column) {
        // Hidden name or notes columns get no line counts and never affect a row's height.
        if (m_columns.at(column).visible && wrapperFor(column))
            m_wrapped.push_back({column, wrapperFor(column)->lineSpacing(), {}});
    }
    m_pictureColumn = findPictureColumn();
    m_minimumHeight = m_pictureColumn < 0 ? minimumRowHeight : pictureRowHeight;
    for (WrappedColumn& wrapped : m_wrapped)
        measureColumn(wrapped);
    applyFilter();
    endResetModel();
}

// Recording m_rowsFiltered here lets the next setFilter narrow from these rows, until refreshCard
// clears it.
void CardListModel::applyFilter(bool narrow) {
    const int loaded = m_data.rowCount();
    m_rowsFiltered = isFiltered();
    // The set's rows are looked up lazily, on the first filtering after a set is chosen or rows
    // are reloaded.
    if (!m_set.empty() && !m_setRows.found())
        findSetRows();
    m_shownTotals = {};
    if (!isFiltered()) {
        m_showsAll = true;
        // Swapping with an empty vector frees m_rows' capacity; with m_showsAll set, sourceRow
        // maps each shown row to itself.
        std::vector<int>().swap(m_rows);
        // The load counted every row; deleted rows (rare) are counted out one by one.
        m_shownTotals = m_data.totals();
        if (m_deletedRows > 0) {
            m_shownTotals = {};
            for (int row = 0; row < loaded; ++row) {
                if (isCounted(row)) {
                    const CardListData::Amounts amounts = m_data.amounts(row);
                    m_shownTotals.addRounded(amounts.copies, amounts.cents);
                }
            }
        }
        return;
    }
    m_finder.prepare(m_data, CardListLoader::searchColumn(m_columns), m_words, m_set);
    // A row found is counted while its record is at hand.
    const auto keep = [&](int row) {
        CardListData::Amounts amounts;
        if (!m_finder.matches(m_data, row, &amounts))
            return false;
        if (!m_deleted[size_t(row)]) {
            if (!m_set.empty())
                amounts = countedAmounts(row);
            m_shownTotals.addRounded(amounts.copies, amounts.cents);
        }
        return true;
    };
    // Example: 1,000,000 loaded and 100,000 shown is below 125,000, so matching rows are erased in
    // place; erase keeps their order, so m_rows stays ascending for shownRow's binary search.
    if (narrow && !m_showsAll && m_rows.size() < size_t(loaded) / 8) {
        // A key typed at the end of the text: only the rows shown can still match, so a
        // keystroke costs in proportion to them, not to the whole list.
        std::erase_if(m_rows, [&](int row) { return !keep(row); });
        return;
    }
    // Many rows are looked at in the order of their records in memory, and the rows found
    // marked, then listed in their order.
    std::vector<bool> candidates;
    // With many rows shown, only those shown are tested, but in memory order like a full scan.
    if (narrow && !m_showsAll) {
        candidates.assign(size_t(loaded), false);
        for (const int row : m_rows)
            candidates[size_t(row)] = true;
    }
    std::vector<bool> found(size_t(loaded), false);
    // Rows are visited in memory order, not by number, so matches go into a bitmap and m_rows is
    // rebuilt from it in ascending order.
    m_data.forEachRowInMemoryOrder([&](int row) {
        if ((candidates.empty() || candidates[size_t(row)]) && keep(row))
            found[size_t(row)] = true;
    });
    // Even if every row matched, the list stays explicit because a filter applies.
    m_showsAll = false;
    m_rows.clear();
    for (int row = 0; row < loaded; ++row) {
        if (found[size_t(row)])
            m_rows.push_back(row);
    }
}

// The finder gets no words, so the set's rows do not depend on the find text and serve every find
// text typed while the set stays chosen.
void CardListModel::findSetRows() {
    // The set alone, without the find text: every row the set's figures may belong to.
    CardFinder setOnly;
    setOnly.prepare(m_data, CardListLoader::searchColumn(m_columns), {}, m_set);
    m_setRows.find(
        m_data, [&](int row) { return setOnly.matches(m_data, row); }, m_deleted);
}

// With a set chosen, a row not among the set's rows counts zero copies and value.
CardListData::Amounts CardListModel::countedAmounts(int loaded) const {
    if (m_set.empty())
        return m_data.amounts(loaded);
    const CardListData::Amounts* inSet = m_setRows.of(loaded);
    return inSet ? *inSet : CardListData::Amounts{};
}

// A row is counted only when it is not deleted and is currently shown.
bool CardListModel::isCounted(int loaded) const {
    return !m_deleted[size_t(loaded)] && shownRow(loaded) >= 0;
}

void CardListModel::setSetFilter(const QString& setName,
                                 QHash<QByteArray, CardListData::Amounts> setFigures) {
    beginResetModel();
    m_setName = setName;
    // An empty name leaves m_set empty, which every other method reads as no set chosen.
    m_set = setName.isEmpty() ? std::string() : CardSearchText::fold(setName.toUtf8());
    setSetFigures(std::move(setFigures));
    // Not narrowed: a change of set tests every loaded row again.
    applyFilter();
    endResetModel();
}

void CardListModel::setSetFigures(QHash<QByteArray, CardListData::Amounts> setFigures) {
    m_setRows.setFigures(std::move(setFigures));
}

// Example: shown {"dra"}, new {"drag"} narrows; shown {"dra", "fire"}, new {"drag"} does not, as
// "fire" is in no new word. With no words shown (only a set, or nothing) every row is tested
// again.
bool CardListModel::narrows(const std::vector<std::string>& words) const {
    if (!m_rowsFiltered || m_words.empty())
        return false;
    // A row holding every new word holds each word shown now, as it is part of a new word.
    return std::all_of(m_words.begin(), m_words.end(), [&](const std::string& shown) {
        return std::any_of(words.begin(), words.end(), [&](const std::string& word) {
            return word.find(shown) != std::string::npos;
        });
    });
}

bool CardListModel::setFilter(const QString& findText) {
    std::vector<std::string> words = CardSearchText::words(findText);
    // The raw text is stored even when its words are unchanged, such as after typing a space,
    // which then resets nothing and returns false.
    m_filter = findText;
    if (words == m_words)
        return false;
    beginResetModel();
    // Computed before m_words is replaced, since it compares the old words with the new.
    const bool narrow = narrows(words);
    m_words = std::move(words);
    applyFilter(narrow);
    endResetModel();
    return true;
}

// With every row shown, a loaded row number is also the shown row. Otherwise the shown rows are
// scanned, comparing column 0 case-insensitively after checking equal byte lengths, and the shown
// index is returned.
int CardListModel::rowOf(const QString& cardName) const {
    if (m_showsAll)
        return m_data.findRow(cardName.toUtf8());
    // Only the rows shown are looked at: after a few keys typed they are few.
    const QByteArray name = cardName.toUtf8();
    for (size_t row = 0; row < m_rows.size(); ++row) {
        const QByteArrayView candidate = m_data.utf8(m_rows[row], 0);
        if (candidate.size() == name.size() &&
            qstrnicmp(candidate.data(), candidate.size(), name.data(), name.size()) == 0)
            return int(row);
    }
    return -1;
}

// Relies on m_rows being ascending. Example: m_rows {3, 7, 12}: loaded 7 gives 1, loaded 8 gives
// -1; a negative loaded row is passed back as it is.
int CardListModel::shownRow(int loaded) const {
    if (loaded < 0 || m_showsAll)
        return loaded;
    const auto shown = std::lower_bound(m_rows.begin(), m_rows.end(), loaded);
    return shown != m_rows.end() && *shown == loaded ? int(shown - m_rows.begin()) : -1;
}

qsizetype CardListModel::memoryBytes() const {
    // m_deleted is a vector<bool>, so its capacity in bits is divided by 8 for bytes.
    qsizetype bytes = m_data.memoryBytes() + qsizetype(m_rows.capacity() * sizeof(int)) +
                      qsizetype(m_deleted.capacity() / 8) + m_setRows.memoryBytes();
    for (const WrappedColumn& wrapped : m_wrapped)
        bytes += qsizetype(wrapped.lines.capacity() * sizeof(quint16));
    return bytes;
}

QString CardListModel::summary(const QString& selectedCard, const Currency& currency) const {
    // The set's card count is passed as the "of" total only while words narrow the set's rows; -1
    // asks for no total.
    if (!m_set.empty()) {
        // Within the set, "of" counts the set's cards (the find text narrows them further).
        return m_shownTotals.setSummary(currency, m_setName, selectedCard,
                                        m_words.empty() ? -1 : m_setRows.cards());
    }
    if (!isFiltered())
        return m_shownTotals.summary(currency, selectedCard);
    // Filtered by words alone, the total is every loaded row not deleted.
    return m_shownTotals.summary(currency, selectedCard, m_data.rowCount() - m_deletedRows);
}

void CardListModel::addTotals(int first, int last, CardListTotals& totals) const {
    // The range is clamped to the shown rows, so a first below 0 or a last past the end is cut
    // short rather than indexing outside.
    for (int row = std::max(first, 0); row <= last && row < rowCount(); ++row) {
        if (!isDeleted(row)) {
            const CardListData::Amounts amounts = countedAmounts(sourceRow(row));
            totals.addRounded(amounts.copies, amounts.cents);
        }
    }
}

void CardListModel::clearRows() {
    beginResetModel();
    // The empty data keeps the columns, so columnCount does not change; m_words and m_set stay,
    // and the next setContent applies them.
    m_data = CardListLoader::emptyData(m_columns);
    m_finder.reset();
    m_deleted.clear();
    m_deletedRows = 0;
    m_setRows.clearRows();
    std::vector<int>().swap(m_rows);
    m_showsAll = true;
    m_shownTotals = {};
    // With no filtered rows to narrow from, the next find text tests every row.
    m_rowsFiltered = false;
    for (WrappedColumn& wrapped : m_wrapped)
        wrapped.lines = {};
    endResetModel();
}

// A line vector whose size differs from rowCount is fresh and counts as changed as a whole;
// otherwise a row counts as changed only when its overall height moves, not just this column's
// line count.
bool CardListModel::measureColumn(WrappedColumn& wrapped) {
    const TextWrapper& wrapper = *wrapperFor(wrapped.column);
    const qreal width = textWidth(m_columns.at(wrapped.column).width);
    const int rows = m_data.rowCount();
    // Fresh lines (a new load) have no heights before them to compare with.
    const bool fresh = wrapped.lines.size() != size_t(rows);
    wrapped.lines.resize(size_t(rows));
    bool changed = fresh;
    m_data.forEachRowInMemoryOrder([&](int row) {
        // heightOf indexes every wrapped column's lines, and during setContent the later columns
        // are still empty, so fresh measurement must not call it.
        const int before = fresh ? 0 : heightOf(row);
        const QString text = m_data.text(row, wrapped.column);
        // Counts above 65535 are clamped to fit quint16.
        wrapped.lines[size_t(row)] = quint16(std::min(wrapper.lineCount(text, width), 0xffff));
        changed |= !fresh && heightOf(row) != before;
    });
    return changed;
}

// Example with a line spacing of 14.5 and 3 lines: 43.5 + 4 = 47.5, ceiled to 48, then raised to
// the minimum: 48 with minimumRowHeight 24, or 52 with the picture column shown.
int CardListModel::heightOf(int row) const {
    qreal content = m_plainHeight;
    for (const WrappedColumn& wrapped : m_wrapped) {
        content = std::max(content,
                           wrapped.lines[size_t(row)] * wrapped.lineSpacing + 2 * verticalMargin);
    }
    return std::max(m_minimumHeight, int(std::ceil(content)));
}

int CardListModel::singleLineHeight() const {
    qreal content = m_plainHeight;
    // Both wrappers are used whether or not their columns are visible.
    for (const TextWrapper* wrapper : {m_nameWrapper.get(), m_notesWrapper.get()})
        content = std::max(content, wrapper->lineSpacing() + 2 * verticalMargin);
    return std::max(m_minimumHeight, int(std::ceil(content)));
}

bool CardListModel::setColumnWidth(int column, int width) {
    // The same width returns false at once; other columns store the new width but return false, as
    // their heights never depend on it.
    if (column < 0 || column >= m_columns.size() || m_columns.at(column).width == width)
        return false;
    m_columns[column].width = width;
    for (WrappedColumn& wrapped : m_wrapped) {
        if (wrapped.column == column)
            return measureColumn(wrapped);
    }
    return false;
}

// Reports no change; the caller signals the row.
void CardListModel::measureRow(int row) {
    for (WrappedColumn& wrapped : m_wrapped) {
        const qreal width = textWidth(m_columns.at(wrapped.column).width);
        const int lines =
            wrapperFor(wrapped.column)->lineCount(m_data.text(row, wrapped.column), width);
        wrapped.lines[size_t(row)] = quint16(std::min(lines, 0xffff));
    }
}

// The card's row is found among all loaded rows, shown or not. Empty cells mean the card could not
// be read, and nothing changes.
bool CardListModel::refreshCard(Database& db, const QString& cardName) {
    const int loaded = m_data.findRow(cardName.toUtf8());
    if (loaded < 0)
        return false;
    const CardListLoader::Card card =
        CardListLoader::loadCard(db, cardName, m_columns, m_data.sortIndex());
    if (card.cells.empty())
        return false;
    // A changed type, set or affiliation may move the card in the list's order: only a reload
    // puts it in its place.
    if (QByteArrayView(card.orderKey.data(), qsizetype(card.orderKey.size())) !=
        m_data.orderKey(loaded))
        return false;
    m_data.replaceRow(loaded, card.cells);
    // With a set chosen, the card's figures in that set are read again so its set row is updated
    // as well.
    if (m_set.empty()) {
        replaceAmounts(loaded, card.amounts, nullptr, false);
    } else {
        const CardListFigures::Card stored =
            CardListFigures::ofCards(db, {cardName}, m_setName)
                .value(CardFigures::nameKey(QByteArrayView(cardName.toUtf8())));
        replaceAmounts(loaded, card.amounts, &stored.inSet, stored.namesSet);
    }
    measureRow(loaded);
    // A shown card that no longer matches the find text stays until the rows are next filtered;
    // a card that matches now but is not shown makes that filtering look at every row.
    m_rowsFiltered = false;
    // Only a shown row is signalled; a loaded but hidden row updates silently.
    if (const int shown = shownRow(loaded); shown >= 0)
        Q_EMIT dataChanged(index(shown, 0), index(shown, columnCount() - 1));
    return true;
}

// Whether the row is counted is decided before anything changes, so its old counted amounts are
// removed and its new ones added only when it is in the shown totals.
void CardListModel::replaceAmounts(int loaded, const CardListData::Amounts& all,
                                   const CardListData::Amounts* inSet, bool namesSet) {
    const bool counted = isCounted(loaded);
    if (counted) {
        const CardListData::Amounts old = countedAmounts(loaded);
        m_shownTotals.removeRounded(old.copies, old.cents);
    }
    m_data.replaceRowTotals(loaded, all);
    if (inSet) {
        if (CardListData::Amounts* kept = m_setRows.of(loaded))
            *kept = *inSet;
        else if (namesSet) // a card that names the set now: counted once the rows show it
            m_setRows.add(loaded, *inSet);
    }
    if (counted) {
        const CardListData::Amounts now = countedAmounts(loaded);
        m_shownTotals.addRounded(now.copies, now.cents);
    }
}

// The result is aligned with names, -1 where a card is not loaded. For more than 8 names a hash by
// name key serves one pass; a name given twice keeps only its last position, the earlier one
// staying -1.
std::vector<int> CardListModel::loadedRowsOf(const QStringList& names) const {
    std::vector<int> rows(size_t(names.size()), -1);
    // A few cards are looked up one by one; many in one pass over the rows.
    constexpr qsizetype fewCards = 8;
    if (names.size() <= fewCards) {
        for (qsizetype at = 0; at < names.size(); ++at)
            rows[size_t(at)] = m_data.findRow(names.at(at).toUtf8());
        return rows;
    }
    QHash<QByteArray, qsizetype> wanted;
    for (qsizetype at = 0; at < names.size(); ++at)
        wanted.insert(CardFigures::nameKey(names.at(at).toUtf8()), at);
    m_data.forEachRowInMemoryOrder([&](int row) {
        const auto found = wanted.constFind(CardFigures::nameKey(m_data.utf8(row, 0)));
        if (found != wanted.cend())
            rows[size_t(*found)] = row;
    });
    return rows;
}

bool CardListModel::refreshFigures(Database& db, const QStringList& storedNames,
                                   const QStringList& listedNames) {
    // Stored and listed names pair up by position, and only as many pairs as the shorter list
    // holds are looked at.
    const QStringList& listed = listedNames.isEmpty() ? storedNames : listedNames;
    const QHash<QByteArray, CardListFigures::Card> stored =
        CardListFigures::ofCards(db, storedNames, m_set.empty() ? QString() : m_setName);
    const std::vector<int> rows = loadedRowsOf(listed);
    bool everyCardListed = true;
    for (qsizetype at = 0; at < storedNames.size() && at < listed.size(); ++at) {
        const int loaded = rows[size_t(at)];
        const auto card = stored.constFind(CardFigures::nameKey(storedNames.at(at).toUtf8()));
        // Not loaded: the result is false only if the card is still stored. Loaded but no longer
        // stored: counted as deleted. A row already deleted keeps its old figures.
        if (loaded < 0) {
            everyCardListed = everyCardListed && card == stored.cend();
        } else if (card == stored.cend()) {
            markLoadedDeleted(loaded);
        } else if (!m_deleted[size_t(loaded)]) {
            replaceAmounts(loaded, card->all, m_set.empty() ? nullptr : &card->inSet,
                           card->namesSet);
            // A card that came to name the set has figures there that no row shown counts.
            everyCardListed = everyCardListed && (!card->namesSet || shownRow(loaded) >= 0);
        }
    }
    return everyCardListed;
}

void CardListModel::markDeleted(int row) {
    if (row >= 0 && row < rowCount())
        markLoadedDeleted(sourceRow(row));
}

// Marking twice does nothing. The amounts are removed before the flag is set because isCounted
// reads it; the row stays in m_rows and is signalled so views redraw it as deleted.
void CardListModel::markLoadedDeleted(int loaded) {
    if (m_deleted[size_t(loaded)])
        return;
    if (isCounted(loaded)) {
        const CardListData::Amounts amounts = countedAmounts(loaded);
        m_shownTotals.removeRounded(amounts.copies, amounts.cents);
    }
    m_deleted[size_t(loaded)] = true;
    ++m_deletedRows;
    if (!m_set.empty())
        m_setRows.uncount(loaded);
    if (const int shown = shownRow(loaded); shown >= 0)
        Q_EMIT dataChanged(index(shown, 0), index(shown, columnCount() - 1));
}

bool CardListModel::isDeleted(int row) const {
    return row >= 0 && row < rowCount() && m_deleted[size_t(sourceRow(row))];
}

// Example: "Owned_Value_Eur" is Money, "Owned_3" is Count, "Owned_12" (8 characters) is None.
CardListModel::Number CardListModel::numberKind(const GridColumn& column) {
    const QString& source = column.source;
    if (source.startsWith(QLatin1String("Owned_Value_")))
        return Number::Money;
    if (source == QLatin1String("Related_Points") ||
        (source.startsWith(QLatin1String("Owned_")) && source.size() == 7 &&
         source.back().isDigit()))
        return Number::Count;
    return Number::None;
}

int CardListModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    return m_showsAll ? m_data.rowCount() : int(m_rows.size());
}

int CardListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant CardListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const Number number = m_numbers.at(size_t(index.column()));
    // The picture column answers its own roles before the text roles below.
    if (index.column() == m_pictureColumn)
        return pictureData(index, role);
    switch (role) {
    case Qt::DisplayRole: {
        const QString text = cellText(index.row(), index.column());
        bool isNumber = false;
        // Only Money columns are parsed; text that is not a number, such as an empty cell, is
        // shown as stored.
        const double value = number == Number::Money ? text.toDouble(&isNumber) : 0;
        // Money always shows its cents ("6.30", not "6.3").
        return isNumber ? QString::number(value, 'f', 2) : text;
    }
    case Qt::TextAlignmentRole:
        // Count and Money columns align right, others left, both at the cell's top.
        return QVariant::fromValue((number == Number::None ? Qt::AlignLeft : Qt::AlignRight) |
                                   Qt::AlignTop);
    case DeletedRole:
        return isDeleted(index.row());
    case Qt::FontRole:
        return m_columns.at(index.column()).kind == GridColumn::Kind::Name ? m_nameFont
                                                                           : m_gridFont;
    default:
        return {};
    }
}

QVariant CardListModel::pictureData(const QModelIndex& index, int role) const {
    switch (role) {
    case PictureRole:
        return cellText(index.row(), index.column());
    case Qt::ToolTipRole: {
        // Which file the thumbnail comes from, or would: a missing file is found by its name.
        const QString stored = cellText(index.row(), index.column());
        // Cells holding the no-picture value get no tooltip.
        return CollectionPictures::isNoPicture(stored) ? QVariant() : QVariant(stored);
    }
    case DeletedRole:
        return isDeleted(index.row());
    default:
        return {};
    }
}

QVariant CardListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and sections outside the columns fall back to the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return GridFieldCatalogue::caption(m_columns.at(section).header);
    if (role == Qt::ToolTipRole)
        return SortOrder::headerTip(m_columns.at(section).source);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(
            (size_t(section) < m_numbers.size() && m_numbers[size_t(section)] != Number::None
                 ? Qt::AlignRight
                 : Qt::AlignLeft) |
            Qt::AlignVCenter);
    return {};
}
