// A CSV file to import, as the import window and `ruviziz-tool import csv` read it: the file
// scanned for its encoding, delimiter and header, then every row checked against a collection
// with sample cards, once with a fixed mapping (every field, in the order of an --all-fields
// export: an update that adds missing entries and skips invalid rows) and once with the columns
// detected from the header (skip, undecided, stop at the first invalid row). Each mapping gets
// the preview and a dry run, so the collection stays as it is from one input to the next.
#include "FuzzTarget.h"
#include "data/AppError.h"
#include "data/CollectionInitializer.h"
#include "data/Database.h"
#include "data/PasswordHash.h"
#include "data/ProgramDirectory.h"
#include "exchange/CardField.h"
#include "exchange/CardImport.h"
#include "exchange/CsvSource.h"
#include "exchange/ImportMapping.h"

#include <QDir>
#include <memory>

namespace {
struct Collection {
    std::unique_ptr<Database> db;

    Collection() {
        const QString dir = Fuzz::scratchPath(QStringLiteral("collection"));
        QDir().mkpath(dir);
        ProgramDirectory::setOverride(dir);
        CollectionInitializer::Options options;
        options.sampleCards = 24; // names an update can find, with every type's details
        options.hashIterations = int(PasswordHash::minIterations);
        CollectionInitializer::create(dir, options);
        db =
            std::make_unique<Database>(ProgramDirectory::databasePath(), Database::Mode::ReadWrite);
        cards = count(*db);
    }

    static int count(Database& db) {
        return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Card_Info")).toInt();
    }

    int cards = 0;
};

ImportMapping fixedMapping() {
    ImportMapping mapping;
    for (const CardField& field : CardFields::all())
        mapping.fieldForColumn << field.key;
    mapping.existing = ImportMapping::Existing::Update;
    mapping.missing = ImportMapping::Missing::AddEntries;
    mapping.skipInvalidRows = true;
    return mapping;
}

ImportMapping detectedMapping(const CsvSource& source) {
    ImportMapping mapping = ImportMapping::guessed(source.headers());
    mapping.missing = ImportMapping::Missing::Undecided;
    return mapping;
}

void importWith(Collection& collection, const CsvSource& source, const ImportMapping& mapping) {
    Database& db = *collection.db;
    try {
        CardImport import(db, source, mapping);
        for (const ImportPreviewRow& row : import.preview().rows)
            (void)row.values.join(QLatin1Char('|'));
    } catch (const AppError&) {
        // A file that is not valid CSV part-way, named with its line: the program says so.
    }
    try {
        CardImport import(db, source, mapping);
        (void)import.run({}, true).text();
    } catch (const AppError&) {
        // An invalid row that stops the import, or no name column: nothing stored.
    }
    if (Collection::count(db) != collection.cards)
        Fuzz::fail("a dry run changed the collection");
}
} // namespace

int fuzzOne(const std::uint8_t* data, std::size_t size) {
    static Collection collection;
    const QString path = Fuzz::scratchPath(QStringLiteral("cards.csv"));
    Fuzz::writeFile(path, Fuzz::bytes(data, size));
    CsvSource source;
    try {
        source = CsvSource::open(path);
    } catch (const AppError&) {
        return 0; // an encoding that cannot be told, named with its line
    }
    (void)source.encodingName();
    importWith(collection, source, fixedMapping());
    importWith(collection, source, detectedMapping(source));
    return 0;
}
