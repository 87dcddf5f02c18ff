#include "cardlist/CardListLoader.h"

#include "cardlist/CardSearchText.h"
#include "cardlist/SortOrder.h"
#include "data/AppError.h"
#include "data/Database.h"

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

[[noreturn]] void fail(sqlite3* handle, int code, std::source_location where) {
    throw AppError::fromEngine(SQLite::Exception(handle, code), where);
}

StatementPtr prepare(Database& db, const QString& sql,
                     std::source_location where = std::source_location::current()) {
    sqlite3* handle = db.handle().getHandle();
    sqlite3_stmt* raw = nullptr;
    const QByteArray text = sql.toUtf8();
    const int code = sqlite3_prepare_v2(handle, text.constData(), int(text.size()), &raw, nullptr);
    StatementPtr statement(raw, [](sqlite3_stmt* s) { sqlite3_finalize(s); });
    if (code != SQLITE_OK)
        fail(handle, code, where);
    return statement;
}

// The text a cell shows: numbers plainly, money without a currency format, nothing for NULL.
// A whole-number value shows without a decimal point ("3", not "3.0").
std::string_view cellText(sqlite3_stmt* statement, int column, std::span<char, 32> scratch) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_FLOAT: {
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

QStringList CardListLoader::sources(const QList<GridColumn>& columns) {
    QStringList names;
    for (const GridColumn& column : columns)
        names << column.source;
    // What the find box searches, whether shown or not; a line break between the fields keeps
    // a typed word from matching across two of them.
    QStringList searched;
    for (const char* field : {"Card_Name", "Card_Type", "Rarity", "Related_Affiliation",
                              "Owned_CardSet_1", "Owned_CardSet_2", "Owned_CardSet_3", "Notes"})
        searched << QStringLiteral("IFNULL(%1, '')").arg(QLatin1String(field));
    names << searched.join(QStringLiteral(" || char(10) || "));
    return names;
}

CardListData CardListLoader::emptyData(const QList<GridColumn>& columns) {
    return CardListData(searchColumn(columns) + 1);
}

QString CardListLoader::orderKeyExpression(int sortIndex) {
    QStringList quoted;
    for (const QString& column : SortOrder::keyColumns(sortIndex))
        quoted << QStringLiteral("quote(%1)").arg(column);
    return quoted.isEmpty() ? QStringLiteral("''") : quoted.join(QStringLiteral(" || ',' || "));
}

QStringList CardListLoader::extraColumns(int sortIndex) {
    // Counts and values are read as numbers, as the price report reads them; an empty slot
    // adds nothing.
    QString copies;
    QString value;
    for (int slot = 1; slot <= 3; ++slot) {
        const QString n = QString::number(slot);
        const QString sep = slot == 1 ? QString() : QStringLiteral(" + ");
        copies += sep + QStringLiteral("IFNULL(CAST(Owned_%1 AS REAL), 0)").arg(n);
        value +=
            sep + QStringLiteral("IFNULL(CAST(Owned_%1 AS REAL) * CAST(Owned_Value_%1 AS REAL), 0)")
                      .arg(n);
    }
    return {copies, value, orderKeyExpression(sortIndex)};
}

CardListLoader::CardListLoader(Database& db, int sortIndex, const QList<GridColumn>& columns)
    : m_db(db), m_sortIndex(sortIndex), m_columns(int(columns.size())) {
    // The totals and order keys ride on the same query, after the shown columns: no second pass
    // over the cards.
    if (m_columns > 0)
        m_statement.reset(
            prepare(db, SortOrder::query(sortIndex, sources(columns) + extraColumns(sortIndex)))
                .release());
}

CardListLoader::~CardListLoader() = default;

void CardListLoader::fill(CardListData& data, const Progress& progress) {
    data.setSortIndex(m_sortIndex);
    if (!m_statement)
        return;
    // Knowing the number of rows lets the cell table be allocated once.
    const int total = count(m_db, m_sortIndex);
    data.reserveRows(total);
    // A number's text is made in its column's own scratch, as every cell of a row is kept until
    // the row is appended.
    std::vector<std::array<char, 32>> scratch(size_t(m_columns) + 1);
    std::vector<QByteArrayView> cells(size_t(m_columns) + 1);
    std::string folded;
    int rows = 0;
    for (;;) {
        const int code = sqlite3_step(m_statement.get());
        if (code == SQLITE_DONE)
            break;
        if (code != SQLITE_ROW)
            fail(m_db.handle().getHandle(), code, std::source_location::current());
        for (int column = 0; column < m_columns; ++column) {
            const std::string_view text = cellText(m_statement.get(), column, scratch[column]);
            cells[size_t(column)] = QByteArrayView(text.data(), qsizetype(text.size()));
        }
        // The search text is kept only folded, as the find box compares it.
        folded.clear();
        const std::string_view searched =
            cellText(m_statement.get(), m_columns, scratch[size_t(m_columns)]);
        CardSearchText::foldInto(QByteArrayView(searched.data(), qsizetype(searched.size())),
                                 folded);
        cells[size_t(m_columns)] = QByteArrayView(folded.data(), qsizetype(folded.size()));
        char keyScratch[32];
        const std::string_view key = cellText(m_statement.get(), m_columns + 3, keyScratch);
        data.appendRow(cells, QByteArrayView(key.data(), qsizetype(key.size())),
                       sqlite3_column_double(m_statement.get(), m_columns + 1),
                       sqlite3_column_double(m_statement.get(), m_columns + 2));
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
    StatementPtr statement =
        prepare(db, QStringLiteral("SELECT ") +
                        (sources(columns) + extraColumns(sortIndex)).join(QStringLiteral(", ")) +
                        QStringLiteral(" FROM Card_Info WHERE Card_Name = ?"));
    const QByteArray name = cardName.toUtf8();
    sqlite3_bind_text(statement.get(), 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
    const int code = sqlite3_step(statement.get());
    if (code == SQLITE_DONE)
        return card;
    if (code != SQLITE_ROW)
        fail(db.handle().getHandle(), code, std::source_location::current());
    char scratch[32];
    const int search = searchColumn(columns);
    for (int column = 0; column < search; ++column)
        card.cells.emplace_back(cellText(statement.get(), column, scratch));
    const std::string_view searched = cellText(statement.get(), search, scratch);
    card.cells.push_back(
        CardSearchText::fold(QByteArrayView(searched.data(), qsizetype(searched.size()))));
    card.copies = sqlite3_column_double(statement.get(), search + 1);
    card.value = sqlite3_column_double(statement.get(), search + 2);
    card.orderKey = cellText(statement.get(), search + 3, scratch);
    return card;
}

int CardListLoader::count(Database& db, int sortIndex) {
    return db.scalar(SortOrder::countQuery(sortIndex)).toInt();
}
