#include "data/CollectionFiles.h"

#include "data/ProgramDirectory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
bool sameFile(const QString& a, const QString& b) {
    struct stat sa {};
    struct stat sb {};
    if (::stat(QFile::encodeName(a).constData(), &sa) != 0 ||
        ::stat(QFile::encodeName(b).constData(), &sb) != 0)
        return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// The path with its folder resolved, so that "dir/./x" and a linked folder compare equal even
// when the file itself does not exist yet.
QString resolved(const QString& path) {
    const QFileInfo info(path);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    const QString inFolder =
        folder.isEmpty() ? info.absoluteFilePath() : QDir(folder).filePath(info.fileName());
    const QString canonical = QFileInfo(inFolder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(inFolder) : canonical;
}

// The folder a path lies in, with its links resolved.
QString folderOf(const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(folder) : canonical;
}

// Whether another open file description holds the instance lock on an account file. A shared
// lock is enough to ask, and is let go at once.
bool lockHeld(const QString& accountFile) {
    // Never waiting: a pipe under that name would hold an ordinary open.
    const int fd =
        ::open(QFile::encodeName(accountFile).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0;
    ::close(fd);
    return held;
}
} // namespace

CollectionFiles::CollectionFiles(const QString& directory) : m_directory(directory) {}

CollectionFiles CollectionFiles::programCollection() {
    return CollectionFiles(ProgramDirectory::path());
}

QStringList CollectionFiles::paths() const {
    const QDir dir(m_directory);
    const QString database = dir.filePath(ProgramDirectory::databaseFileName());
    return {database, database + QStringLiteral("-journal"), database + QStringLiteral("-wal"),
            dir.filePath(ProgramDirectory::workgroupFileName()),
            dir.filePath(ProgramDirectory::compactTargetFileName())};
}

bool CollectionFiles::contains(const QString& target) const {
    const QString resolvedTarget = resolved(target);
    for (const QString& own : paths()) {
        if (resolved(own) == resolvedTarget || sameFile(own, target))
            return true;
    }
    return false;
}

bool CollectionFiles::isCollectionFileName(const QString& fileName) {
    static const QStringList names = [] {
        QStringList all;
        for (const QString& base :
             {ProgramDirectory::databaseFileName(), ProgramDirectory::workgroupFileName(),
              ProgramDirectory::compactTargetFileName()}) {
            for (const char* suffix : {"", "-journal", "-wal", "-shm"})
                all << base + QLatin1String(suffix);
        }
        return all;
    }();
    return names.contains(fileName, Qt::CaseInsensitive);
}

bool CollectionFiles::inFolderOfCollectionInUse(const QString& path) const {
    const QString folder = folderOf(path);
    if (folder == folderOf(QDir(m_directory).filePath(ProgramDirectory::databaseFileName())))
        return false;
    return lockHeld(QDir(folder).filePath(ProgramDirectory::workgroupFileName()));
}
