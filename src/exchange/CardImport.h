#pragma once

#include "exchange/CsvSource.h"
#include "exchange/ImportMapping.h"
#include "exchange/ImportSummary.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>
#include <functional>
#include <memory>

class Database;
class ImportCardWriter;
class ImportEntries;
struct CheckedRow;

struct ImportPreviewRow {
    // What storing the row would do: add a card, change a stored one, leave the collection as
    // it is (a stored card the row changes nothing in, or one the import skips), or nothing
    // because of an error.
    enum class Outcome { Adds, Changes, Leaves, Error };

    int line = 0;
    QStringList values; // as they will be stored, one per mapped field
    QList<ImportProblem> problems;
    Outcome outcome = Outcome::Adds;
};

// Every row of the file looked at: how many would add, change or leave cards, and the first
// rows (or the first that add or change cards, or have errors).
struct ImportPreview {
    QList<ImportPreviewRow> rows;
    int adds = 0;
    int changes = 0;
    int leaves = 0;
    int errors = 0;

    int total() const { return adds + changes + leaves + errors; }
};

// Cards from a CSV file into the collection, in one transaction: all rows or none.
class CardImport {
    Q_DECLARE_TR_FUNCTIONS(CardImport)
public:
    CardImport(Database& db, const CsvSource& source, ImportMapping mapping);
    ~CardImport();

    // Keys of the mapped columns, in column order.
    QStringList mappedFields() const;
    // Looks at every row as it will be stored, with the problems found in each, and keeps the
    // first `rows` of them; with onlyChanges, only those that add or change a card or have an
    // error, so that a change deep in a long file shows. Stores nothing.
    ImportPreview preview(int rows = 20, bool onlyChanges = false);
    // The columns no field is mapped to, as the file heads them ("column 4" when it heads one
    // with nothing): named in the summary, never silently left out.
    QStringList ignoredColumns() const;
    // progress(rowsDone, rowsTotal) returns false to cancel: nothing is stored and the summary
    // says cancelled. A row error with skipInvalidRows false throws AppError naming the line
    // ("Line 3: count 'x3' is not a number. Nothing was imported.") and nothing is stored.
    // dryRun: everything is checked and counted, then rolled back. A real import that changes
    // something writes an automatic backup first; one that stores nothing writes none. With
    // Missing::Undecided, a file holding values that are not in their lists stores nothing: the
    // summary names them (undecided).
    ImportSummary run(const std::function<bool(int done, int total)>& progress = {},
                      bool dryRun = false);
    // Whether a real import backs up first (yes unless the user chose to go on without one,
    // when the disk has no room for it: CollectionBackup::NoRoomForBackup).
    void setAutomaticBackup(bool backUp) { m_backUp = backUp; }

private:
    void store(ImportSummary& summary, const std::function<bool(int done, int total)>& progress,
               int total);
    // Whether the row is stored (added or updated), else skipped; a row error that stops the
    // import throws.
    bool storeRow(const CheckedRow& row, ImportEntries& entries, ImportCardWriter& writer,
                  ImportSummary& summary);
    bool isStored(const CheckedRow& row, const std::function<void(const QString&)>& skip) const;
    // Whether storing would write anything: a row added, a card changed or an entry added.
    // Reads up to the first such row; stores nothing.
    bool storesAnything();
    // The values not in their lists that the rows to be stored hold; stores nothing.
    QList<ImportMissingEntry> missingEntries();
    // Notes what an update would change and returns what storing the row would do.
    ImportPreviewRow::Outcome notePreviewOutcome(CheckedRow& row, ImportCardWriter& writer) const;

    Database& m_db;
    CsvSource m_source;
    ImportMapping m_mapping;
    bool m_backUp = true;
};
