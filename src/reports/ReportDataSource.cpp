#include "reports/ReportDataSource.h"

#include "data/AppError.h"
#include "data/Database.h"

#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

ReportDataSource::ReportDataSource(Database& db, const QString& query, const QString& groupBy)
    : m_statement(db.statement(query)) {
    if (groupBy.isEmpty())
        return;
    m_groupColumn = column(groupBy);
    if (m_groupColumn < 0)
        throw AppError::program(AppError::ItemNotFound,
                                tr("Item not found in this collection: %1").arg(groupBy));
}

ReportDataSource::~ReportDataSource() = default;

bool ReportDataSource::next() {
    if (!Database::step(*m_statement))
        return false;
    if (m_groupColumn < 0) {
        m_startsGroup = m_first;
    } else {
        // Most rows repeat their group's value byte for byte: compared as text only when not.
        const SQLite::Column column = m_statement->getColumn(m_groupColumn);
        // The bytes first, then their size, as the engine asks.
        const auto* data = static_cast<const char*>(column.getBlob());
        const QByteArrayView bytes(data, column.getBytes());
        if (!m_first && bytes == QByteArrayView(m_groupBytes)) {
            m_startsGroup = false;
        } else {
            m_groupBytes = bytes.toByteArray();
            const QString value = text(m_groupColumn);
            m_startsGroup = m_first || value.compare(m_groupValue, Qt::CaseInsensitive) != 0;
            if (m_startsGroup)
                m_groupValue = value;
        }
    }
    m_first = false;
    return true;
}

int ReportDataSource::column(const QString& name) const {
    const int count = m_statement->getColumnCount();
    for (int i = 0; i < count; ++i) {
        if (name.compare(QLatin1String(m_statement->getColumnName(i)), Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool ReportDataSource::isNull(int column) const {
    return m_statement->isColumnNull(column);
}

QString ReportDataSource::text(int column) const {
    return Database::text(m_statement->getColumn(column));
}

double ReportDataSource::number(int column) const {
    // A stored text reads as the engine reads it as a number, as every figure of the collection
    // is read (`CardWorth`).
    return m_statement->getColumn(column).getDouble();
}
