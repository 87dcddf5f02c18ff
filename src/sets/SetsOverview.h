#pragma once

#include "sets/SetProgress.h"

#include <QCoreApplication>
#include <QList>

class Database;

// Every card set with how complete it is and what its copies are worth: one pass over the
// cards' three slots tallied by set, matched to Card_Set (a slot naming no stored set, "N/A"
// among them, counts for none).
class SetsOverview {
    Q_DECLARE_TR_FUNCTIONS(SetsOverview)
public:
    // In the sets' name order. Throws AppError.
    static QList<SetProgress> load(Database& db);
    // The sum of every row ("Total"); its size is the sum of the sizes that are known.
    static SetProgress totals(const QList<SetProgress>& sets);
    // Owned against size over the sets whose size is known; none when no size is known.
    static std::optional<double> completionOfAll(const QList<SetProgress>& sets);
    // "—" when there is no completion, else the percentage with one decimal.
    static QString completionText(std::optional<double> completion);
};
