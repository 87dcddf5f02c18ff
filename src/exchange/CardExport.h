#pragma once

#include "exchange/CsvOptions.h"
#include "exchange/ExportTable.h"

#include <QString>
#include <QStringList>

class CollectionFiles;
class Currency;
class Database;

// Cards and report rows to CSV and .xlsx files. Every file goes through UserFileWriter's checks
// (never a collection file; written to a temporary file and renamed over the target), so a
// failure leaves an existing target as it was. Failures leave as AppError.
class CardExport {
public:
    // RFC 4180 CSV in UTF-8 (optionally with a byte order mark). Returns the rows written.
    static int writeCsv(const ExportTable& table, const QString& target, const CsvOptions& options,
                        const CollectionFiles& collection);
    // A spreadsheet with a bold header row and columns as wide as their longest text (capped);
    // the table's Number and Money columns as numeric cells, money in `currency`'s format.
    static int writeXlsx(const ExportTable& table, const QString& target, const Currency& currency,
                         const CollectionFiles& collection);

    // Every column of Card_Info, Card_Picture's location and the columns of the three detail
    // tables (empty for cards of other types), one row per card: for the cards named, in that
    // order, or for every card by name when `cardNames` is empty. Rows are read as they are
    // asked for, in order, while `db` is open.
    static ExportTable allFields(Database& db, const QStringList& cardNames = {});
    // allFields straight to a CSV file without the per-row detour: for large collections.
    static int writeAllFieldsCsv(Database& db, const QStringList& cardNames, const QString& target,
                                 const CsvOptions& options, const CollectionFiles& collection);
    // The headers of allFields, in order (the stored column names; the detail tables' columns
    // with their table as a prefix where two tables share a name, e.g. "Ship_Affiliation1").
    static QStringList allFieldHeaders();
};
