#pragma once

#include "mainwindow/modMain.h"

class ShotWriter;

// The program's start and end as app/main.cpp runs them, with the splash window grabbed as it
// tells its first step.
class ScreenshotShell : public modMain {
public:
    explicit ScreenshotShell(ShotWriter& shots) : m_shots(shots) {}

    void setActivity(const QString& text) override;

private:
    ShotWriter& m_shots;
    bool m_splashShot = false;
};
