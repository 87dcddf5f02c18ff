#include "data/CollectionFiles.h"

#include "data/ProgramDirectory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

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
