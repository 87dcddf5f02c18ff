/*
 * Turns test mode on for message boxes, file dialogs and modal dialogs when built, and off again
 * when destroyed.
 */
#include "support/GuiTestEnvironment.h"

#include "shell/FileDialog.h"
#include "shell/MessageBox.h"
#include "shell/ModalDialog.h"

GuiTestEnvironment::GuiTestEnvironment() {
    MessageBox::setTestMode(true);
    FileDialog::setTestMode(true);
    ModalDialog::setTestMode(true);
}

GuiTestEnvironment::~GuiTestEnvironment() {
    MessageBox::setTestMode(false);
    FileDialog::setTestMode(false);
    ModalDialog::setTestMode(false);
}
