/*
 * Drives the program's start and end. Main shows the splash, then runs StartupSequence's steps in
 * order (open the database, check for updates, load the grid definitions and the options), calling
 * processEvents between steps so the splash repaints its activity line. Only after that does it
 * create and show the main window. While the splash exists, the start-up steps' notices and
 * questions are parented to it; after it is reset, they get a null parent. The destructor and
 * ExitProgram both release the database held in ProgramState.
 */
#include "mainwindow/modMain.h"

#include "data/ProgramDirectory.h"
#include "mainwindow/frmSplash.h"
#include "mainwindow/mdiMain.h"
#include "shell/MessageBox.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

modMain::modMain() = default;

// The main window, and the windows it owns, are destroyed first, while the database is still held.
modMain::~modMain() {
    m_mainWindow.reset();
    m_state.releaseDatabase();
}

bool modMain::Main() {
    m_helpFile = ProgramDirectory::helpIndexPath();
    m_splash = std::make_unique<frmSplash>();
    m_splash->show();
    setActivity(tr("Opening connection to database..."));
    processEvents();

    StartupSequence startup(m_state, *this);
    startup.setRetryPolicy(m_retry);
    // On this failure only the splash is closed here.
    if (!startup.OpenDatabase()) {
        m_splash.reset();
        return false;
    }
    processEvents();
    setActivity(tr("Pre-loading database information..."));
    processEvents();
    if (!startup.CheckUpdates()) {
        // The program never works on a collection older than it can serve.
        m_state.releaseDatabase();
        m_splash.reset();
        return false;
    }
    processEvents();
    startup.LoadGridDefs();
    startup.LoadProgOptions();
    // The splash goes before the main window is built, so any later notify or ask gets a null
    // parent.
    m_splash.reset();

    m_mainWindow = std::make_unique<mdiMain>(*this);
    m_mainWindow->show();
    return true;
}

// The first widget named formName decides the answer: the first widget named frmCardList then
// gives the result, and false when there is none. When no widget is named formName, the result is
// false whatever the card list shows.
bool modMain::GridListVisible(const QString& formName) const {
    for (QWidget* widget : QApplication::allWidgets()) {
        if (widget->objectName() != formName)
            continue;
        for (QWidget* candidate : QApplication::allWidgets()) {
            if (candidate->objectName() == QLatin1String("frmCardList"))
                return candidate->isVisible();
        }
        return false;
    }
    return false;
}

void modMain::reopenCollection(const std::function<void()>& whileClosed) {
    StartupSequence startup(m_state, *this);
    startup.Reopen(whileClosed);
}

// m_exiting makes a second call return at once. Every other top-level window is hidden and the
// event loop ends with code 0.
void modMain::ExitProgram() {
    if (m_exiting)
        return;
    m_exiting = true;
    m_state.releaseDatabase();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != m_mainWindow.get())
            window->hide();
    }
    QCoreApplication::exit(0);
}

void modMain::setActivity(const QString& text) {
    if (m_splash)
        m_splash->setActivity(text);
}

void modMain::processEvents() {
    QCoreApplication::processEvents();
}

// A local event loop that a single-shot timer quits, so painting and input keep being handled
// while waiting.
void modMain::pause(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

void modMain::notify(const Notice& notice) {
    MessageBox::notify(m_splash.get(), notice);
}

// No is the default button; any result other than Yes counts as false.
bool modMain::ask(const Notice& question) {
    return MessageBox::show(m_splash.get(), question.title, question.text,
                            MessageBox::Icon::Question, QMessageBox::Yes | QMessageBox::No,
                            QMessageBox::No) == QMessageBox::Yes;
}
