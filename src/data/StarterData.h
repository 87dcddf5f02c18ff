#pragma once

#include <QStringList>

class Database;

// What a new, empty collection starts with: short, neutral lookup lists (the card types with
// details among them) for the user to make his own, the card list layout and widths and the
// program options. No cards and no card sets: those are the user's (or the sample's).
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
};
