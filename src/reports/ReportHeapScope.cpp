#include "reports/ReportHeapScope.h"

#include <QMutex>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
QMutex depthMutex;
int depth = 0;

#if defined(__GLIBC__)
// glibc's defaults (mallopt(3)).
constexpr int defaultThreshold = 128 * 1024;
// Blocks up to this size come from the heap while a report is written, as the library's own
// adjustment would let them after the first few pages.
constexpr int keptMmapThreshold = 32 * 1024 * 1024;
constexpr int keptTrimThreshold = 1024 * 1024 * 1024;
#endif
} // namespace

ReportHeapScope::ReportHeapScope() {
    const QMutexLocker lock(&depthMutex);
    if (depth++ > 0)
        return;
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, keptMmapThreshold);
    mallopt(M_TRIM_THRESHOLD, keptTrimThreshold);
#endif
}

ReportHeapScope::~ReportHeapScope() {
    const QMutexLocker lock(&depthMutex);
    if (--depth > 0)
        return;
#if defined(__GLIBC__)
    mallopt(M_TRIM_THRESHOLD, defaultThreshold);
    mallopt(M_MMAP_THRESHOLD, defaultThreshold);
    malloc_trim(0);
#endif
}
