#pragma once

#include "support/GuiTestEnvironment.h"
#include "support/RecordingShell.h"
#include "support/TestProgramDir.h"

#include <memory>

class Database;
class frmCardList;
class mdiMain;

// The program started on a fresh collection, with every box and modal window in test mode.
class RunningProgram {
public:
    RunningProgram();
    ~RunningProgram();

    // False when start-up ended early.
    bool started() const { return m_started; }
    // Ends the program and starts it again on the same collection.
    bool restart();

    RecordingShell& shell() { return *m_shell; }
    mdiMain* window() const;
    Database& db();
    // Presses the card list button, as a user opens the list.
    frmCardList* openCardList();

private:
    GuiTestEnvironment m_gui;
    TestProgramDir m_dir;
    std::unique_ptr<RecordingShell> m_shell;
    bool m_started = false;
};
