#pragma once

#include <QFont>
#include <QFontInfo>
#include <QString>
#include <QTest>
#include <cstdio>

// The report layouts name Arial. Every page count, line break and column position a report test
// expects holds only when Arial resolves to a family with Arial's metrics; with another family
// those tests would fail one by one, far from the cause.
namespace ReportFonts {
inline QString arialFamily() {
    return QFontInfo(QFont(QStringLiteral("Arial"))).family();
}

inline bool arialHasItsMetrics(const QString& family) {
    return family == QLatin1String("Liberation Sans") || family == QLatin1String("Arimo") ||
           family == QLatin1String("Arial");
}

// Says what is wrong on stderr when the fonts do not fit.
inline bool ready() {
    const QString family = arialFamily();
    if (arialHasItsMetrics(family))
        return true;
    std::fprintf(stderr,
                 "FAIL: the report fonts are not set up: Arial resolves to \"%s\", not to a "
                 "family with Arial's metrics (Liberation Sans, Arimo). Install fonts-liberation "
                 "and check that fontconfig maps Arial to it (fc-match Arial).\n",
                 qPrintable(family));
    return false;
}
} // namespace ReportFonts

// QTEST_MAIN for a test of reports: refuses to run on a machine whose fonts would lay the pages
// out differently.
#define RUVIZIZ_REPORT_TEST_MAIN(TestObject)                                                       \
    QTEST_MAIN_WRAPPER(TestObject, QTEST_MAIN_SETUP() if (!ReportFonts::ready()) return 1;)
