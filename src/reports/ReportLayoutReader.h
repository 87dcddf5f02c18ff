#pragma once

#include "reports/ReportLayout.h"

#include <QByteArray>

// Reads a layout description (JSON) into a ReportLayout. A description that cannot be read, or
// an element of an unknown kind, throws AppError: a broken layout must never print half a report.
class ReportLayoutReader {
public:
    static ReportLayout read(const QByteArray& json);
    // The layout shipped with the program under its report name (drInventory, ...).
    static ReportLayout builtIn(const QString& reportName);
};
