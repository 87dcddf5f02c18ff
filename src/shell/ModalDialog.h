#pragma once

#include <QStringList>
#include <functional>

class QDialog;

// Every modal window of the program is run through here. In test mode the window is shown
// without a modal loop and handed to the test's handler, whose result is returned.
class ModalDialog {
public:
    using Handler = std::function<int(QDialog&)>;

    static int exec(QDialog& dialog);

    static void setTestMode(bool on);
    static void setHandler(Handler handler);
    static const QStringList& shownNames();
};
