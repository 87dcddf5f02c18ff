#pragma once

#include <QStringList>

// The layout being edited in the grid set-up window: the entries in display order and the
// selected position, with the window's editing commands.
class GridLayoutList {
public:
    explicit GridLayoutList(QStringList entries = {}) : m_entries(std::move(entries)) {}

    const QStringList& entries() const { return m_entries; }
    // -1 when nothing is selected.
    int selected() const { return m_selected; }
    void select(int position);

    // Appends a name and drops any repeat of it.
    void addOne(const QString& name);
    // The whole catalogue, in its order.
    void addAll(const QStringList& catalogue);
    void removeOne();
    void removeAll();
    void moveUp();
    void moveDown();

    // Keeps the first of each name, in order; the names are compared exactly.
    static void RemoveDuplicates(QStringList& list);

private:
    QStringList m_entries;
    int m_selected = -1;
};
