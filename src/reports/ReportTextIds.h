#pragma once

#include <QList>
#include <QString>
#include <vector>

// Numbers for the texts of a report that repeat, found with a hash the caller works out once per
// text (the same hash also tells whether the text came before), so that a text is hashed once
// however many tables look it up.
class ReportTextIds {
public:
    static constexpr int mostTexts = 20000;

    ReportTextIds();

    static size_t hashOf(const QString& text);
    // The number of a text kept before, or -1.
    int find(const QString& text, size_t hash) const;
    // Keeps a text not kept yet; its number, or -1 once mostTexts are kept.
    int add(const QString& text, size_t hash);
    const QString& text(int id) const { return m_texts.at(id); }

private:
    std::vector<qint32> m_slots; // a number plus one; 0 is an empty slot
    QList<QString> m_texts;
};
