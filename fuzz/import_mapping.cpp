// The import mapping JSON: a --map file as `ruviziz-tool import csv` reads it, and the stored
// mappings (ruviziz-import.json) as the import window looks them up by a header row. A mapping
// that is read is saved and found again unchanged.
#include "FuzzTarget.h"
#include "data/AppError.h"
#include "exchange/ImportMapping.h"
#include "exchange/ImportMappingStore.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
bool same(const ImportMapping& a, const ImportMapping& b) {
    return a.fieldForColumn == b.fieldForColumn && a.existing == b.existing &&
           a.missing == b.missing && a.skipInvalidRows == b.skipInvalidRows;
}

// Saved under its header and found again, a mapping comes back as it was.
void roundTrip(const QString& dir, const QStringList& headers, const ImportMapping& mapping) {
    ImportMappingStore store(dir);
    try {
        store.save(headers, mapping);
    } catch (const AppError&) {
        Fuzz::fail("a mapping could not be saved in the scratch folder");
    }
    const std::optional<ImportMapping> found = store.find(headers);
    if (!found || !same(*found, mapping))
        Fuzz::fail("a saved mapping was not found again as it was");
}
} // namespace

int fuzzOne(const std::uint8_t* data, std::size_t size) {
    const QByteArray input = Fuzz::bytes(data, size);

    // A mapping file given with --map.
    QJsonParseError parsed;
    const QJsonDocument document = QJsonDocument::fromJson(input, &parsed);
    std::optional<ImportMapping> mapping;
    if (document.isObject()) {
        try {
            mapping = ImportMapping::fromJson(document.object());
        } catch (const AppError&) {
            // Not a mapping: the tool names the problem.
        }
    }

    // The same bytes as the stored mappings, looked up by each header row they hold.
    const QString dir = Fuzz::scratchPath(QStringLiteral("mappings"));
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    Fuzz::writeFile(QDir(dir).filePath(ImportMappingStore::fileName()), input);
    const ImportMappingStore store(dir);
    int looked = 0;
    for (const QString& key : document.object().keys()) {
        if (++looked > 16)
            break;
        if (const std::optional<ImportMapping> found = store.find(key.split(QChar(0x1F))))
            (void)found->toJson();
    }
    (void)store.find({QStringLiteral("Name"), QStringLiteral("Set"), QStringLiteral("Qty")});

    if (mapping) {
        QStringList headers;
        for (qsizetype i = 0; i < mapping->fieldForColumn.size(); ++i)
            headers << QStringLiteral("Column %1").arg(i + 1);
        roundTrip(dir, headers, *mapping);
    }
    return 0;
}
