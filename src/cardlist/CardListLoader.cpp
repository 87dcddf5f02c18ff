/*
 * Loads the card list from SQLite into a CardListData through raw sqlite3 statements. The
 * constructor builds one Selection (each Card_Info column once, followed by copies, cents and
 * order key) and prepares three statements from it. fill first tries fillInPlaces: it reads the
 * rowids in sort order to give each card a place, then scans the table in its stored sequence.
 * When the rowids are too scattered, fill falls back to fillInOrder, which steps the sorted query
 * directly. RowReader turns each stepped row into cells, which appendFrom hands to the data.
 * loadCard reads a single card the same way.
 */
#include "cardlist/CardListLoader.h"

#include "cardlist/CardSearchText.h"
#include "cardlist/SortOrder.h"
#include "data/AppError.h"
#include "data/CardFigures.h"
#include "data/Database.h"
#include "data/PageCache.h"

#include <SQLiteCpp/Exception.h>
#include <array>
#include <charconv>
#include <memory>
#include <span>
#include <sqlite3.h>

void CardListLoader::StatementDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

namespace {
using StatementPtr = std::unique_ptr<sqlite3_stmt, void (*)(sqlite3_stmt*)>;

// Turns the engine's error code into an AppError that carries the caller's source location; it
// never returns.
[[noreturn]] void fail(sqlite3* handle, int code, std::source_location where) {
    throw AppError::fromEngine(SQLite::Exception(handle, code), where);
}

StatementPtr prepare(Database& db, const QString& sql,
                     std::source_location where = std::source_location::current()) {
    sqlite3* handle = db.handle().getHandle();
    sqlite3_stmt* raw = nullptr;
    const QByteArray text = sql.toUtf8();
    const int code = sqlite3_prepare_v2(handle, text.constData(), int(text.size()), &raw, nullptr);
    // The statement is owned before the code is checked, so whatever prepare left behind is
    // finalized when fail throws.
    StatementPtr statement(raw, [](sqlite3_stmt* s) { sqlite3_finalize(s); });
    if (code != SQLITE_OK)
        fail(handle, code, where);
    return statement;
}

// The text a cell shows: numbers plainly, money without a currency format, nothing for NULL.
// A whole-number value shows without a decimal point ("3", not "3.0").
std::string_view cellText(sqlite3_stmt* statement, int column, std::span<char, 32> scratch) {
    // Integers fall to the default branch, where sqlite3_column_text gives their decimal text.
    // Each view points into the statement or into scratch and lasts only until the next step or
    // reuse of that scratch.
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_FLOAT: {
        // With no format, to_chars gives the shortest text that reads back as the same double, so
        // 3.0 becomes "3"; 32 characters are enough for any double written this way.
        const auto result = std::to_chars(scratch.data(), scratch.data() + scratch.size(),
                                          sqlite3_column_double(statement, column));
        return {scratch.data(), size_t(result.ptr - scratch.data())};
    }
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return {text, size_t(sqlite3_column_bytes(statement, column))};
    }
    }
}
} // namespace

CardListLoader::Selection CardListLoader::select(const QList<GridColumn>& columns) {
    Selection selection;
    // A source is added to selected only on its first use, and every cell records the index it
    // reads from. For example, columns Name, Set, Name give selected [Name, Set] and sourceOf [0,
    // 1, 0].
    const auto use = [&](const QString& source) {
        qsizetype at = selection.selected.indexOf(source);
        if (at < 0) {
            at = selection.selected.size();
            selection.selected << source;
        }
        selection.sourceOf.push_back(int(at));
    };
    for (const GridColumn& column : columns)
        use(column.source);
    // What the find box searches, whether shown or not.
    for (const char* field : CardSearchText::fieldColumns)
        use(QLatin1String(field));
    return selection;
}

