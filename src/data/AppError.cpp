/*
 * Builds program and engine errors that carry the source line they were raised at, and sorts an
 * error into busy or table-exists by its source and number.
 */
#include "data/AppError.h"

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

// The UTF-8 copy is kept as a member so that the pointer returned by what() stays valid for as
// long as the error object lives.
AppError::AppError(int number, QString source, QString description, int line)
    : m_number(number), m_source(std::move(source)), m_description(std::move(description)),
      m_line(line), m_what(m_description.toUtf8()) {}

AppError AppError::program(int number, const QString& description, std::source_location where) {
    return AppError(number, programSource(), description, static_cast<int>(where.line()));
}

AppError AppError::fromEngine(const SQLite::Exception& error, std::source_location where) {
    // The extended code is preferred when the exception carries one, so finer engine codes survive
    // into number().
    const int code =
        error.getExtendedErrorCode() > 0 ? error.getExtendedErrorCode() : error.getErrorCode();
    return AppError(code, engineSource(), QString::fromUtf8(error.what()),
                    static_cast<int>(where.line()));
}

bool AppError::isBusy() const {
    if (m_source == programSource())
        return m_number == DatabaseInUse;
    // The low byte of an extended code is its primary code. For example, SQLITE_BUSY_SNAPSHOT
    // (517) masks to 5, which is SQLITE_BUSY.
    const int primary = m_number & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

bool AppError::isTableExists() const {
    if (m_source == programSource())
        return m_number == TableExists;
    // The engine has no code of its own for an existing table. The error is recognised by the
    // generic SQLITE_ERROR together with the words in its message.
    return (m_number & 0xff) == SQLITE_ERROR &&
           m_description.contains(QLatin1String("already exists"));
}
