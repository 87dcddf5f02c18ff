/*
 * Shows the error's description, a blank line and then the question, with Yes and No buttons and
 * No as the default. It returns true only when Yes is pressed.
 */
#include "shell/BackupQuestion.h"

#include "data/AppError.h"
#include "shell/MessageBox.h"

bool BackupQuestion::goOnWithout(QWidget* parent, const QString& caption, const AppError& reason,
                                 const QString& question) {
    return MessageBox::show(parent, caption,
                            reason.description() + QStringLiteral("\r\n\r\n") + question,
                            MessageBox::Icon::Question, QMessageBox::Yes | QMessageBox::No,
                            QMessageBox::No) == QMessageBox::Yes;
}