CardListData CardListLoader::emptyData(const QList<GridColumn>& columns) {
    std::vector<bool> pooled;
    // Column 0, the name, and any column that is not Plain are kept inline.
    for (qsizetype column = 0; column < columns.size(); ++column)
        pooled.push_back(column > 0 && columns.at(column).kind == GridColumn::Kind::Plain);
    for (int field = 0; field < CardSearchText::fieldCount; ++field)
        pooled.push_back(!CardSearchText::keptFolded(field));
    // The column count is the shown columns plus the search fields, and jumpTo is the first search
    // field, so the find box reaches its fields without decoding the shown cells before them.
    return CardListData(searchColumn(columns) + CardSearchText::fieldCount, std::move(pooled),
                        searchColumn(columns));
}

// The cells of the row a statement stands on: each query column's text taken once, the fields
// kept folded folded into their own buffers.
class CardListLoader::RowReader {
public:
    // The texts and scratch buffers are sized by query column, the cells by shown-plus-searched
    // cell.
    RowReader(const Selection& selection, int shown)
        : m_selection(selection), m_shown(shown), m_texts(size_t(selection.selected.size())),
          m_scratch(size_t(selection.selected.size())),
          m_folded(size_t(CardSearchText::fieldCount)), m_cells(selection.sourceOf.size()) {}

    // The cells from the query columns starting at first.
    std::span<const QByteArrayView> read(sqlite3_stmt* statement, int first = 0) {
        // Every query column is read before any cell is built, because several cells may share one
        // column's text.
        for (size_t column = 0; column < m_texts.size(); ++column)
            m_texts[column] = cellText(statement, first + int(column), m_scratch[column]);
        for (size_t cell = 0; cell < m_cells.size(); ++cell) {
            const std::string_view text = m_texts[size_t(m_selection.sourceOf[cell])];
            const int field = int(cell) - m_shown;
            // Each kept-folded field gets its own buffer, so its view stays valid alongside the
            // others. All other cells view the statement's text or a column's scratch.
            if (field >= 0 && CardSearchText::keptFolded(field)) {
                std::string& folded = m_folded[size_t(field)];
                folded.clear();
                CardSearchText::foldInto(QByteArrayView(text.data(), qsizetype(text.size())),
                                         folded);
                m_cells[cell] = QByteArrayView(folded.data(), qsizetype(folded.size()));
            } else {
                m_cells[cell] = QByteArrayView(text.data(), qsizetype(text.size()));
            }
        }
        // The returned views stay valid only until the next read or the next step of the
        // statement.
        return m_cells;
    }
    // Number of query columns the cells come from; the copies, value and order key follow.
    int columnCount() const { return int(m_texts.size()); }

private:
    const Selection& m_selection;
    int m_shown;
    std::vector<std::string_view> m_texts;
    // A number's text is made in its column's own scratch, as every cell of a row is kept
    // until the row is appended.
    std::vector<std::array<char, 32>> m_scratch;
    std::vector<std::string> m_folded;
    std::vector<QByteArrayView> m_cells;
};

// quote() writes each value as an SQL literal, so NULL and text are told apart. The values are
// joined with commas: the text a,b and NULL give 'a,b',NULL, which differs from 'a' followed by
// 'b,NULL'. An order with no key columns gets an empty text.
QString CardListLoader::orderKeyExpression(int sortIndex) {
    QStringList quoted;
    for (const QString& column : SortOrder::keyColumns(sortIndex))
        quoted << QStringLiteral("quote(%1)").arg(column);
    return quoted.isEmpty() ? QStringLiteral("''") : quoted.join(QStringLiteral(" || ',' || "));
}

QStringList CardListLoader::extraColumns(int sortIndex) {
    // A card's copies and worth by the one rule, so that the list counts as every window does.
    return {CardFigures::copiesSql(), CardFigures::centsSql(), orderKeyExpression(sortIndex)};
}

