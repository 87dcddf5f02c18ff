/*
 * Shows an AppError in an OK box titled with the application name. ErrorText builds the message
 * from the error and its location; showInModule passes a module location for the procedure.
 */
#include "shell/ErrorBox.h"

#include "data/ErrorText.h"
#include "shell/AppVersion.h"
#include "shell/MessageBox.h"

void ErrorBox::show(QWidget* parent, const AppError& error, const QString& location) {
    MessageBox::show(parent, AppVersion::applicationTitle(), ErrorText::shared(error, location));
}

void ErrorBox::showInModule(QWidget* parent, const AppError& error, const QString& procedure) {
    show(parent, error, ErrorText::moduleLocation(procedure));
}
