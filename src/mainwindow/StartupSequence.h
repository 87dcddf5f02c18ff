#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <functional>

class AppError;
class Database;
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
    // the reopening, or an older collection left without its upgrade, leaves the program without
    // a database.
    void Reopen(const std::function<void()>& whileClosed);

    // False when the collection is still older than this program can serve (the upgrade failed,
    // or the user chose not to upgrade without a backup): start-up must end.
    bool CheckUpdates();
    void CreateProgOptions();
    void CheckReportDB();
    // An older collection is backed up and brought to the current version. When the disk has no
    // room for the backup, the user is asked whether to upgrade without one. False when the
    // collection stays as it was; the user has then been told why.
    bool upgradeSchema();
    void LoadProgOptions();
    void LoadGridDefs();

private:
    bool filesPresent();
    void openOnce();
    void reportShared(const AppError& error, const QString& procedure);
    // The backup before an upgrade, or the user's yes to upgrade without one.
    bool keepBeforeUpgrade(Database& db);
    static Notice fileNotFound(const QString& text);

    ProgramState& m_state;
    StartupHost& m_host;
    RetryPolicy m_retry;
    QDateTime m_startedAt; // temporary files older than this are left-overs
};
