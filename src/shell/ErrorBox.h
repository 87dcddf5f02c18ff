#pragma once

#include <QString>

class AppError;
class QWidget;

// Shows the shared error box: title "RUVIZIZ", OK only, no icon.
class ErrorBox {
public:
    static void show(QWidget* parent, const AppError& error, const QString& location);
    // location " MODULE.<procedure>"
    static void showInModule(QWidget* parent, const AppError& error, const QString& procedure);
};
