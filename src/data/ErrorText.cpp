#include "data/ErrorText.h"

#include "data/AppError.h"

QString ErrorText::shared(int number, const QString& source, const QString& location, int line,
                          const QString& description) {
    return QStringLiteral("Error: ") + QString::number(number) + crlf() +
           QStringLiteral("Location: ") + source + location + crlf() + QString::number(line) +
           crlf() + description;
}

QString ErrorText::shared(const AppError& error, const QString& location) {
    return shared(error.number(), error.source(), location, error.line(), error.description());
}

QString ErrorText::moduleLocation(const QString& procedure) {
    return QStringLiteral(" MODULE.") + procedure;
}

QString ErrorText::dbOpen(const QString& reason) {
    return QStringLiteral("Unable to open database.  Reason: ") + crlf() + crlf() + reason +
           crlf() + QStringLiteral("modMain::Main");
}

QString ErrorText::progOptions(const AppError& error) {
    return QStringLiteral("ERR: ") + QString::number(error.number()) + crlf() +
           error.description() + crlf() + QStringLiteral("frmUpdate::cmdUpdate_Click");
}
