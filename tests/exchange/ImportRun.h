#pragma once

#include "data/AppError.h"
#include "data/Database.h"
#include "exchange/CardImport.h"
#include "exchange/CsvSource.h"
#include "exchange/ImportMapping.h"
#include "support/TestCollection.h"

#include "ExchangeFixture.h"

#include <functional>

// An import of CSV text into a test collection, as the window runs one: the file's headers
// guessed, the mapping adjusted, and the summary or the error the import ended with.
struct ImportRun {
    ImportSummary summary;
    QString error;
};

inline ImportRun importText(TestCollection& collection, const QByteArray& csv,
                            const std::function<void(ImportMapping&)>& adjust = {}) {
    const QString path = collection.dir().file(QStringLiteral("cards.csv"));
    ExchangeFixture::writeFile(path, csv);
    const CsvSource source = CsvSource::open(path);
    ImportMapping mapping = ImportMapping::guessed(source.headers());
    if (adjust)
        adjust(mapping);
    CardImport import(collection.db(), source, mapping);
    ImportRun run;
    try {
        run.summary = import.run();
    } catch (const AppError& error) {
        run.error = error.description();
    }
    return run;
}

inline qint64 cards(TestCollection& collection) {
    return collection.db().scalar(QStringLiteral("SELECT count(*) FROM Card_Info")).toLongLong();
}
