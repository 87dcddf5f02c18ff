/*
 * Each mode is built once, on its first call, as a function-local static, so a caller may keep the
 * reference for the rest of the program (QuickEntryRun does). Counts accept only digits, at most
 * 3; values accept digits and '.', at most 5.
 */
#include "quickentry/QuickEntryMode.h"

#include <QCoreApplication>

const QuickEntryMode& QuickEntryMode::inventory() {
    static const QuickEntryMode mode{
        Amount::Count,
        QStringLiteral("frmQuickInventory"),
        QCoreApplication::translate("QuickEntryMode", "VELOR Quick Inventory"),
        {QStringLiteral("Owned_1"), QStringLiteral("Owned_2"), QStringLiteral("Owned_3")},
        QStringLiteral("0123456789"),
        3};
    return mode;
}

const QuickEntryMode& QuickEntryMode::price() {
    static const QuickEntryMode mode{
        Amount::Value,
        QStringLiteral("frmQuickPrice"),
        QCoreApplication::translate("QuickEntryMode", "RUVIZiz Quick Price Entry"),
        {QStringLiteral("Owned_Value_1"), QStringLiteral("Owned_Value_2"),
         QStringLiteral("Owned_Value_3")},
        QStringLiteral("0123456789."),
        5};
    return mode;
}
