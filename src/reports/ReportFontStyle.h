#pragma once

#include <QString>

// A font of a layout as the layout names it: family, size in points and weight.
struct ReportFontStyle {
    QString family = QStringLiteral("Arial");
    double points = 8;
    bool bold = false;
    bool italic = false;
};
