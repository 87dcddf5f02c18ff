#pragma once

#include <QString>
#include <deque>
#include <string>

struct CardColumn;
namespace SQLite {
class Statement;
}

// Binds a card's values to the import's statements as the card store does (numbers as
// numbers when they read as one, else the text), without a QVariant and a fresh string per
// value: the UTF-8 buffers are kept from row to row. A buffer stays bound until the statement
// is bound again, so every statement is bound in full before each run.
class ImportColumnBinder {
public:
    void bind(SQLite::Statement& query, int index, const CardColumn& column, const QString& text);
    void bindText(SQLite::Statement& query, int index, const QString& text);
    static void bindNull(SQLite::Statement& query, int index);

private:
    std::string& buffer(int index);

    // A deque: growing it never moves the buffers a statement is still bound to.
    std::deque<std::string> m_buffers;
};
