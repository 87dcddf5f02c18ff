#pragma once

#include <QString>
#include <exception>
#include <source_location>

namespace SQLite {
class Exception;
}

// An error as the program reports it: a number, the component it came from, a description and
// the source line of the failing statement. Engine errors carry the engine's name and its own
// (extended) error code; the program's own errors carry the program's name.
class AppError : public std::exception {
public:
    // Program error numbers. They keep the numbers of the roles they play in the error texts.
    static constexpr int TableExists = 3010;
    static constexpr int NoCurrentRow = 3021;
    static constexpr int InvalidAccount = 3029;
    static constexpr int DatabaseInUse = 3356;
    static constexpr int NewerDatabase = 3343;
    static constexpr int ItemNotFound = 3265;
    static constexpr int Overflow = 6;             // an amount too large to count or add
    static constexpr int FileAccess = 75;          // a file could not be read or written
    static constexpr int DamagedDatabase = 3049;   // the collection fails the engine's check
    static constexpr int NotACollection = 3501;    // a table of the collection is missing
    static constexpr int CompactIncomplete = 3502; // the compacted copy differs from the source
    static constexpr int OlderDatabase = 3503;     // a collection the program must upgrade first

    AppError(int number, QString source, QString description, int line = 0);

    static AppError program(int number, const QString& description,
                            std::source_location where = std::source_location::current());
    static AppError fromEngine(const SQLite::Exception& error,
                               std::source_location where = std::source_location::current());

    static QString programSource() { return QStringLiteral("RUVIZIZ"); }
    static QString engineSource() { return QStringLiteral("SQLite"); }

    int number() const { return m_number; }
    const QString& source() const { return m_source; }
    const QString& description() const { return m_description; }
    int line() const { return m_line; }

    // True when another connection or program holds the database (the engine's busy or locked).
    bool isBusy() const;
    // True when a CREATE TABLE failed because the table is already there.
    bool isTableExists() const;

    const char* what() const noexcept override { return m_what.constData(); }

private:
    int m_number;
    QString m_source;
    QString m_description;
    int m_line;
    QByteArray m_what;
};
