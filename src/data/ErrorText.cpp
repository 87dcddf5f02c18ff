/*
 * Builds the program's error-box texts by joining translated labels with CR LF. Fixed procedure
 * names stay untranslated. The AppError overload of shared takes the number, source, line and
 * description from the error and forwards them.
 */
#include "data/ErrorText.h"

#include "data/AppError.h"

QString ErrorText::shared(int number, const QString& source, const QString& location, int line,
                          const QString& description) {
    return tr("Error: %1").arg(number) + crlf() + tr("Location: %1%2").arg(source, location) +
           crlf() + QString::number(line) + crlf() + description;
}

QString ErrorText::shared(const AppError& error, const QString& location) {
    return shared(error.number(), error.source(), location, error.line(), error.description());
}

QString ErrorText::moduleLocation(const QString& procedure) {
    return QStringLiteral(" MODULE.") + procedure;
}

QString ErrorText::dbOpen(const QString& reason) {
    // The last line names where start-up failed, for whoever reads a report of it: not translated.
    return tr("Unable to open database.  Reason: ") + crlf() + crlf() + reason + crlf() +
           QStringLiteral("modMain::Main");
}

QString ErrorText::progOptions(const AppError& error) {
    return tr("ERR: %1").arg(error.number()) + crlf() + error.description() + crlf() +
           QStringLiteral("frmUpdate::cmdUpdate_Click");
}
