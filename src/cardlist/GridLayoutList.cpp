/*
 * Keeps the edited layout and its selection consistent: after every command m_selected is either a
 * valid position in m_entries or -1. Replacing or removing clears the selection, and moving
 * carries it along with the moved entry.
 */
#include "cardlist/GridLayoutList.h"

void GridLayoutList::select(int position) {
    // A position out of range, including one just past the end, clears the selection rather than
    // being clamped.
    m_selected = position >= 0 && position < m_entries.size() ? position : -1;
}

void GridLayoutList::addOne(const QString& name) {
    if (name.isEmpty())
        return;
    m_entries << name;
    // A name already present keeps its first position, so adding it again leaves the list
    // unchanged: [A,B] plus A stays [A,B].
    RemoveDuplicates(m_entries);
    select(m_selected);
}

void GridLayoutList::addAll(const QStringList& catalogue) {
    m_entries = catalogue;
    m_selected = -1;
}

void GridLayoutList::removeOne() {
    if (m_selected < 0)
        return;
    m_entries.removeAt(m_selected);
    m_selected = -1;
}

void GridLayoutList::removeAll() {
    m_entries.clear();
    m_selected = -1;
}

void GridLayoutList::moveUp() {
    if (m_selected <= 0)
        return;
    m_entries.move(m_selected, m_selected - 1);
    --m_selected;
}

void GridLayoutList::moveDown() {
    if (m_selected < 0 || m_selected >= m_entries.size() - 1)
        return;
    m_entries.move(m_selected, m_selected + 1);
    ++m_selected;
}

void GridLayoutList::RemoveDuplicates(QStringList& list) {
    // Later repeats are removed in place, and j advances only when nothing was removed, so no
    // entry is skipped.
    for (qsizetype i = 0; i < list.size(); ++i) {
        for (qsizetype j = i + 1; j < list.size();) {
            if (list.at(j) == list.at(i))
                list.removeAt(j);
            else
                ++j;
        }
    }
}
