#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <functional>

class AppError;
class ProgramState;
class StartupHost;
struct Notice;

// The start-up steps that need no window: checking the files, signing in to the workgroup,
// compacting and opening the database, preparing the options table and reading the options and
// column widths into the program state. Problems reach the user through the host.
class StartupSequence {
    Q_DECLARE_TR_FUNCTIONS(StartupSequence)
public:
    struct RetryPolicy {
        int tries = 10;    // attempts while the database is held elsewhere
        int pauseMs = 300; // pause between attempts
    };

    StartupSequence(ProgramState& state, StartupHost& host);

    void setRetryPolicy(RetryPolicy policy) { m_retry = policy; }

    // Checks the files, signs in, compacts and opens the database. False when start-up must
    // end; the user has then been told why.
    bool OpenDatabase();

    // Closes the open database (other copies of the program stay locked out), runs `whileClosed`
    // (which replaces the file), opens the database again and reads its options and widths, as
    // start-up does. An AppError from `whileClosed` is thrown again after the reopening; one from
    // the reopening leaves the program without a database.
    void Reopen(const std::function<void()>& whileClosed);

    void CheckUpdates();
    void CreateProgOptions();
    void CheckReportDB();
    // An older collection is backed up and brought to the current version. Throws AppError.
    void upgradeSchema();
    void LoadProgOptions();
    void LoadGridDefs();

private:
    bool filesPresent();
    void openOnce();
    void reportShared(const AppError& error, const QString& procedure);
    static Notice fileNotFound(const QString& text);

    ProgramState& m_state;
    StartupHost& m_host;
    RetryPolicy m_retry;
    QDateTime m_startedAt; // temporary files older than this are left-overs
};
