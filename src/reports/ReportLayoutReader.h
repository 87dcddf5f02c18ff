#pragma once

#include "data/Currency.h"
#include "reports/ReportLayout.h"

#include <QByteArray>

// Reads a layout description (JSON) into a ReportLayout. A description that cannot be read, or
// an element of an unknown kind, throws AppError: a broken layout must never print half a report.
//
// An element whose format is moneyFormat() shows the collection's currency: the format becomes
// the currency's pattern as the layout is read ("\"$\"#,##0.00", "#,##0.00\" €\"").
class ReportLayoutReader {
public:
    static QString moneyFormat() { return QStringLiteral("money"); }

    static ReportLayout read(const QByteArray& json, const Currency& currency = {});
    // The layout shipped with the program under its report name (drInventory, ...).
    static ReportLayout builtIn(const QString& reportName, const Currency& currency = {});
};
