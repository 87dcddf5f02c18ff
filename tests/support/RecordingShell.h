#pragma once

#include "mainwindow/modMain.h"

#include <QStringList>

// The program's start-up as a test sees it: every splash status line is recorded, and pauses
// between tries are short.
class RecordingShell : public modMain {
public:
    RecordingShell() { setRetryPolicy({3, 20}); }

    void setActivity(const QString& text) override {
        activities << text;
        modMain::setActivity(text);
    }
    void pause(int milliseconds) override {
        ++pauses;
        modMain::pause(milliseconds);
    }

    QStringList activities;
    int pauses = 0;
};
