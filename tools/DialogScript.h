#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

class QDialog;

// The modal windows a step of the tour expects, in order, each with what is done while it is
// shown. It answers the program's ModalDialog seam, which shows a modal window without a modal
// loop and hands it over; the answer is the window's result.
class DialogScript {
public:
    using Action = std::function<int(QDialog&)>;

    DialogScript();
    ~DialogScript();
    DialogScript(const DialogScript&) = delete;
    DialogScript& operator=(const DialogScript&) = delete;

    void expect(const QString& windowName, Action action);
    // Ends a step: every window expected was shown and no other. What went wrong is added to
    // problems, and the script starts empty again.
    bool finish(QStringList& problems);

private:
    int handle(QDialog& dialog);

    QList<std::pair<QString, Action>> m_expected;
    QStringList m_unexpected;
};
