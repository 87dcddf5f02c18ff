#pragma once

#include <QCoreApplication>
#include <QString>

class Database;
class QWidget;

// "Save as CSV..." of a report preview: asks for the file and writes the report's rows to it.
class ReportCsvSaver {
    Q_DECLARE_TR_FUNCTIONS(ReportCsvSaver)

public:
    // False when nothing was written (cancelled, or the error was shown).
    static bool save(QWidget* parent, Database& db, const QString& reportName,
                     const QString& caption);
};
