#include "mainwindow/StartupSequence.h"

#include "cardlist/FieldDefinitions.h"
#include "collection/CollectionBackup.h"
#include "collection/Compactor.h"
#include "collection/InstanceLock.h"
#include "collection/JournalRecovery.h"
#include "collection/StaleTempFiles.h"
#include "data/AccountSettings.h"
#include "data/AppError.h"
#include "data/Currency.h"
#include "data/Database.h"
#include "data/ErrorText.h"
#include "data/PageCache.h"
#include "data/ProgramDirectory.h"
#include "data/Schema.h"
#include "data/StarterData.h"
#include "data/Workgroup.h"
#include "mainwindow/StartupHost.h"
#include "shell/AppVersion.h"
#include "shell/OptionStore.h"
#include "shell/ProgramState.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <exception>

namespace {
// missing: the sentence that names the file not found.
QString missingFileText(const QString& missing) {
    return missing + ErrorText::crlf() +
           StartupSequence::tr("Please locate this database file and move it to the application "
                               "directory or reinstall the program.");
}

// A path as a shell reads it: plain, or in single quotes when it holds anything else.
QString shellWord(const QString& path) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./+:@%=,-]+$"));
    if (plain.match(path).hasMatch())
        return path;
    QString quoted = path;
    return u'\'' + quoted.replace(u'\'', QStringLiteral("'\\''")) + u'\'';
}

// A lost account file can be made again beside the collection; the command says where.
QString missingWorkgroupText() {
    const QString folder = QDir::toNativeSeparators(ProgramDirectory::path());
    const QString command = shellWord(QDir(folder).filePath(QStringLiteral("ruviziz-tool"))) +
                            QStringLiteral(" init --account-only ") + shellWord(folder);
    return StartupSequence::tr("The database file KR_VELOR.mdw could not be located in the "
                               "installed application directory.") +
           ErrorText::crlf() +
           StartupSequence::tr("Please locate this file and move it to the application "
                               "directory. If it is lost, your collection in KR_VELOR.mdb is "
                               "still there: make a new account file for it with this command "
                               "and start the program again:") +
           ErrorText::crlf() + command;
}

AppError inUse() {
    return AppError::program(AppError::DatabaseInUse,
                             StartupSequence::tr("The database KR_VELOR.mdb is in use by another "
                                                 "program or another copy of RUVIZIZ. Close it and "
                                                 "start RUVIZIZ again."));
}
} // namespace

StartupSequence::StartupSequence(ProgramState& state, StartupHost& host)
    : m_state(state), m_host(host), m_startedAt(QDateTime::currentDateTime()) {}

Notice StartupSequence::fileNotFound(const QString& text) {
    return Notice{tr("File Not Found"), text, Notice::Icon::Exclamation};
}

bool StartupSequence::filesPresent() {
    if (!QFileInfo::exists(ProgramDirectory::databasePath())) {
        m_host.notify(
            fileNotFound(missingFileText(tr("The database KR_VELOR.mdb could not be located in the "
                                            "installed application directory."))));
        return false;
    }
    if (!QFileInfo::exists(ProgramDirectory::workgroupPath())) {
        m_host.notify(fileNotFound(missingWorkgroupText()));
        return false;
    }
    return true;
}

bool StartupSequence::OpenDatabase() {
    if (!filesPresent())
        return false;
    try {
        Workgroup::verify(ProgramDirectory::workgroupPath(), AccountSettings::userName(),
                          AccountSettings::password());
        for (int attempt = 1;; ++attempt) {
            try {
                openOnce();
                return true;
            } catch (const AppError& error) {
                if (!error.isBusy())
                    throw;
                if (attempt >= m_retry.tries)
                    throw inUse();
                m_host.pause(m_retry.pauseMs);
            }
        }
    } catch (const AppError& error) {
        m_state.releaseDatabase();
        m_host.notify(Notice{tr("DB Open Error"), ErrorText::dbOpen(error.description()),
                             Notice::Icon::Exclamation});
    }
    return false;
}

void StartupSequence::openOnce() {
    const QString database = ProgramDirectory::databasePath();
    // Another copy of the program keeps this lock from before its compaction until it ends.
    auto lock = std::make_unique<InstanceLock>(ProgramDirectory::workgroupPath());
    // Only now, with the collection ours: what a cut-short backup or restore left, and an
    // unfinished change, which is played back only under a kept copy and then checked.
    StaleTempFiles::remove(QFileInfo(database).absolutePath(), m_startedAt);
    JournalRecovery::recover(database, &Schema::checkCollection);
    // The file is checked to be a collection this program can read before anything in it is
    // changed. A left-over KR_VELORa.mdb is the remains of an interrupted compaction: the
    // collection itself was never renamed away, so the file is removed and start-up goes on.
    Compactor::compact(database, ProgramDirectory::compactTargetPath(), &Schema::checkCollection);
    m_host.processEvents();
    auto db = std::make_unique<Database>(database, Database::Mode::ReadWrite);
    db->holdExclusively();
    PageCache::sizeForCollection(*db);
    m_state.setDatabase(std::move(db), std::move(lock));
}

