#pragma once

#include "exchange/CsvSource.h"
#include "exchange/ImportMapping.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <memory>

class Database;
class ImportCardWriter;
class ImportEntries;
struct CheckedRow;

// One thing found in a row: an error (the row cannot be stored) or a note ("set 'Foo' will be
// added").
struct ImportProblem {
    int line = 0;
    QString text;
    bool error = false;
};

struct ImportPreviewRow {
    int line = 0;
    QStringList values; // as they will be stored, one per mapped field
    QList<ImportProblem> problems;
};

struct ImportSummary {
    int added = 0;
    int updated = 0;
    int skipped = 0;
    QList<ImportProblem> skippedRows; // line and reason, "already in the collection" included
    bool cancelled = false;
    bool dryRun = false;
    // "1,812 added, 190 updated, 3 skipped: lines 17, 204, 1033 — count 'x3' is not a number"
    QString text() const;
};

// Cards from a CSV file into the collection, in one transaction: all rows or none.
class CardImport {
public:
    CardImport(Database& db, const CsvSource& source, ImportMapping mapping);
    ~CardImport();

    // Keys of the mapped columns, in column order.
    QStringList mappedFields() const;
    // The first rows as they will be stored, with the problems found in each.
    QList<ImportPreviewRow> preview(int rows = 20);
    // progress(rowsDone, rowsTotal) returns false to cancel: nothing is stored and the summary
    // says cancelled. A row error with skipInvalidRows false throws AppError naming the line
    // ("Line 3: count 'x3' is not a number. Nothing was imported.") and nothing is stored.
    // dryRun: everything is checked and counted, then rolled back. A real import that changes
    // something writes an automatic backup first.
    ImportSummary run(const std::function<bool(int done, int total)>& progress = {},
                      bool dryRun = false);

private:
    void store(ImportSummary& summary, const std::function<bool(int done, int total)>& progress,
               int total);
    void storeRow(const CheckedRow& row, ImportEntries& entries, ImportCardWriter& writer,
                  ImportSummary& summary);

    Database& m_db;
    CsvSource m_source;
    ImportMapping m_mapping;
};
