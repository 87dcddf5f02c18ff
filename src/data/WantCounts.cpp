/*
 * Bounds stored want and keep counts to whole numbers, then derives how many copies are missing
 * and how many can be traded. meaning combines the two derived counts into the editor's text.
 */
#include "data/WantCounts.h"

#include <algorithm>
#include <cmath>

// NaN becomes 0. Other values are clamped to 0…9999 and then truncated: -3 gives 0, 4.9 gives 4,
// 12000 gives 9999.
int WantCounts::bounded(double count) {
    if (std::isnan(count))
        return 0;
    return int(std::clamp(count, 0.0, double(largestCount)));
}

// "  12 " reads as 12 after trimming, "-5" as 0 and "abc" as standardKeep, 1.
int WantCounts::defaultKeep(const QString& stored) {
    bool number = false;
    const qint64 keep = stored.trimmed().toLongLong(&number);
    return number ? bounded(double(keep)) : standardKeep;
}

qint64 WantCounts::missing(qint64 copies, int wanted) {
    return std::max<qint64>(0, qint64(wanted) - copies);
}

// Both keep and wanted hold copies back. With copies 10, keep 2, wanted 8, the larger is 8, so 2
// can go.
qint64 WantCounts::tradeable(qint64 copies, int keep, int wanted) {
    return std::max<qint64>(0, copies - std::max(keep, wanted));
}

// With copies 5, wanted 8, keep 2, 3 are still missing, so the first text is chosen. With copies
// 10, 2 can go.
QString WantCounts::meaning(qint64 copies, int wanted, int keep) {
    const qint64 canGo = tradeable(copies, keep, wanted);
    if (wanted > keep) {
        if (const qint64 still = missing(copies, wanted); still > 0)
            return tr("keeps %L1: you still want %L2").arg(wanted).arg(still);
        return canGo > 0 ? tr("keeps %L1, the copies you want: %L2 can go").arg(wanted).arg(canGo)
                         : tr("keeps %L1, the copies you want").arg(wanted);
    }
    return canGo > 0 ? tr("%L1 can go").arg(canGo) : QString();
}

QString WantCounts::meaningForMany(int wanted, int keep) {
    return wanted > keep
               ? tr("Each card keeps %L1: copies still wanted are never traded.").arg(wanted)
               : QString();
}
