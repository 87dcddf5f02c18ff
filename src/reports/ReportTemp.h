#pragma once

#include <QString>
#include <QStringList>

class Database;

// The scratch table ReportTemp, which holds the rows of one report run in the shape that
// report needs. It is a TEMP table, so its pages live in the engine's temporary storage and the
// collection file never grows by a report. Every value reaches it as a bound parameter.
class ReportTemp {
public:
    static QString tableName() { return QStringLiteral("ReportTemp"); }

    // Removes the table if it is there (a run that was interrupted may have left it).
    static void drop(Database& db);
    // Whether this connection holds the table now.
    static bool exists(Database& db);

    static void createInventoryRows(Database& db);
    static void createPriceRows(Database& db);
    static void createSkillRows(Database& db);

    // The cards with a copy of the set in any of their three slots.
    static void fillSingleSet(Database& db, const QString& setName);
    // The cards owned no more than needed times in at least one slot, compared as numbers.
    static void fillCardsNeeded(Database& db, int needed);
    // Each card's total copies (text with a leading blank) and the total value of its copies.
    static void fillPrice(Database& db, bool bySet, const QString& setName);
    // The cards matching the skills, their affiliations joined, in affiliation and name order.
    static void fillSkills(Database& db, const QStringList& skills);

    // "X Y Z": each affiliation that is neither empty nor "N/A", each but the last followed by
    // a blank (the third never is).
    static QString joinAffiliations(const QString& first, const QString& second,
                                    const QString& third);
};
