#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <memory>

class Database;

namespace SQLite {
class Statement;
}

// The rows of a report, read once in report order straight from the database (nothing is
// held but the current row). With a group column the rows form the parent/child shape of the
// report: each run of rows with the same value of that column (compared without regard to
// case, as the database compares text) is one group, its value the group's heading.
class ReportDataSource {
    Q_DECLARE_TR_FUNCTIONS(ReportDataSource)
public:
    ReportDataSource(Database& db, const QString& query, const QString& groupBy);
    ~ReportDataSource();
    ReportDataSource(const ReportDataSource&) = delete;
    ReportDataSource& operator=(const ReportDataSource&) = delete;

    // Moves to the next row; false after the last.
    bool next();
    // True when the current row is the first of its group (always true for the first row).
    bool startsGroup() const { return m_startsGroup; }

    // Index of a column of the query; -1 when the query has no such column.
    int column(const QString& name) const;
    bool isNull(int column) const;
    QString text(int column) const;
    double number(int column) const;

private:
    std::unique_ptr<SQLite::Statement> m_statement;
    int m_groupColumn = -1;
    bool m_first = true;
    bool m_startsGroup = false;
    QString m_groupValue;
    QByteArray m_groupBytes; // the group column of the last row, as stored
};