void StartupSequence::Reopen(const std::function<void()>& whileClosed) {
    m_state.closeDatabase();
    std::exception_ptr failure;
    try {
        whileClosed();
    } catch (const AppError&) {
        failure = std::current_exception();
    }
    auto db =
        std::make_unique<Database>(ProgramDirectory::databasePath(), Database::Mode::ReadWrite);
    db->holdExclusively();
    PageCache::sizeForCollection(*db);
    m_state.reopenDatabase(std::move(db));
    if (!CheckUpdates()) {
        m_state.releaseDatabase();
        throw AppError::program(AppError::OlderDatabase,
                                tr("The collection was not upgraded, and RUVIZIZ cannot work on a "
                                   "collection of an older version. Start RUVIZIZ again to "
                                   "upgrade it."));
    }
    LoadProgOptions();
    LoadGridDefs();
    if (failure)
        std::rethrow_exception(failure);
}

void StartupSequence::reportShared(const AppError& error, const QString& procedure) {
    m_host.notify(Notice{AppVersion::applicationTitle(),
                         ErrorText::shared(error, ErrorText::moduleLocation(procedure))});
}

bool StartupSequence::CheckUpdates() {
    // The upgrade first: a collection left older is left as it was.
    if (!upgradeSchema())
        return false;
    try {
        CreateProgOptions();
        CheckReportDB();
    } catch (const AppError& error) {
        reportShared(error, QStringLiteral("CheckUpdates"));
    }
    return true;
}

bool StartupSequence::upgradeSchema() {
    Database& db = *m_state.database();
    if (db.userVersion() >= Schema::currentVersion)
        return true;
    try {
        // The collection as it was stays in the backups folder, where the program that wrote it
        // (which refuses the upgraded file as newer) can still open it.
        if (!keepBeforeUpgrade(db))
            return false;
        Schema::upgrade(db);
    } catch (const AppError& error) {
        reportShared(error, QStringLiteral("CheckUpdates"));
        return false;
    }
    return true;
}

bool StartupSequence::keepBeforeUpgrade(Database& db) {
    try {
        CollectionBackup::kept(db);
        return true;
    } catch (const AppError& error) {
        if (!CollectionBackup::isNoRoomForBackup(error))
            throw;
        return m_host.ask(
            Notice{AppVersion::applicationTitle(),
                   error.description() + ErrorText::crlf() + ErrorText::crlf() +
                       tr("This collection is from an older version of RUVIZIZ and must be "
                          "upgraded before RUVIZIZ can use it. Upgrade it now without a backup? "
                          "No ends RUVIZIZ and leaves the collection as it was."),
                   Notice::Icon::Exclamation});
    }
}

void StartupSequence::CreateProgOptions() {
    Database& db = *m_state.database();
    try {
        try {
            db.exec(Schema::progOptionsTable());
        } catch (const AppError& error) {
            if (!error.isTableExists())
                throw;
        }
        m_host.processEvents();
        for (const auto& [option, setting] : StarterData::optionDefaults()) {
            // Existing rows are never changed here.
            db.exec(
                QStringLiteral("INSERT INTO Prog_Options (Option, Setting) SELECT ?, ? "
                               "WHERE NOT EXISTS (SELECT 1 FROM Prog_Options WHERE Option = ?)"),
                {option, setting, option});
        }
    } catch (const AppError& error) {
        m_host.notify(Notice{AppVersion::applicationTitle(), ErrorText::progOptions(error)});
    }
}

void StartupSequence::CheckReportDB() {
    // A report table left by a program that was killed while a report was open.
    Database& db = *m_state.database();
    if (db.tableExists(QStringLiteral("ReportTemp")))
        db.exec(QStringLiteral("DROP TABLE ReportTemp"));
}

void StartupSequence::LoadProgOptions() {
    try {
        Database& db = *m_state.database();
        // Never throws: a collection without a usable currency shows the default.
        m_state.setCurrency(Currency::stored(db));
        m_state.setCardEntryView(OptionStore::setting(db, QStringLiteral("CardEntryView")) ==
                                 QLatin1String("1"));
        m_state.setManualRefresh(OptionStore::setting(db, QStringLiteral("ManualRefresh")) ==
                                 QLatin1String("1"));
    } catch (const AppError& error) {
        reportShared(error, QStringLiteral("LoadProgOptions"));
    }
}

void StartupSequence::LoadGridDefs() {
    try {
        m_state.setColumnWidths(FieldDefinitions::load(*m_state.database()));
    } catch (const AppError& error) {
        reportShared(error, QStringLiteral("LoadGridDefs"));
    }
}
