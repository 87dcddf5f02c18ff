#pragma once

#include <QtGlobal>

class Database;

// Keeps the change journal within its bounds: a number of changes and a share of the file. The
// oldest changes go first; Undo then stops where the journal does. Runs inside the transaction
// of the change that made the journal grow, so a change and the pruning it caused are kept or
// lost together.
class JournalPruning {
public:
    // How many changes the journal keeps, newest first.
    static constexpr int keptChanges = 100;

    struct Limits {
        int changes = keptChanges;
        // The history may take max(floorBytes, dataPercent % of the collection's own data).
        qint64 floorBytes = qint64(16) * 1024 * 1024;
        int dataPercent = 25;
    };

    // Stores in Change_Log what the change's rows take, which the budget adds up.
    static void measure(Database& db, qint64 changeId);
    // The bytes the journal may take in a collection as this one is now.
    static qint64 budget(Database& db, const Limits& limits);
    // The bytes the journal's changes take, as measured.
    static qint64 journalBytes(Database& db);
    // Drops the oldest changes beyond the limits. The newest change always stays, and room for
    // one more of its size is left, so that the pages the pruning frees take the next change and
    // the file does not grow past the budget.
    static void prune(Database& db, const Limits& limits);
    static void prune(Database& db);
};
