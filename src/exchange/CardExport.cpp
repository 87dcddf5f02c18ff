/*
 * Writes an ExportTable to a CSV or .xlsx file and builds the table of every stored card field.
 * Both writers put the headers first and report what the table's eachRow returns as the row count.
 * allFields returns a table whose row callback reads lazily from one AllFieldsQuery that its
 * copies share, either seeking each named card or stepping through all cards. writeAllFieldsCsv
 * reads that same query straight into a CsvWriter.
 */
#include "exchange/CardExport.h"

#include "data/AppError.h"
#include "data/CollectionFiles.h"
#include "data/Database.h"
#include "data/UserFileWriter.h"
#include "exchange/AllFieldsQuery.h"
#include "exchange/CsvWriter.h"
#include "exchange/ExportKinds.h"
#include "exchange/XlsxSheetWriter.h"

#include <memory>

int CardExport::writeCsv(const ExportTable& table, const QString& target, const CsvOptions& options,
                         const CollectionFiles& collection) {
    UserFileWriter file(target, collection);
    int rows = 0;
    {
        // The block ends the CsvWriter before commit; an exception thrown before commit leaves the
        // target as it was.
        CsvWriter writer(file.device(), options);
        writer.record(table.headers);
        rows = table.eachRow([&](const QStringList& cells) { writer.record(cells); });
    }
    file.commit();
    return rows;
}

int CardExport::writeXlsx(const ExportTable& table, const QString& target, const Currency& currency,
                          const CollectionFiles& collection) {
    // The sheet writer is handed the path itself, so the target is checked here first, before
    // anything is written.
    UserFileWriter::checkTarget(target, collection);
    XlsxSheetWriter sheet(target);
    sheet.setKinds(table.kinds, currency);
    sheet.header(table.headers);
    const int rows = table.eachRow([&](const QStringList& cells) { sheet.row(cells); });
    sheet.finish(collection);
    return rows;
}

QStringList CardExport::allFieldHeaders() {
    return AllFieldsQuery::headers();
}

ExportTable CardExport::allFields(Database& db, const QStringList& cardNames) {
    ExportTable table;
    table.headers = allFieldHeaders();
    table.kinds = ExportKinds::ofAllFields();
    auto query = std::make_shared<AllFieldsQuery>(db);
    if (!cardNames.isEmpty()) {
        table.rowCount = int(cardNames.size());
        table.row = [query, cardNames](int row) {
            if (query->seek(cardNames.at(row)))
                return query->cells();
            return QStringList{cardNames.at(row)}; // gone since the list was read
        };
        return table;
    }
    // Counted once; cards deleted later make the last rows come back empty.
    table.rowCount = db.scalar(QStringLiteral("SELECT COUNT(*) FROM Card_Info")).toInt();
    // Rows are asked for in order; going back starts the statement again.
    auto nextRow = std::make_shared<int>(0);
    table.row = [query, nextRow](int row) {
        // Example: asking for rows 0, 1 and 2 in turn starts the statement once and steps once
        // each; asking for row 0 after that restarts it, and jumping from there to row 5 steps
        // through rows 3 to 5.
        if (row < *nextRow || *nextRow == 0) {
            query->startAll();
            *nextRow = 0;
        }
        for (; *nextRow <= row; ++*nextRow) {
            if (!query->next())
                return QStringList(); // a card deleted since the count
        }
        return query->cells();
    };
    return table;
}

int CardExport::writeAllFieldsCsv(Database& db, const QStringList& cardNames, const QString& target,
                                  const CsvOptions& options, const CollectionFiles& collection) {
    UserFileWriter file(target, collection);
    AllFieldsQuery query(db);
    int rows = 0;
    {
        CsvWriter writer(file.device(), options);
        writer.record(AllFieldsQuery::headers());
        if (cardNames.isEmpty()) {
            for (query.startAll(); query.next(); ++rows)
                query.writeCells(writer);
        } else {
            for (const QString& name : cardNames) {
                // A name that seek does not find gets no line and no count here, unlike the
                // name-only row that allFields gives it.
                if (query.seek(name)) {
                    query.writeCells(writer);
                    ++rows;
                }
            }
        }
    }
    file.commit();
    return rows;
}
