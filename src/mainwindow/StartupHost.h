#pragma once

#include "shell/Notice.h"

// What start-up needs from the windows around it: the splash status line, letting the windows
// repaint, pausing between tries, telling the user something and asking a question.
class StartupHost {
public:
    virtual ~StartupHost() = default;
    virtual void setActivity(const QString& text) = 0;
    virtual void processEvents() = 0;
    virtual void pause(int milliseconds) = 0;
    virtual void notify(const Notice& notice) = 0;
    // A Yes/No question whose answer, unless the user says Yes, is No.
    virtual bool ask(const Notice& question) = 0;
};
