#pragma once

#include "shell/Notice.h"

#include <QList>
#include <QMessageBox>
#include <QString>

// Every message box and question of the program goes through here. In test mode nothing is
// shown: each box is recorded and answered from the queue of next answers (or its default).
class MessageBox {
public:
    enum class Icon { None, Exclamation, Question, Information };

    struct Shown {
        QString title;
        QString text;
        Icon icon;
        QMessageBox::StandardButtons buttons;
    };

    static QMessageBox::StandardButton
    show(QWidget* parent, const QString& title, const QString& text, Icon icon = Icon::None,
         QMessageBox::StandardButtons buttons = QMessageBox::Ok,
         QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static void notify(QWidget* parent, const Notice& notice);

    static void setTestMode(bool on);
    static bool testMode();
    static void setNextAnswer(QMessageBox::StandardButton answer);
    static const QList<Shown>& shown();
    static void clearShown();
};
