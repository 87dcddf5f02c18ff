#pragma once

#include <QStringList>
#include <memory>

class CsvWriter;
class Database;
namespace SQLite {
class Statement;
}

// Reads cards with every stored field: Card_Info, the picture's location and the three detail
// tables side by side (a card's other detail tables give empty cells). Either every card by
// name, stepped in order, or one card at a time by its name.
class AllFieldsQuery {
public:
    explicit AllFieldsQuery(Database& db);
    ~AllFieldsQuery();

    static QStringList headers();
    // The query that reads every card by name (for comparisons with other tools).
    static QString allCardsSql();

    // Every card by name: next() moves to the following card; false after the last.
    void startAll();
    bool next();
    // One card by name; false (and no current row) when there is no such card.
    bool seek(const QString& name);

    // The current row's cells.
    QStringList cells() const;
    void writeCells(CsvWriter& writer) const;

private:
    static QString sql(bool oneCard);

    Database& m_db;
    std::unique_ptr<SQLite::Statement> m_all;
    std::unique_ptr<SQLite::Statement> m_one;
    SQLite::Statement* m_current = nullptr;
};
