#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <functional>
#include <memory>
#include <source_location>
#include <vector>

// One connection to an SQLite file. Every failure leaves as an AppError that carries the
// engine's code and the caller's line; nothing here shows UI.
class Database {
public:
    enum class Mode { ReadWrite, Create, ReadOnly };

    Database(const QString& path, Mode mode,
             std::source_location where = std::source_location::current());
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const QString& path() const { return m_path; }
    SQLite::Database& handle() { return *m_db; }

    // Runs one statement (or several without parameters) to completion; returns the number of
    // rows it changed.
    int exec(const QString& sql, const QVariantList& params = {},
             std::source_location where = std::source_location::current());
    // Prepared statement with its parameters bound, ready for executeStep().
    std::unique_ptr<SQLite::Statement>
    statement(const QString& sql, const QVariantList& params = {},
              std::source_location where = std::source_location::current());
    // Steps a statement from statement(): true while there is a row. Engine errors leave as
    // AppError, like every other call here; no caller ever sees the engine's own exception.
    static bool step(SQLite::Statement& query,
                     std::source_location where = std::source_location::current());
    // Runs an insert or update statement from statement() once more with its current bindings.
    static void run(SQLite::Statement& query,
                    std::source_location where = std::source_location::current());
    // First column of every row as text, for lookup values and names.
    QStringList texts(const QString& sql, const QVariantList& params = {},
                      std::source_location where = std::source_location::current());
    // First column of the first row, or an invalid QVariant when there is no row.
    QVariant scalar(const QString& sql, const QVariantList& params = {},
                    std::source_location where = std::source_location::current());
    // Every row, every column, for small reads (options, lookup lists, layouts).
    QList<QVariantList> rows(const QString& sql, const QVariantList& params = {},
                             std::source_location where = std::source_location::current());

    // Runs fn inside one transaction: committed when fn returns, rolled back when it
    // throws or the commit fails.
    template <typename Fn>
    void transaction(Fn&& fn, std::source_location where = std::source_location::current()) {
        exec(QStringLiteral("BEGIN IMMEDIATE"), {}, where);
        try {
            fn();
            // A COMMIT can fail too (a deferred constraint, a full disk): the connection must
            // not stay inside the transaction, or every later save would fail.
            exec(QStringLiteral("COMMIT"), {}, where);
        } catch (...) {
            m_afterCommit.clear();
            rollbackQuietly();
            throw;
        }
        runAfterCommit();
    }

    // Runs fn once the transaction in progress has committed (never when it rolls back); at
    // once when none is in progress. For work outside the file that must follow only a stored
    // change (removing a file the change left unused).
    void afterCommit(std::function<void()> fn);

    // Keeps the file locked for the life of the connection, so that no other program or copy
    // of this one can compact or change it underneath us.
    void holdExclusively(std::source_location where = std::source_location::current());

    bool tableExists(const QString& table);
    int userVersion();
    void setUserVersion(int version);

    static void bind(SQLite::Statement& statement, int index, const QVariant& value);
    static QVariant value(const SQLite::Column& column);
    static QString text(const SQLite::Column& column);

private:
    void runAfterCommit();
    std::vector<std::function<void()>> m_afterCommit;

    void rollbackQuietly() noexcept;

    QString m_path;
    std::unique_ptr<SQLite::Database> m_db;
};
