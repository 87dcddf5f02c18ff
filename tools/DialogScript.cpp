/*
 * Answers modal dialogs from a queue of expected window names and actions for as long as it lives.
 * Each dialog shown must match the head of the queue by object name; otherwise it is rejected and
 * its name recorded. finish reports what was never shown and what came unexpectedly, then empties
 * both lists.
 */
#include "DialogScript.h"

#include "shell/ModalDialog.h"

#include <QDialog>

DialogScript::DialogScript() {
    ModalDialog::setHandler([this](QDialog& dialog) { return handle(dialog); });
}

DialogScript::~DialogScript() {
    // Clears the handler so later dialogs no longer reach a destroyed object.
    ModalDialog::setHandler(nullptr);
}

void DialogScript::expect(const QString& windowName, Action action) {
    m_expected.append({windowName, std::move(action)});
}

int DialogScript::handle(QDialog& dialog) {
    if (m_expected.isEmpty() || m_expected.first().first != dialog.objectName()) {
        m_unexpected << dialog.objectName();
        // A mismatch leaves the queue as it is, so one stray window does not shift the later
        // expectations.
        return QDialog::Rejected;
    }
    // Taken off first: the action may lead to the next expected window.
    const Action action = m_expected.takeFirst().second;
    return action(dialog);
}

bool DialogScript::finish(QStringList& problems) {
    const bool complete = m_expected.isEmpty() && m_unexpected.isEmpty();
    for (const auto& [name, action] : m_expected)
        problems << QStringLiteral("the window %1 was not shown").arg(name);
    for (const QString& name : m_unexpected)
        problems << QStringLiteral("the window %1 was shown unexpectedly").arg(name);
    // Both lists are emptied, so a second finish does not report the same problems again.
    m_expected.clear();
    m_unexpected.clear();
    return complete;
}
