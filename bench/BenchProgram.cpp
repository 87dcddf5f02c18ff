/*
 * Starts the real program's shell on a generated collection for benchmarks. The collection
 * directory is filled by running this same executable with --generate when its database file is
 * missing, and generateIfAsked, called at the top of the child's main, handles that request. The
 * program directory is pointed at the collection before the shell's Main runs, and the destructor
 * drops the shell before clearing that override.
 */
#include "BenchProgram.h"

#include "CollectionGenerator.h"
#include "cardlist/frmCardList.h"
#include "data/Database.h"
#include "data/ProgramDirectory.h"
#include "mainwindow/mdiMain.h"
#include "mainwindow/modMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <cstdlib>

BenchProgram::BenchProgram(int cards) {
    start(prepareCollection(cards, m_dir));
}

BenchProgram::BenchProgram(const QString& dir) {
    start(dir);
}

void BenchProgram::start(const QString& dir) {
    ProgramDirectory::setOverride(dir);
    m_shell = std::make_unique<modMain>();
    // A failed start ends the process with status 1, since window(), list() and db() all
    // dereference m_shell.
    if (!m_shell->Main())
        std::exit(1);
    window()->resize(1280, 900);
    window()->showCardList();
}

QString BenchProgram::prepareCollection(int cards, const QTemporaryDir& scratch) {
    const QString dir = collectionDir(cards, scratch);
    // A database file already in the directory is reused; otherwise the child generates it, and a
    // nonzero exit status from the child ends this process.
    if (!QFileInfo::exists(QDir(dir).filePath(ProgramDirectory::databaseFileName())) &&
        QProcess::execute(QCoreApplication::applicationFilePath(),
                          {QStringLiteral("--generate"), QString::number(cards), dir}) != 0)
        std::exit(1);
    return dir;
}

bool BenchProgram::generateIfAsked(int argc, char* argv[],
                                   const std::function<void(Database&)>& prepare) {
    if (argc != 4 || QByteArray(argv[1]) != "--generate")
        return false;
    QCoreApplication app(argc, argv);
    const auto collection =
        CollectionGenerator::create(QString::fromLocal8Bit(argv[3]), QByteArray(argv[2]).toInt());
    if (prepare)
        prepare(*collection);
    // Manual refresh and sorting are switched off in the stored options before any program opens
    // the collection.
    collection->exec(QStringLiteral("UPDATE Prog_Options SET Setting = '0' WHERE Option IN "
                                    "('ManualRefresh', 'Sorting')"));
    return true;
}

BenchProgram::~BenchProgram() {
    m_shell.reset();
    ProgramDirectory::clearOverride();
}

QString BenchProgram::collectionDir(int cards, const QTemporaryDir& scratch) {
    // Generating a million cards takes minutes; a kept collection is generated once.
    const QString kept = qEnvironmentVariable("RUVIZIZ_BENCH_DIR");
    if (kept.isEmpty())
        return scratch.path();
    const QString dir =
        QDir(kept).filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName() + u'-' +
                            QString::number(cards));
    QDir().mkpath(dir);
    return dir;
}

mdiMain* BenchProgram::window() const {
    return m_shell->mainWindow();
}

frmCardList* BenchProgram::list() const {
    return window()->cardList();
}

Database& BenchProgram::db() const {
    return *m_shell->state().database();
}
