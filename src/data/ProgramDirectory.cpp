/*
 * Resolves program file paths against an override folder set by setOverride, or else the
 * executable's folder. The override lives in a function-local static, and an empty override means
 * none.
 */
#include "data/ProgramDirectory.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString& overrideDirectory() {
    static QString directory;
    return directory;
}
} // namespace

QString ProgramDirectory::path() {
    if (!overrideDirectory().isEmpty())
        return overrideDirectory();
    return QCoreApplication::applicationDirPath();
}

void ProgramDirectory::setOverride(const QString& directory) {
    overrideDirectory() = directory;
}

void ProgramDirectory::clearOverride() {
    overrideDirectory().clear();
}

QString ProgramDirectory::file(const QString& name) {
    // QDir::filePath joins the name to the folder but returns an absolute name unchanged.
    return QDir(path()).filePath(name);
}
