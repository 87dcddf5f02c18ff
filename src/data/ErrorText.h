#pragma once

#include <QCoreApplication>
#include <QString>

class AppError;

// The texts of the program's error boxes, built in one place so every window words them alike.
class ErrorText {
    Q_DECLARE_TR_FUNCTIONS(ErrorText)
public:
    // The shared error box: "Error: n", "Location: <source><location>", the line, the
    // description, joined by CR LF. location is " MODULE.<procedure>" or " frmCardInfo.<name>".
    static QString shared(int number, const QString& source, const QString& location, int line,
                          const QString& description);
    static QString shared(const AppError& error, const QString& location);
    static QString moduleLocation(const QString& procedure);

    // Start-up's own box when the database cannot be opened.
    static QString dbOpen(const QString& reason);
    // The box of a failure while the options table is prepared.
    static QString progOptions(const AppError& error);

    static QString crlf() { return QStringLiteral("\r\n"); }
};
