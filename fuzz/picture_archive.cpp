// A backup with pictures (.tar.gz) as File > Restore Collection... unpacks it: whatever the
// archive holds, nothing is written outside the folder it is unpacked into, and what is written
// there is only KR_VELOR.mdb and plain files directly in pictures/.
#include "FuzzTarget.h"
#include "collection/PictureArchive.h"
#include "data/AppError.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace {
// Every path below `folder`, links included, relative to it.
QStringList everything(const QString& folder) {
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(folder).relativeFilePath(it.next());
    found.sort();
    return found;
}
} // namespace

int fuzzOne(const std::uint8_t* data, std::size_t size) {
    const QString work = Fuzz::scratchPath(QStringLiteral("archive"));
    QDir(work).removeRecursively();
    const QString into = QDir(work).filePath(QStringLiteral("unpacked"));
    QDir().mkpath(into);
    const QString archive = QDir(work).filePath(QStringLiteral("backup.tar.gz"));
    Fuzz::writeFile(archive, Fuzz::bytes(data, size));
    try {
        const PictureArchive::Contents contents = PictureArchive::unpack(archive, into);
        if (!QFileInfo(contents.collection).isFile())
            Fuzz::fail("an accepted archive left no collection");
    } catch (const AppError&) {
        // Refused: not an archive, damaged, or holding something a backup never holds.
    }
    for (const QString& path : everything(work)) {
        if (path != QLatin1String("backup.tar.gz") && path != QLatin1String("unpacked") &&
            !path.startsWith(QLatin1String("unpacked/")))
            Fuzz::fail("something was written outside the unpacked folder");
    }
    for (const QString& path : everything(into)) {
        const QFileInfo info(QDir(into).filePath(path));
        const bool allowed = info.isSymLink() ? false
                             : info.isDir()
                                 ? PictureArchive::allowedName(path, true)
                                 : info.isFile() && PictureArchive::allowedName(path, false);
        if (!allowed)
            Fuzz::fail("the unpacked folder holds what a backup never holds");
    }
    return 0;
}
