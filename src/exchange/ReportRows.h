#pragma once

#include "exchange/ExportTable.h"

class Database;

// The rows of a report as a table to save: the column the report groups by (when it has groups)
// and the fields of its detail rows from left to right, headed as the report heads them, in
// report order: texts as stored, figures as plain numbers as the report reads them (without
// their printed format, so that a spreadsheet can count with them), an amount's header naming
// the collection's currency ("Value ($)"). Rows are read while the report's table exists, that is
// while its preview is open.
class ReportRows {
public:
    // Throws AppError.
    static ExportTable table(Database& db, const QString& reportName);
};
