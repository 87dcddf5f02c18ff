#pragma once

#include "shell/Notice.h"

// What start-up needs from the windows around it: the splash status line, letting the windows
// repaint, pausing between tries and telling the user something.
class StartupHost {
public:
    virtual ~StartupHost() = default;
    virtual void setActivity(const QString& text) = 0;
    virtual void processEvents() = 0;
    virtual void pause(int milliseconds) = 0;
    virtual void notify(const Notice& notice) = 0;
};
