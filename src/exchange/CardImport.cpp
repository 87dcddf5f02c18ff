#include "exchange/CardImport.h"

#include "collection/CollectionBackup.h"
#include "data/AppError.h"
#include "data/Database.h"
#include "exchange/ImportCardWriter.h"
#include "exchange/ImportEntries.h"
#include "exchange/ImportEntryTally.h"
#include "exchange/ImportRowChecker.h"
#include "journal/ChangeCapture.h"

namespace {
constexpr int progressEvery = 250;
// Thrown through the transaction to roll it back: a cancel or the end of a dry run.
struct RollBack {};

// A large import touches every index of Card_Info all over: with a larger page cache the
// changed pages stay in memory until the commit instead of spilling to the file on the way.
class LargerPageCache {
public:
    explicit LargerPageCache(Database& db)
        : m_db(db), m_before(db.scalar(QStringLiteral("PRAGMA cache_size")).toInt()) {
        m_db.exec(QStringLiteral("PRAGMA cache_size = -65536")); // 64 MiB
    }
    ~LargerPageCache() {
        try {
            // PRAGMA takes no bound parameters; the value is the engine's own number.
            m_db.exec(QStringLiteral("PRAGMA cache_size = %1").arg(m_before));
        } catch (const AppError&) {
            // The previous size only saves memory; the import's own outcome stands.
        }
    }
    LargerPageCache(const LargerPageCache&) = delete;
    LargerPageCache& operator=(const LargerPageCache&) = delete;

private:
    Database& m_db;
    int m_before;
};

AppError rowError(int line, const QString& text) {
    return AppError::program(
        AppError::FileAccess,
        CardImport::tr("Line %1: %2. Nothing was imported.").arg(line).arg(text));
}

// From this many rows on, the card list's indexes are dropped for the import and built again
// at its end: one sorted build is much faster than a hundred thousand scattered updates.
constexpr int bulkRows = 5000;

// Drops the secondary indexes of Card_Info (not the name's own key, which the import reads)
// and returns the statements that create them again.
QStringList dropCardIndexes(Database& db) {
    QStringList create;
    for (const QVariantList& row :
         db.rows(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND "
                                "tbl_name = 'Card_Info' AND sql IS NOT NULL"))) {
        // The name comes from the engine's own catalogue, quoted as an identifier.
        db.exec(QStringLiteral("DROP INDEX \"%1\"")
                    .arg(row.at(0).toString().replace(QLatin1Char('"'), QStringLiteral("\"\""))));
        create << row.at(1).toString();
    }
    return create;
}

} // namespace

CardImport::CardImport(Database& db, const CsvSource& source, ImportMapping mapping)
    : m_db(db), m_source(source), m_mapping(std::move(mapping)) {
    // Columns beyond the mapping are ignored; a short mapping is filled with Ignore.
    while (m_mapping.fieldForColumn.size() < m_source.headers().size())
        m_mapping.fieldForColumn << QString();
}

CardImport::~CardImport() = default;

QStringList CardImport::mappedFields() const {
    QStringList keys;
    for (const QString& key : m_mapping.fieldForColumn) {
        if (!key.isEmpty())
            keys << key;
    }
    return keys;
}

QStringList CardImport::ignoredColumns() const {
    QStringList columns;
    const QStringList headers = m_source.headers();
    for (qsizetype column = 0; column < headers.size(); ++column) {
        if (!m_mapping.fieldForColumn.value(column).isEmpty())
            continue;
        const QString header = headers.at(column).trimmed();
        columns << (header.isEmpty() ? tr("column %1").arg(column + 1)
                                     : QStringLiteral("'%1'").arg(header));
    }
    return columns;
}

ImportPreview CardImport::preview(int rows, bool onlyChanges) {
    ImportPreview preview;
    ImportEntries entries(m_db);
    ImportRowChecker checker(m_db, entries, m_mapping, m_source.delimiter(), true);
    ImportCardWriter writer(m_db); // only reads: what an update would change
    using Outcome = ImportPreviewRow::Outcome;
    m_source.forEachRow([&](int line, const QStringList& cells) {
        CheckedRow row = checker.check(line, cells);
        // A new entry is added once: later rows see it as an existing one.
        for (const auto& [list, value] : row.newEntries)
            entries.pretend(*list, value);
        const Outcome outcome = notePreviewOutcome(row, writer);
        ++(outcome == Outcome::Adds      ? preview.adds
           : outcome == Outcome::Changes ? preview.changes
           : outcome == Outcome::Leaves  ? preview.leaves
                                         : preview.errors);
        if (preview.rows.size() < rows && (!onlyChanges || outcome != Outcome::Leaves))
            preview.rows.append({row.line, row.previewValues, row.problems, outcome});
        return true; // every row counts
    });
    return preview;
}

ImportPreviewRow::Outcome CardImport::notePreviewOutcome(CheckedRow& row,
                                                         ImportCardWriter& writer) const {
    using Outcome = ImportPreviewRow::Outcome;
    const bool update = m_mapping.existing == ImportMapping::Existing::Update;
    if (row.exists() && update && row.hasError())
        row.problems.prepend({row.line, tr("already in the collection"), false});
    if (row.hasError())
        return Outcome::Error;
    if (!row.exists())
        return Outcome::Adds;
    if (!update) {
        row.problems.prepend({row.line, tr("already in the collection: skipped"), false});
        return Outcome::Leaves;
    }
    const QStringList changes = writer.plan(row).changes();
    row.problems.prepend(
        {row.line,
         changes.isEmpty()
             ? tr("already in the collection: nothing changes")
             : tr("already in the collection: %1").arg(changes.join(QStringLiteral(", "))),
         false});
    return changes.isEmpty() ? Outcome::Leaves : Outcome::Changes;
}

