#pragma once

#include <QStringList>

class Database;

// What a new collection starts with: the lookup lists, the card list layout and widths, the
// program options and the card sets. The entries are invented for this program.
class StarterData {
public:
    static void fill(Database& db);

    static QStringList entries(const QString& lookupTable);
    static QStringList gridLayout();
    static QList<int> fieldWidths();
    // The rows of Prog_Options with the settings they start with.
    static QList<QPair<QString, QString>> optionDefaults();

private:
    static void fillLookups(Database& db);
    static void fillLayout(Database& db);
    static void fillOptions(Database& db);
    static void fillSets(Database& db);
};
