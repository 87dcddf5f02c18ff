/*
 * Looks up a system information viewer by trying each candidate name, in order, in the search
 * folders, and starts the first one found as a detached process with no arguments. Tests can
 * replace the folders through a list that every call shares.
 */
#include "mainwindow/SystemInfoViewer.h"

#include <QProcess>
#include <QStandardPaths>

namespace {
// A function-local static, so the list exists on first use from any caller; while it is empty the
// default folders are searched.
QStringList& overridePaths() {
    static QStringList paths;
    return paths;
}
} // namespace

QStringList SystemInfoViewer::candidates() {
    return {QStringLiteral("hardinfo2"),
            QStringLiteral("hardinfo"),
            QStringLiteral("kinfocenter"),
            QStringLiteral("lshw-gtk"),
            QStringLiteral("gnome-system-monitor"),
            QStringLiteral("mate-system-monitor"),
            QStringLiteral("xfce4-taskmanager")};
}

QStringList SystemInfoViewer::searchPaths() {
    if (!overridePaths().isEmpty())
        return overridePaths();
    return {QStringLiteral("/usr/local/bin"), QStringLiteral("/usr/bin"), QStringLiteral("/bin")};
}

void SystemInfoViewer::setSearchPaths(const QStringList& paths) {
    overridePaths() = paths;
}

QString SystemInfoViewer::find() {
    // The list order is the priority: when both hardinfo and kinfocenter are installed, hardinfo
    // is returned. The explicit folders mean PATH is not consulted.
    for (const QString& name : candidates()) {
        const QString path = QStandardPaths::findExecutable(name, searchPaths());
        if (!path.isEmpty())
            return path;
    }
    return {};
}

bool SystemInfoViewer::launch() {
    const QString path = find();
    return !path.isEmpty() && QProcess::startDetached(path, {});
}
