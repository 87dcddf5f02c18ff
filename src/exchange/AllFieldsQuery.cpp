/*
 * Builds a single SELECT that joins Card_Info to the picture table and the three detail tables by
 * card name. It runs either over every card in name order or for one name. Two statements are
 * held: startAll makes m_all anew, and m_one is prepared on the first seek and reset for each
 * later one. m_current points at whichever statement last produced a row; cells and writeCells
 * read from it.
 */
#include "exchange/AllFieldsQuery.h"

#include "cardeditor/CardColumns.h"
#include "data/Database.h"
#include "data/Schema.h"
#include "exchange/CardField.h"
#include "exchange/CsvWriter.h"
#include "exchange/PlainNumber.h"

namespace {
struct SourceTable {
    const char* alias;
    QString table;
    QStringList columns;
};

// Card_Name is left out so that the detail tables do not repeat the join key in each row.
QStringList detailColumns(CardRecord::Kind kind) {
    QStringList names;
    for (const CardColumn& column : CardColumns::detail(kind)) {
        if (column.name != QLatin1String("Card_Name"))
            names << column.name;
    }
    return names;
}

// The list order fixes the column order of the SELECT: Card_Info's columns first, then the
// picture, mission, personnel and ship columns.
const QList<SourceTable>& sources() {
    static const QList<SourceTable> tables{
        {"i", QStringLiteral("Card_Info"), Schema::cardInfoColumns()},
        {"p", QStringLiteral("Card_Picture"), {QStringLiteral("Picture_Location")}},
        {"m", QStringLiteral("Card_Info_Mission"), detailColumns(CardRecord::Kind::Mission)},
        {"e", QStringLiteral("Card_Info_Personnel"), detailColumns(CardRecord::Kind::Personnel)},
        {"s", QStringLiteral("Card_Info_Ship"), detailColumns(CardRecord::Kind::Ship)},
    };
    return tables;
}

} // namespace

AllFieldsQuery::AllFieldsQuery(Database& db) : m_db(db) {}

AllFieldsQuery::~AllFieldsQuery() = default;

QStringList AllFieldsQuery::headers() {
    QStringList names;
    for (const CardField& field : CardFields::all())
        names << field.key;
    return names;
}

QString AllFieldsQuery::allCardsSql() {
    return sql(false);
}

// The result reads "SELECT i.…, p.Picture_Location, m.… FROM Card_Info i LEFT JOIN Card_Picture p
// ON p.Card_Name = i.Card_Name … ORDER BY i.Card_Name". LEFT JOIN keeps cards that lack a picture
// or a detail row.
QString AllFieldsQuery::sql(bool oneCard) {
    QStringList columns;
    QString joins;
    for (const SourceTable& source : sources()) {
        const QString alias = QLatin1String(source.alias);
        for (const QString& column : source.columns)
            columns << alias + QLatin1Char('.') + column;
        // Card_Info is the FROM table under alias i, so it gets no join of its own.
        if (alias != QLatin1String("i"))
            joins += QStringLiteral(" LEFT JOIN %1 %2 ON %2.Card_Name = i.Card_Name")
                         .arg(source.table, alias);
    }
    return QStringLiteral("SELECT %1 FROM Card_Info i%2 %3")
        .arg(columns.join(QStringLiteral(", ")), joins,
             oneCard ? QStringLiteral("WHERE i.Card_Name = ?")
                     : QStringLiteral("ORDER BY i.Card_Name"));
}

// Each call prepares a fresh statement, so stepping starts again at the first card. m_current is
// cleared until next() finds a row.
void AllFieldsQuery::startAll() {
    m_all = m_db.statement(sql(false));
    m_current = nullptr;
}

bool AllFieldsQuery::next() {
    m_current = Database::step(*m_all) ? m_all.get() : nullptr;
    return m_current != nullptr;
}

// The prepared one-card statement is reused: tryReset clears the previous step before the name is
// bound to its only parameter.
bool AllFieldsQuery::seek(const QString& name) {
    if (!m_one)
        m_one = m_db.statement(sql(true));
    m_one->tryReset();
    Database::bind(*m_one, 1, name);
    m_current = Database::step(*m_one) ? m_one.get() : nullptr;
    return m_current != nullptr;
}

// Floating-point cells go through PlainNumber; every other cell is read as the engine's UTF-8 text
// with its byte length.
QStringList AllFieldsQuery::cells() const {
    QStringList out;
    if (!m_current)
        return out;
    const int count = m_current->getColumnCount();
    out.reserve(count);
    for (int i = 0; i < count; ++i) {
        const SQLite::Column column = m_current->getColumn(i);
        if (column.isFloat())
            out << PlainNumber::number(column.getDouble());
        else
            out << QString::fromUtf8(column.getText(), column.getBytes());
    }
    return out;
}

// Unlike cells, this function reads m_current without checking it, so it may be called only after
// next() or seek() returned true.
void AllFieldsQuery::writeCells(CsvWriter& writer) const {
    const int count = m_current->getColumnCount();
    char number[64];
    for (int i = 0; i < count; ++i) {
        const SQLite::Column column = m_current->getColumn(i);
        if (column.isFloat()) {
            // The shortest text that reads back as the same number ("1.5", not
            // "1.50000000000000"), so that an export imported again stores exactly what it held.
            writer.field(number, PlainNumber::write(column.getDouble(), number, sizeof number));
            continue;
        }
        // The engine's own UTF-8 text goes out as it is: no detour through QString.
        const char* text = column.getText();
        writer.field(text, column.getBytes());
    }
    writer.endRecord();
}