ImportSummary CardImport::run(const std::function<bool(int done, int total)>& progress,
                              bool dryRun) {
    if (!mappedFields().contains(QStringLiteral("Card_Name")))
        throw AppError::program(AppError::FileAccess,
                                tr("No column is mapped to the card name. Nothing was imported."));
    ImportSummary summary;
    summary.dryRun = dryRun;
    summary.ignoredColumns = ignoredColumns();
    // Before the backup: an import that stores nothing leaves the backups as they were.
    if (m_mapping.missing == ImportMapping::Missing::Undecided) {
        summary.undecided = missingEntries();
        if (!summary.undecided.isEmpty())
            return summary;
    }
    const int total = m_source.rowCountEstimate();
    // The engine writes no backup inside the import's transaction, so the rows are read up to
    // the first one that would be stored: a file of nothing new leaves the backups as they were.
    if (!dryRun && total > 0 && m_backUp && storesAnything())
        CollectionBackup::automatic(m_db);
    const LargerPageCache cache(m_db);
    try {
        m_db.transaction([&] {
            ChangeCapture capture(m_db);
            store(summary, progress, total);
            const int stored = summary.added + summary.updated;
            capture.finish(stored == 1 ? tr("import of 1 card")
                                       : tr("import of %L1 cards").arg(stored));
            if (summary.cancelled || dryRun)
                throw RollBack{};
        });
    } catch (const RollBack&) {
        // Rolled back on purpose; the counts of a dry run stand.
    }
    if (summary.cancelled) {
        summary = ImportSummary{};
        summary.cancelled = true;
        summary.dryRun = dryRun;
    }
    return summary;
}

bool CardImport::storesAnything() {
    ImportEntries entries(m_db);
    ImportRowChecker checker(m_db, entries, m_mapping, m_source.delimiter());
    ImportCardWriter writer(m_db); // only reads: what an update would change
    bool found = false;
    m_source.forEachRow([&](int line, const QStringList& cells) {
        const CheckedRow row = checker.check(line, cells);
        if (row.hasError())
            return m_mapping.skipInvalidRows; // else the import stops here, storing nothing
        if (row.exists() && m_mapping.existing == ImportMapping::Existing::Skip)
            return true;
        found = !row.exists() || !row.newEntries.isEmpty() || !writer.plan(row).changesNothing();
        return !found;
    });
    return found;
}

QList<ImportMissingEntry> CardImport::missingEntries() {
    ImportEntries entries(m_db);
    ImportRowChecker checker(m_db, entries, m_mapping, m_source.delimiter());
    ImportEntryTally tally;
    m_source.forEachRow([&](int line, const QStringList& cells) {
        const CheckedRow row = checker.check(line, cells);
        if (isStored(row, [](const QString&) {}))
            tally.count(row.replacedEntries);
        return true;
    });
    return tally.entries();
}

void CardImport::store(ImportSummary& summary,
                       const std::function<bool(int done, int total)>& progress, int total) {
    ImportEntries entries(m_db);
    ImportRowChecker checker(m_db, entries, m_mapping, m_source.delimiter());
    ImportCardWriter writer(m_db);
    ImportEntryTally replaced;
    const QStringList indexes = total >= bulkRows ? dropCardIndexes(m_db) : QStringList();
    int done = 0;
    m_source.forEachRow([&](int line, const QStringList& cells) {
        const CheckedRow row = checker.check(line, cells);
        if (storeRow(row, entries, writer, summary))
            replaced.count(row.replacedEntries);
        ++done;
        if (progress && done % progressEvery == 0 && !progress(done, qMax(total, done)))
            summary.cancelled = true;
        return !summary.cancelled;
    });
    if (progress && !summary.cancelled && !progress(done, done))
        summary.cancelled = true;
    summary.replaced = replaced.entries();
    // Built again in one sorted pass, inside the same transaction.
    if (!summary.cancelled) { // a cancel rolls the drop back anyway
        for (const QString& sql : indexes)
            m_db.exec(sql);
    }
}

bool CardImport::isStored(const CheckedRow& row,
                          const std::function<void(const QString&)>& skip) const {
    if (row.hasError()) {
        if (!m_mapping.skipInvalidRows)
            throw rowError(row.line, row.firstError());
        skip(row.firstError());
        return false;
    }
    if (row.exists() && m_mapping.existing == ImportMapping::Existing::Skip) {
        skip(tr("already in the collection"));
        return false;
    }
    return true;
}

bool CardImport::storeRow(const CheckedRow& row, ImportEntries& entries, ImportCardWriter& writer,
                          ImportSummary& summary) {
    const auto skip = [&](const QString& reason) {
        ++summary.skipped;
        summary.skippedRows.append({row.line, reason, false});
    };
    if (!isStored(row, skip))
        return false;
    try {
        for (const auto& [list, value] : row.newEntries)
            entries.add(*list, value);
        if (row.exists()) {
            summary.countUpdate(writer.update(row));
        } else {
            writer.insert(row);
            ++summary.added;
        }
    } catch (const AppError& error) {
        // A constraint or a full disk: everything is rolled back, and the line is named.
        throw rowError(row.line, error.description());
    }
    return true;
}
