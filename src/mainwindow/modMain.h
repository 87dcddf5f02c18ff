#pragma once

#include "mainwindow/StartupHost.h"
#include "mainwindow/StartupSequence.h"
#include "shell/ProgramState.h"
#include <QCoreApplication>

#include <QPointer>
#include <memory>

class frmSplash;
class mdiMain;

// The program's start and end: shows the splash window, runs the start-up steps, shows the
// main window, and releases everything when the main window closes.
class modMain : public StartupHost {
    Q_DECLARE_TR_FUNCTIONS(modMain)

public:
    modMain();
    ~modMain() override;

    // Runs start-up. False when it ended early (the user has been told why).
    bool Main();
    // True when a window named formName is loaded and the card list window is visible.
    bool GridListVisible(const QString& formName) const;
    // Closes the collection, runs `whileClosed` (which replaces the file) and opens it again with
    // its options, as start-up does. Throws AppError (see StartupSequence::Reopen).
    void reopenCollection(const std::function<void()>& whileClosed);
    // Releases the database and ends the program.
    void ExitProgram();

    ProgramState& state() { return m_state; }
    mdiMain* mainWindow() const { return m_mainWindow.get(); }
    QString helpFile() const { return m_helpFile; }
    void setRetryPolicy(StartupSequence::RetryPolicy policy) { m_retry = policy; }

    void setActivity(const QString& text) override;
    void processEvents() override;
    void pause(int milliseconds) override;
    void notify(const Notice& notice) override;
    bool ask(const Notice& question) override;

private:
    ProgramState m_state;
    StartupSequence::RetryPolicy m_retry;
    QString m_helpFile;
    std::unique_ptr<frmSplash> m_splash;
    std::unique_ptr<mdiMain> m_mainWindow;
    bool m_exiting = false;
};
