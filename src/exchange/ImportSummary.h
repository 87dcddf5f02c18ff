#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

// One thing found in a row: an error (the row cannot be stored) or a note ("set 'Foo' will be
// added").
struct ImportProblem {
    int line = 0;
    QString text;
    bool error = false;
};

// A value that its set or lookup list does not hold, and how many rows to be stored hold it.
struct ImportMissingEntry {
    QString list; // "set", "Rarity entry": as a problem names the list
    QString value;
    int rows = 0;

    // "Rarity entry 'U': 312 rows"
    QString text() const;
};

// What an update did to one stored card.
struct ImportCardChange {
    int line = 0;
    QString name;
    QStringList fields; // "Owned_1 2 → 3", "Rarity 'C' → 'U'"; empty: nothing changed
    bool typeChanged = false;
    QString typeBefore;
    QString typeAfter;
    QStringList removedDetails; // "ship": the detail rows that the new type removed
};

struct ImportSummary {
    Q_DECLARE_TR_FUNCTIONS(ImportSummary)

public:
    int added = 0;
    int updated = 0;
    int unchanged = 0; // stored cards whose row changes nothing
    int skipped = 0;
    QList<ImportProblem> skippedRows; // line and reason, "already in the collection" included
    // The first updated cards and the first that changed type: a summary stays short however
    // many there are.
    QList<ImportCardChange> changes;
    QList<ImportCardChange> typeChanges;
    int typesChanged = 0;
    QList<ImportMissingEntry> replaced; // values stored as N/A
    // Values no choice was made for: when there are any, nothing was imported.
    QList<ImportMissingEntry> undecided;
    // The file's columns that no field was mapped to ("'Condition'"), as CardImport names them.
    QStringList ignoredColumns;
    bool cancelled = false;
    bool dryRun = false;

    static constexpr int changesKept = 20;
    static constexpr int typeChangesKept = 5;

    // Counts an updated card, or an unchanged one.
    void countUpdate(const ImportCardChange& change);
    // "1,812 added, 190 updated, 3 skipped: lines 17, 204, 1033 — count 'x3' is not a number",
    // then a line each for the cards that changed type and the values stored as N/A, and in a
    // dry run a line for each updated card (the first 20); a line naming the columns that were
    // not imported.
    QString text() const;

private:
    QString countsLine() const;
    QString typeChangesLine() const;
    QString replacedLine() const;
    QString ignoredLine() const;
    QStringList changeLines() const;
};
