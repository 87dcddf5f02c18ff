#pragma once

class Database;

// ReportTemp for the length of one report run: a table left by an interrupted run is removed
// when the scope opens, and the table is removed when the scope closes, however the run ended.
class ReportTempScope {
public:
    explicit ReportTempScope(Database& db);
    ~ReportTempScope();
    ReportTempScope(const ReportTempScope&) = delete;
    ReportTempScope& operator=(const ReportTempScope&) = delete;

private:
    Database& m_db;
};
