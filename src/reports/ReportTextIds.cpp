/*
 * Numbers repeating texts through an open-addressed table: a slot holds a text's index in m_texts
 * plus one, and a collision moves on to the next slot, wrapping past the last.
 */
#include "reports/ReportTextIds.h"

#include <QHash>

namespace {
// Over twice mostTexts, so that probes stay short.
constexpr size_t slotCount = size_t(1) << 16;
} // namespace

ReportTextIds::ReportTextIds() : m_slots(slotCount, 0) {}

size_t ReportTextIds::hashOf(const QString& text) {
    return qHash(text);
}

int ReportTextIds::find(const QString& text, size_t hash) const {
    for (size_t slot = hash & (slotCount - 1);; slot = (slot + 1) & (slotCount - 1)) {
        const qint32 entry = m_slots[slot];
        if (entry == 0)
            return -1;
        if (m_texts.at(entry - 1) == text)
            return entry - 1;
    }
}

int ReportTextIds::add(const QString& text, size_t hash) {
    // At most 20000 of the 65536 slots ever fill, so every probe loop here and in find reaches an
    // empty slot.
    if (m_texts.size() >= mostTexts)
        return -1;
    size_t slot = hash & (slotCount - 1);
    while (m_slots[slot] != 0)
        slot = (slot + 1) & (slotCount - 1);
    m_texts.append(text);
    m_slots[slot] = qint32(m_texts.size());
    return int(m_texts.size()) - 1;
}
