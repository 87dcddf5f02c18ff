#pragma once

#include "exchange/ImportEntries.h"
#include "exchange/ImportSummary.h"

#include <QHash>
#include <QList>
#include <QPair>

// Counts, per set or lookup entry that is not in its list, the rows that hold it: a value in
// other letters is the same entry, and a row holding it twice counts once.
class ImportEntryTally {
public:
    void count(const QList<QPair<const ImportEntries::List*, QString>>& entries);
    // In the order the entries first appeared.
    const QList<ImportMissingEntry>& entries() const { return m_entries; }

private:
    QList<ImportMissingEntry> m_entries;
    QHash<QString, qsizetype> m_index; // list table and folded value -> place in m_entries
};
