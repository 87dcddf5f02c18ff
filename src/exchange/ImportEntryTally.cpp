/*
 * Counts missing entries in one pass per row. A per-row set drops repeats within the row, and
 * m_index points each table-and-folded-value key at its tally, so later rows only increment it.
 */
#include "exchange/ImportEntryTally.h"

#include <QSet>

void ImportEntryTally::count(const QList<QPair<const ImportEntries::List*, QString>>& entries) {
    if (entries.isEmpty())
        return; // most rows: asked for every row of a large import
    QSet<QString> inThisRow;
    for (const auto& [list, value] : entries) {
        // The 0x1F separator keeps table and value apart within one key.
        const QString key = list->table + QChar(0x1F) + value.toCaseFolded();
        if (inThisRow.contains(key))
            continue;
        inThisRow.insert(key);
        const auto it = m_index.constFind(key);
        if (it != m_index.cend()) {
            ++m_entries[it.value()].rows;
            continue;
        }
        m_index.insert(key, m_entries.size());
        m_entries.append({list->caption, value, 1});
    }
}
