/*
 * Owns one recording shell at a time and starts the program through it. The window, database and
 * card list are all reached through the current shell, so they change with each restart.
 */
#include "support/RunningProgram.h"

#include "cardlist/frmCardList.h"
#include "data/Database.h"
#include "mainwindow/mdiMain.h"

#include <QToolButton>

RunningProgram::RunningProgram() {
    restart();
}

RunningProgram::~RunningProgram() = default;

bool RunningProgram::restart() {
    // The old shell is destroyed before the new one is made, so two never exist at once.
    m_shell.reset();
    m_shell = std::make_unique<RecordingShell>();
    m_started = m_shell->Main();
    return m_started;
}

mdiMain* RunningProgram::window() const {
    return m_shell->mainWindow();
}

Database& RunningProgram::db() {
    return *m_shell->state().database();
}

frmCardList* RunningProgram::openCardList() {
    // Clicks the same tool button a user presses, then reads the list back from the window.
    window()->findChild<QToolButton*>(QStringLiteral("cmdViewCardList"))->click();
    return window()->cardList();
}
