/*
 * Every message box goes through show. Normally it runs a QMessageBox; in test mode it records the
 * title, text, icon and buttons and returns a scripted answer. The static state holds the switch,
 * the queue of answers and the boxes shown, and setTestMode clears both lists.
 */
#include "shell/MessageBox.h"

#include <QQueue>

namespace {
struct SeamState {
    bool testMode = false;
    QQueue<QMessageBox::StandardButton> answers;
    QList<MessageBox::Shown> shown;
};

SeamState& seam() {
    static SeamState state;
    return state;
}

// Exclamation maps to Qt's warning icon. None, and any value not listed, map to no icon.
QMessageBox::Icon toQt(MessageBox::Icon icon) {
    switch (icon) {
    case MessageBox::Icon::Exclamation:
        return QMessageBox::Warning;
    case MessageBox::Icon::Question:
        return QMessageBox::Question;
    case MessageBox::Icon::Information:
        return QMessageBox::Information;
    case MessageBox::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Picks the answer in this order: a queued answer whatever the buttons are, then the box's
// default, then the first of OK, Yes, No and Cancel that the box offers. For example, Yes|No with
// no default and an empty queue answers Yes.
QMessageBox::StandardButton testAnswer(QMessageBox::StandardButtons buttons,
                                       QMessageBox::StandardButton defaultButton) {
    if (!seam().answers.isEmpty())
        return seam().answers.dequeue();
    if (defaultButton != QMessageBox::NoButton)
        return defaultButton;
    for (auto button : {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}) {
        if (buttons.testFlag(button))
            return button;
    }
    return QMessageBox::NoButton;
}
} // namespace

QMessageBox::StandardButton MessageBox::show(QWidget* parent, const QString& title,
                                             const QString& text, Icon icon,
                                             QMessageBox::StandardButtons buttons,
                                             QMessageBox::StandardButton defaultButton) {
    if (seam().testMode) {
        seam().shown.append(Shown{title, text, icon, buttons});
        return testAnswer(buttons, defaultButton);
    }
    // Texts carry CRLF line ends, which become plain newlines here. The change is made on a copy,
    // so the recorded test text keeps them.
    QMessageBox box(toQt(icon), title, QString(text).replace(QStringLiteral("\r\n"), "\n"), buttons,
                    parent);
    box.setObjectName(QStringLiteral("messageBox"));
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    // exec returns the pressed standard button as an int.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void MessageBox::notify(QWidget* parent, const Notice& notice) {
    // A Notice has only two icons; anything but Exclamation is shown without one, and the box has
    // only OK.
    show(parent, notice.title, notice.text,
         notice.icon == Notice::Icon::Exclamation ? Icon::Exclamation : Icon::None);
}

void MessageBox::setTestMode(bool on) {
    seam().testMode = on;
    seam().answers.clear();
    seam().shown.clear();
}

bool MessageBox::testMode() {
    return seam().testMode;
}

void MessageBox::setNextAnswer(QMessageBox::StandardButton answer) {
    seam().answers.enqueue(answer);
}

const QList<MessageBox::Shown>& MessageBox::shown() {
    return seam().shown;
}

void MessageBox::clearShown() {
    seam().shown.clear();
}
