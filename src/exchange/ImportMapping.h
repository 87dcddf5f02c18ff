#pragma once

#include <QCoreApplication>
#include <QJsonObject>
#include <QStringList>

// Which card field each CSV column goes to, and what to do with names already stored and with
// values that are not yet in their set or lookup list.
struct ImportMapping {
    Q_DECLARE_TR_FUNCTIONS(ImportMapping)

public:
    QStringList fieldForColumn; // key per CSV column (see CardFields), "" = Ignore

    enum class Existing { Skip, Update };
    Existing existing = Existing::Skip; // a name already stored

    // Undecided: nothing is stored while the file holds such values; the import names them
    // instead (the command line, which cannot ask, without --add-missing or --store-na).
    enum class Missing { AddEntries, StoreNA, Undecided };
    Missing missing = Missing::StoreNA; // a set or lookup entry that does not exist

    bool skipInvalidRows = false; // false: a row with an error stops the import, nothing stored

    // An Undecided choice is left out of the object, and an object without one reads back as
    // Undecided.
    QJsonObject toJson() const;
    // Throws AppError when the object does not describe a mapping.
    static ImportMapping fromJson(const QJsonObject& object);
    static ImportMapping guessed(const QStringList& headers);
};