CardListLoader::CardListLoader(Database& db, int sortIndex, const QList<GridColumn>& columns)
    : m_db(db), m_sortIndex(sortIndex), m_columns(int(columns.size())),
      m_selection(select(columns)) {
    // With no columns no statement is prepared, and fill then only records the sort index.
    if (m_columns == 0)
        return;
    // The totals and order keys ride on the same query, after the cells' columns: no second
    // pass over the cards.
    const QStringList read = m_selection.selected + extraColumns(sortIndex);
    // Ownership passes from StatementPtr to Statement; both finalize the statement when it is
    // released.
    m_statement.reset(prepare(db, SortOrder::query(sortIndex, read)).release());
    m_orderStatement.reset(
        prepare(db, SortOrder::query(sortIndex, {QStringLiteral("rowid")})).release());
    // The scan puts rowid first, then the same columns as m_statement, and has no ORDER BY, so it
    // returns rows in the table's stored sequence.
    m_scanStatement.reset(prepare(db, QStringLiteral("SELECT rowid, ") +
                                          read.join(QStringLiteral(", ")) +
                                          QStringLiteral(" FROM Card_Info"))
                              .release());
}

CardListLoader::~CardListLoader() = default;

void CardListLoader::fill(CardListData& data, const Progress& progress) {
    data.setSortIndex(m_sortIndex);
    if (!m_statement)
        return;
    // Read in the table's sequence, each page is read once: a large page cache would only hold
    // as much memory as the list's text again.
    bool placed = false;
    // Only fillInPlaces runs inside whileReadingOnce. When it declines, fillInOrder reads the
    // sorted query after that call.
    PageCache::whileReadingOnce(m_db, [&] { placed = fillInPlaces(data, progress); });
    if (!placed)
        fillInOrder(data, progress);
}

void CardListLoader::appendFrom(sqlite3_stmt* statement, RowReader& reader, CardListData& data,
                                int place) {
    // The columns are found from the end: the cells, then copies, cents and key are the last
    // columnCount() + 3. Anything a query puts before them, such as the scan's rowid, is skipped.
    const int first = sqlite3_column_count(statement) - reader.columnCount() - 3;
    const std::span<const QByteArrayView> cells = reader.read(statement, first);
    const int extra = first + reader.columnCount();
    char keyScratch[32];
    const std::string_view key = cellText(statement, extra + 2, keyScratch);
    const QByteArrayView orderKey(key.data(), qsizetype(key.size()));
    const CardListData::Amounts amounts{sqlite3_column_int64(statement, extra),
                                        sqlite3_column_int64(statement, extra + 1)};
    // A negative place appends the row in order; any other value fills that place.
    if (place < 0)
        data.appendRow(cells, orderKey, amounts);
    else
        data.placeRow(place, cells, orderKey, amounts);
}

bool CardListLoader::fillInPlaces(CardListData& data, const Progress& progress) {
    // Each card's place is found through a table indexed by its number: only while the
    // numbers are few and none negative (the engine gives 1, 2, 3 ... unless told otherwise).
    const qint64 cards = m_db.scalar(QStringLiteral("SELECT count(*) FROM Card_Info")).toLongLong();
    const qint64 lowest =
        m_db.scalar(QStringLiteral("SELECT min(rowid) FROM Card_Info")).toLongLong();
    const qint64 highest =
        m_db.scalar(QStringLiteral("SELECT max(rowid) FROM Card_Info")).toLongLong();
    // The place table is indexed by rowid, so it is refused when rowids are negative or run past 4
    // × count + 65536. For example, 1000 cards allow rowids up to 69536.
    if (lowest < 0 || highest > 4 * cards + 65536)
        return false;
    // Maps each rowid to its index in the sort order; -1 marks rowids the order does not list.
    std::vector<qint32> placeOf(size_t(highest) + 1, -1);
    sqlite3_stmt* order = m_orderStatement.get();
    sqlite3_reset(order);
    int total = 0;
    for (int code = sqlite3_step(order); code != SQLITE_DONE; code = sqlite3_step(order)) {
        if (code != SQLITE_ROW)
            fail(m_db.handle().getHandle(), code, std::source_location::current());
        const qint64 rowid = sqlite3_column_int64(order, 0);
        // A rowid outside the range read earlier declines before anything is reserved, so data is
        // untouched and fillInOrder runs instead.
        if (rowid < 0 || rowid > highest)
            return false;
        placeOf[size_t(rowid)] = total++;
    }
    // The number of places is counted from the order's own rows, not from count().
    data.reserveRowPlaces(total);
    RowReader reader(m_selection, m_columns);
    sqlite3_stmt* scan = m_scanStatement.get();
    sqlite3_reset(scan);
    int rows = 0;
    try {
        for (int code = sqlite3_step(scan); code != SQLITE_DONE; code = sqlite3_step(scan)) {
            if (code != SQLITE_ROW)
                fail(m_db.handle().getHandle(), code, std::source_location::current());
            // A card the order leaves out (the reserved row of the name order) has no place.
            const qint64 rowid = sqlite3_column_int64(scan, 0);
            if (rowid < 0 || rowid > highest || placeOf[size_t(rowid)] < 0)
                continue;
            appendFrom(scan, reader, data, placeOf[size_t(rowid)]);
            if (++rows % progressInterval == 0 && progress)
                progress(rows, total);
        }
    } catch (...) {
        data.dropEmptyPlaces();
        throw;
    }
    // When fewer rows were scanned than places were reserved, the unfilled places are dropped.
    if (rows != total)
        data.dropEmptyPlaces();
    return true;
}

