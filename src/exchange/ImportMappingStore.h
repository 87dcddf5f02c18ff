#pragma once

#include "exchange/ImportMapping.h"

#include <QString>
#include <QStringList>
#include <optional>

// The mappings the user chose, offered again the next time a file with the same header row is
// imported. Kept as JSON in "ruviziz-import.json" in the program folder, keyed by the header.
class ImportMappingStore {
public:
    explicit ImportMappingStore(const QString& programDirectory);

    std::optional<ImportMapping> find(const QStringList& headers) const;
    // Throws AppError when the file cannot be written.
    void save(const QStringList& headers, const ImportMapping& mapping);

    static QString fileName() { return QStringLiteral("ruviziz-import.json"); }

private:
    QString m_path;
};
