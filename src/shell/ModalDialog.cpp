/*
 * Runs modal windows with QDialog::exec, or in test mode shows them without a modal loop and lets
 * the test's handler answer. The object name of each window run is recorded.
 */
#include "shell/ModalDialog.h"

#include <QCoreApplication>
#include <QDialog>

namespace {
struct SeamState {
    bool testMode = false;
    ModalDialog::Handler handler;
    QStringList names;
};

SeamState& seam() {
    static SeamState state;
    return state;
}
} // namespace

int ModalDialog::exec(QDialog& dialog) {
    if (!seam().testMode)
        return dialog.exec();
    seam().names.append(dialog.objectName());
    dialog.show();
    QCoreApplication::processEvents();
    // Events are processed once first so the window is shown when the handler sees it. With no
    // handler set, the window counts as rejected.
    const int result = seam().handler ? seam().handler(dialog) : int(QDialog::Rejected);
    dialog.hide();
    return result;
}

void ModalDialog::setTestMode(bool on) {
    seam().testMode = on;
    seam().handler = nullptr;
    seam().names.clear();
}

void ModalDialog::setHandler(Handler handler) {
    seam().handler = std::move(handler);
}

const QStringList& ModalDialog::shownNames() {
    return seam().names;
}
