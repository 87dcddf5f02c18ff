#pragma once

#include <QStringList>

class Database;

// The values of the lists that windows offer to choose from: the skills and the card set
// names, in ascending order. The report window reads them here, as the card editor's drop-downs
// read theirs through the same catalogue-driven queries.
class LookupValues {
public:
    static QStringList skills(Database& db);
    static QStringList setNames(Database& db);
};
