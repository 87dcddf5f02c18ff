/*
 * Reads and writes an import mapping as JSON: the field chosen for each file column, what to do
 * with cards already stored, how to treat values missing from a list, and whether invalid rows are
 * skipped. fromJson checks each part and throws an AppError for the first bad one it meets.
 * guessed builds a mapping from the header texts alone.
 */
#include "exchange/ImportMapping.h"

#include "data/AppError.h"
#include "exchange/CardField.h"

#include <QJsonArray>

namespace {
QString existingName(ImportMapping::Existing existing) {
    return existing == ImportMapping::Existing::Update ? QStringLiteral("update")
                                                       : QStringLiteral("skip");
}

QString missingName(ImportMapping::Missing missing) {
    return missing == ImportMapping::Missing::AddEntries ? QStringLiteral("add")
                                                         : QStringLiteral("n/a");
}

AppError badMapping(const QString& problem) {
    return AppError::program(
        AppError::FileAccess,
        ImportMapping::tr("The import mapping is not valid: %1.").arg(problem));
}

ImportMapping::Missing readMissing(const QJsonObject& object) {
    const QJsonValue value = object.value(QStringLiteral("missing"));
    // A file that says nothing has made no choice, which the command line must not guess.
    if (value.isUndefined() || value.isNull())
        return ImportMapping::Missing::Undecided;
    const QString missing = value.toString();
    if (missing == QLatin1String("add"))
        return ImportMapping::Missing::AddEntries;
    if (missing == QLatin1String("n/a"))
        return ImportMapping::Missing::StoreNA;
    // Any other text is rejected. A value that is not text at all is rejected too, since toString
    // gives it an empty string.
    throw badMapping(ImportMapping::tr("\"missing\" is \"add\" or \"n/a\""));
}
} // namespace

QJsonObject ImportMapping::toJson() const {
    QJsonObject object{
        {QStringLiteral("columns"), QJsonArray::fromStringList(fieldForColumn)},
        {QStringLiteral("existing"), existingName(existing)},
        {QStringLiteral("skipInvalidRows"), skipInvalidRows},
    };
    // Undecided is left out rather than written, so reading the object back gives Undecided again.
    if (missing != Missing::Undecided)
        object.insert(QStringLiteral("missing"), missingName(missing));
    return object;
}

ImportMapping ImportMapping::fromJson(const QJsonObject& object) {
    const QJsonValue columns = object.value(QStringLiteral("columns"));
    if (!columns.isArray())
        throw badMapping(ImportMapping::tr("\"columns\" must be a list of field names"));
    ImportMapping mapping;
    for (const QJsonValue& value : columns.toArray()) {
        // A null becomes an empty key, meaning the column maps to no field. It keeps its place, so
        // positions still match the file's columns.
        const QString key = value.toString();
        if (!value.isString() && !value.isNull())
            throw badMapping(ImportMapping::tr("\"columns\" must hold field names"));
        // An empty key is allowed and is not looked up.
        if (!key.isEmpty() && !CardFields::byKey(key))
            throw badMapping(ImportMapping::tr("there is no card field '%1'").arg(key));
        mapping.fieldForColumn << key;
    }
    // An absent or non-text value reads as "skip". Any other wrong text throws below.
    const QString existing =
        object.value(QStringLiteral("existing")).toString(QStringLiteral("skip"));
    if (existing != QLatin1String("skip") && existing != QLatin1String("update"))
        throw badMapping(ImportMapping::tr("\"existing\" is \"skip\" or \"update\""));
    mapping.existing = existing == QLatin1String("update") ? Existing::Update : Existing::Skip;
    mapping.missing = readMissing(object);
    // A missing or non-boolean value means false.
    mapping.skipInvalidRows = object.value(QStringLiteral("skipInvalidRows")).toBool(false);
    return mapping;
}

ImportMapping ImportMapping::guessed(const QStringList& headers) {
    ImportMapping mapping;
    for (const QString& header : headers) {
        QString key = CardFields::guess(header);
        // Two columns for one field would store whichever comes last: the first one keeps it.
        if (mapping.fieldForColumn.contains(key))
            key.clear();
        mapping.fieldForColumn << key;
    }
    return mapping;
}
