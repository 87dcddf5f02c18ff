#pragma once

#include "reports/ReportDocument.h"

#include <QDate>

class QPainter;

// Paints the pages of a laid-out report. The painter's unit must be one twip (see
// beginTwips); texts are drawn where the layout put them, %D, %p and %P filled in here.
class ReportPainter {
public:
    explicit ReportPainter(const ReportDocument& document, QDate date = QDate::currentDate());

    // Scales a painter on a device of the given resolution so that one unit is one twip.
    static void beginTwips(QPainter& painter, double dotsPerInch);
    static QString longDate(QDate date);

    void paintPage(QPainter& painter, int page) const;
    QString fillTokens(const QString& text, int page) const;

private:
    const ReportDocument& m_document;
    QString m_date;
};
