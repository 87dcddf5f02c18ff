/*
 * Asks for a CSV file name, offering the report's caption in the home folder, and writes the
 * report's rows there with default CSV options. An empty name from the dialog means it was
 * cancelled, and nothing is written.
 */
#include "exchange/ReportCsvSaver.h"

#include "data/AppError.h"
#include "data/CollectionFiles.h"
#include "exchange/CardExport.h"
#include "exchange/ReportRows.h"
#include "shell/ErrorBox.h"
#include "shell/FileDialog.h"

#include <QDir>

bool ReportCsvSaver::save(QWidget* parent, Database& db, const QString& reportName,
                          const QString& caption) {
    const QString file = FileDialog::getSaveFileName(
        parent, tr("Save as CSV"), QDir::home().filePath(caption + QStringLiteral(".csv")),
        tr("CSV files (*.csv)"), QStringLiteral("csv"));
    if (file.isEmpty())
        return false;
    try {
        CardExport::writeCsv(ReportRows::table(db, reportName), file, CsvOptions{},
                             CollectionFiles::programCollection());
        return true;
    } catch (const AppError& error) {
        // The failure is shown to the user here and not passed on, so the caller only sees false.
        ErrorBox::showInModule(parent, error, QStringLiteral("cmdSaveCsv_Click"));
        return false;
    }
}
