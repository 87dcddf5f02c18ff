/*
 * Keeps a direct-mapped table of 65,536 hashes. Each hash takes the slot given by its low 16 bits,
 * and a new hash evicts the old one.
 */
#include "reports/ReportSeenTexts.h"

#include <QHash>

namespace {
constexpr size_t slotCount = size_t(1) << 16;
}

ReportSeenTexts::ReportSeenTexts() : m_slots(slotCount, 0) {}

bool ReportSeenTexts::seenBefore(int font, const QString& text) {
    return seenBefore(qHash(text, size_t(font)));
}

bool ReportSeenTexts::seenBefore(size_t hash) {
    // Setting the low bit keeps a stored hash from ever being 0, the empty mark.
    hash |= 1;
    size_t& slot = m_slots[hash & (slotCount - 1)];
    if (slot == hash)
        return true;
    slot = hash;
    return false;
}
