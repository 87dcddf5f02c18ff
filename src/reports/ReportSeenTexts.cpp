#include "reports/ReportSeenTexts.h"

#include <QHash>

namespace {
constexpr size_t slotCount = size_t(1) << 16;
}

ReportSeenTexts::ReportSeenTexts() : m_slots(slotCount, 0) {}

bool ReportSeenTexts::seenBefore(int font, const QString& text) {
    const size_t hash = qHash(text, size_t(font)) | 1;
    size_t& slot = m_slots[hash & (slotCount - 1)];
    if (slot == hash)
        return true;
    slot = hash;
    return false;
}
