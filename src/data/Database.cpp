/*
 * Wraps one SQLiteCpp connection so that every engine exception is rethrown as AppError carrying
 * the caller's source location. statement() prepares a query and binds its parameters through
 * bind(). exec, texts, scalar and rows build on it and turn columns into Qt values with value() or
 * text(). The header's transaction template and afterCommit share m_afterCommit: callbacks queued
 * while a transaction is open run after its COMMIT and are dropped when it rolls back.
 * holdExclusively, tableExists, userVersion and setUserVersion are plain queries through exec and
 * scalar.
 */
#include "data/Database.h"

#include "data/AppError.h"
#include "data/CardFigures.h"

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

namespace {
// Only Create adds OPEN_CREATE; ReadWrite falls through to plain OPEN_READWRITE, so a missing file
// fails to open instead of being created as an empty one.
int openFlags(Database::Mode mode) {
    switch (mode) {
    case Database::Mode::Create:
        return SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE;
    case Database::Mode::ReadOnly:
        return SQLite::OPEN_READONLY;
    case Database::Mode::ReadWrite:
        break;
    }
    return SQLite::OPEN_READWRITE;
}
} // namespace

Database::Database(const QString& path, Mode mode, std::source_location where) : m_path(path) {
    try {
        m_db = std::make_unique<SQLite::Database>(path.toStdString(), openFlags(mode));
        // A plain read must fail on a file that is not a database, not at the first query.
        m_db->exec("SELECT count(*) FROM sqlite_master");
        // Reached only after the probe query succeeded, so it is installed only on a connection
        // whose file proved readable as a database.
        CardFigures::install(m_db->getHandle());
    } catch (const SQLite::Exception& e) {
        // where defaults to the caller's location in the header, so the AppError names the line
        // that asked for the connection, not this one.
        throw AppError::fromEngine(e, where);
    }
}

Database::~Database() = default;

int Database::exec(const QString& sql, const QVariantList& params, std::source_location where) {
    try {
        // Without parameters the whole text goes to SQLite::Database::exec, which runs several
        // semicolon-separated statements; holdExclusively relies on this for "BEGIN EXCLUSIVE;
        // COMMIT;".
        if (params.isEmpty())
            return m_db->exec(sql.toStdString());
        // With parameters only one prepared statement runs; stepping until no row is left drives
        // it to completion and discards any rows it returns.
        auto query = statement(sql, params, where);
        while (query->executeStep()) {
        }
        // sqlite3_changes counts the rows changed by the most recent completed insert, update or
        // delete on this connection.
        return sqlite3_changes(m_db->getHandle());
    } catch (const SQLite::Exception& e) {
        throw AppError::fromEngine(e, where);
    }
}

std::unique_ptr<SQLite::Statement>
Database::statement(const QString& sql, const QVariantList& params, std::source_location where) {
    try {
        auto query = std::make_unique<SQLite::Statement>(*m_db, sql.toStdString());
        // SQLite parameters are numbered from 1, so params[0] binds to index 1.
        for (int i = 0; i < params.size(); ++i)
            bind(*query, i + 1, params.at(i));
        return query;
    } catch (const SQLite::Exception& e) {
        throw AppError::fromEngine(e, where);
    }
}

bool Database::step(SQLite::Statement& query, std::source_location where) {
    try {
        return query.executeStep();
    } catch (const SQLite::Exception& e) {
        throw AppError::fromEngine(e, where);
    }
}

void Database::run(SQLite::Statement& query, std::source_location where) {
    try {
        query.exec();
    } catch (const SQLite::Exception& e) {
        throw AppError::fromEngine(e, where);
    }
}

QStringList Database::texts(const QString& sql, const QVariantList& params,
                            std::source_location where) {
    // Goes through step() so stepping errors also leave as AppError; a NULL first column adds a
    // null QString to the list.
    auto query = statement(sql, params, where);
    QStringList result;
    while (step(*query, where))
        result << text(query->getColumn(0));
    return result;
}

QVariant Database::scalar(const QString& sql, const QVariantList& params,
                          std::source_location where) {
    auto query = statement(sql, params, where);
    try {
        // No row gives an invalid QVariant, but so does a row whose first column is NULL, since
        // value() maps NULL to an invalid QVariant too.
        if (!query->executeStep())
            return {};
        return value(query->getColumn(0));
    } catch (const SQLite::Exception& e) {
        throw AppError::fromEngine(e, where);
    }
}

