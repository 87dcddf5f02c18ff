#include "exchange/ImportMappingStore.h"

#include "data/AppError.h"
#include "data/UserFileWriter.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

namespace {
// The header row as the key: the cells joined by a character no header contains.
QString headerKey(const QStringList& headers) {
    return headers.join(QChar(0x1F));
}

QJsonObject readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A damaged file offers nothing; the next save writes a sound one.
    return QJsonDocument::fromJson(file.readAll()).object();
}
} // namespace

ImportMappingStore::ImportMappingStore(const QString& programDirectory)
    : m_path(QDir(programDirectory).filePath(fileName())) {}

std::optional<ImportMapping> ImportMappingStore::find(const QStringList& headers) const {
    const QJsonValue entry = readAll(m_path).value(headerKey(headers));
    if (!entry.isObject())
        return std::nullopt;
    try {
        ImportMapping mapping = ImportMapping::fromJson(entry.toObject());
        if (mapping.fieldForColumn.size() != headers.size())
            return std::nullopt;
        return mapping;
    } catch (const AppError&) {
        return std::nullopt; // edited by hand into something else: not offered
    }
}

void ImportMappingStore::save(const QStringList& headers, const ImportMapping& mapping) {
    QJsonObject all = readAll(m_path);
    all.insert(headerKey(headers), mapping.toJson());
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        throw UserFileWriter::writeError(m_path, file.errorString());
    file.write(QJsonDocument(all).toJson());
    if (!file.commit())
        throw UserFileWriter::writeError(m_path, file.errorString());
}