void CardListLoader::fillInOrder(CardListData& data, const Progress& progress) {
    // Knowing the number of rows lets the cell table be allocated once.
    const int total = count(m_db, m_sortIndex);
    data.reserveRows(total);
    RowReader reader(m_selection, m_columns);
    sqlite3_stmt* statement = m_statement.get();
    sqlite3_reset(statement);
    int rows = 0;
    // On a step failure the rows appended so far stay in data, since each appendRow adds a whole
    // row.
    for (int code = sqlite3_step(statement); code != SQLITE_DONE; code = sqlite3_step(statement)) {
        if (code != SQLITE_ROW)
            fail(m_db.handle().getHandle(), code, std::source_location::current());
        appendFrom(statement, reader, data, -1);
        if (++rows % progressInterval == 0 && progress)
            progress(rows, total);
    }
}

CardListData CardListLoader::load(Database& db, int sortIndex, const QList<GridColumn>& columns,
                                  const Progress& progress) {
    CardListLoader loader(db, sortIndex, columns);
    CardListData data = emptyData(columns);
    loader.fill(data, progress);
    return data;
}

CardListLoader::Card CardListLoader::loadCard(Database& db, const QString& cardName,
                                              const QList<GridColumn>& columns, int sortIndex) {
    Card card;
    if (columns.isEmpty())
        return card;
    // Each call prepares its own statement with the same Selection and extra columns but no
    // ordering, matching the name exactly.
    const Selection selection = select(columns);
    StatementPtr statement =
        prepare(db, QStringLiteral("SELECT ") +
                        (selection.selected + extraColumns(sortIndex)).join(QStringLiteral(", ")) +
                        QStringLiteral(" FROM Card_Info WHERE Card_Name = ?"));
    const QByteArray name = cardName.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes before the call returns.
    sqlite3_bind_text(statement.get(), 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
    const int code = sqlite3_step(statement.get());
    // When no card matches, the result has no cells, zero amounts and an empty key.
    if (code == SQLITE_DONE)
        return card;
    if (code != SQLITE_ROW)
        fail(db.handle().getHandle(), code, std::source_location::current());
    RowReader reader(selection, int(columns.size()));
    // The cells are copied into strings because their views point into the statement and the
    // reader's buffers, which end with this call.
    for (const QByteArrayView cell : reader.read(statement.get()))
        card.cells.emplace_back(cell.data(), size_t(cell.size()));
    // This statement has nothing before the selected columns, so the extras start right at
    // reader.columnCount().
    const int extra = reader.columnCount();
    char scratch[32];
    card.amounts = {sqlite3_column_int64(statement.get(), extra),
                    sqlite3_column_int64(statement.get(), extra + 1)};
    card.orderKey = cellText(statement.get(), extra + 2, scratch);
    return card;
}

int CardListLoader::count(Database& db, int sortIndex) {
    // The count comes from SortOrder's own count query for this order.
    return db.scalar(SortOrder::countQuery(sortIndex)).toInt();
}
