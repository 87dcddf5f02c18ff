#pragma once

#include "collection/CollectionCheckResult.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class Database;

// Looks at a collection file without changing it: opened read-only. An unfinished change beside
// it (a crash during a change) is played back in a copy elsewhere, and the collection is checked
// as the next open will find it.
class CollectionCheck {
    Q_DECLARE_TR_FUNCTIONS(CollectionCheck)
public:
    static CollectionCheckResult run(const QString& databaseFile);

    // The columns of this program's tables that the file's tables lack, as "Table.Column". A
    // table missing as a whole is not listed here.
    static QStringList missingColumns(Database& db);

private:
    static CollectionCheckResult checkFile(const QString& file, bool playBack);
    static CollectionCheckResult checkInterrupted(const QString& file, const QStringList& pending);
};
