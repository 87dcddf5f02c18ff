#include "data/WantCounts.h"

#include <algorithm>
#include <cmath>

int WantCounts::bounded(double count) {
    if (std::isnan(count))
        return 0;
    return int(std::clamp(count, 0.0, double(largestCount)));
}

int WantCounts::defaultKeep(const QString& stored) {
    bool number = false;
    const qint64 keep = stored.trimmed().toLongLong(&number);
    return number ? bounded(double(keep)) : standardKeep;
}

qint64 WantCounts::missing(qint64 copies, int wanted) {
    return std::max<qint64>(0, qint64(wanted) - copies);
}

qint64 WantCounts::tradeable(qint64 copies, int keep, int wanted) {
    return std::max<qint64>(0, copies - std::max(keep, wanted));
}