QList<QVariantList> Database::rows(const QString& sql, const QVariantList& params,
                                   std::source_location where) {
    auto query = statement(sql, params, where);
    QList<QVariantList> result;
    try {
        // The column count is read once before stepping, so every row list holds that many
        // entries.
        const int columns = query->getColumnCount();
        while (query->executeStep()) {
            QVariantList row;
            row.reserve(columns);
            for (int c = 0; c < columns; ++c)
                row.append(value(query->getColumn(c)));
            result.append(std::move(row));
        }
    } catch (const SQLite::Exception& e) {
        throw AppError::fromEngine(e, where);
    }
    return result;
}

void Database::afterCommit(std::function<void()> fn) {
    // A nonzero autocommit flag means no transaction is open, so fn runs immediately; otherwise it
    // waits in m_afterCommit for transaction() to commit.
    if (sqlite3_get_autocommit(m_db->getHandle()) != 0) {
        fn();
        return;
    }
    m_afterCommit.push_back(std::move(fn));
}

void Database::runAfterCommit() {
    std::vector<std::function<void()>> pending;
    // Swapping first empties the queue before any callback runs, so a callback that queues more
    // work or opens a transaction does not change the vector being walked; if one throws, the rest
    // of this batch is neither run nor kept.
    pending.swap(m_afterCommit);
    for (const std::function<void()>& fn : pending)
        fn();
}

void Database::holdExclusively(std::source_location where) {
    // In exclusive locking mode SQLite does not release its locks after a transaction; the empty
    // write transaction that follows acquires the lock at once.
    exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"), {}, where);
    // The lock is taken by the first write and then kept until the connection closes.
    exec(QStringLiteral("BEGIN EXCLUSIVE; COMMIT;"), {}, where);
}

bool Database::tableExists(const QString& table) {
    // The table name is bound as a parameter and compared with NOCASE, so "card_info" finds
    // Card_Info.
    return scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND "
                                 "name = ? COLLATE NOCASE"),
                  {table})
               .toInt() > 0;
}

int Database::userVersion() {
    return scalar(QStringLiteral("PRAGMA user_version")).toInt();
}

void Database::setUserVersion(int version) {
    // PRAGMA takes no bound parameters; the value is an int we produce ourselves.
    exec(QStringLiteral("PRAGMA user_version = %1").arg(version));
}

void Database::bind(SQLite::Statement& statement, int index, const QVariant& value) {
    if (value.isNull()) {
        statement.bind(index);
        return;
    }
    // Integer-like types, Bool included, go as int64: true binds 1, and a UInt of 4000000000 still
    // fits. Types not listed, such as ULongLong or QString, are bound as text from toString().
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Bool:
        statement.bind(index, static_cast<int64_t>(value.toLongLong()));
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        statement.bind(index, value.toDouble());
        break;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        statement.bind(index, bytes.constData(), static_cast<int>(bytes.size()));
        break;
    }
    default:
        statement.bind(index, value.toString().toStdString());
        break;
    }
}

QVariant Database::value(const SQLite::Column& column) {
    switch (column.getType()) {
    case SQLITE_INTEGER:
        // Integers always come back as qlonglong, so count(*) = 3 arrives as a LongLong 3; callers
        // convert with toInt() or toLongLong().
        return QVariant::fromValue<qlonglong>(column.getInt64());
    case SQLITE_FLOAT:
        return column.getDouble();
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(column.getBlob()), column.getBytes());
    case SQLITE_NULL:
        return {};
    default:
        // SQLITE_TEXT lands here; getBytes gives the byte length, so the UTF-8 text is decoded to
        // exactly that length.
        return QString::fromUtf8(column.getText(), column.getBytes());
    }
}

QString Database::text(const SQLite::Column& column) {
    if (column.isNull())
        return {};
    return QString::fromUtf8(column.getText(), column.getBytes());
}

void Database::rollbackQuietly() noexcept {
    try {
        // Autocommit already back on means no transaction is open any more, so there is nothing to
        // roll back.
        if (!m_db->getHandle() || sqlite3_get_autocommit(m_db->getHandle()))
            return;
        m_db->exec("ROLLBACK");
    } catch (...) {
        // The engine has already rolled back on some errors; nothing more to undo.
    }
}
