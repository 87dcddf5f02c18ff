/*
 * Looks for known system information programs on PATH in a fixed order of preference. It starts
 * the first one found as a detached process with no arguments.
 */
#include "shell/SystemInfoViewer.h"

#include <QProcess>
#include <QStandardPaths>

QStringList SystemInfoViewer::candidates() {
    return {QStringLiteral("hardinfo2"),
            QStringLiteral("hardinfo"),
            QStringLiteral("kinfocenter"),
            QStringLiteral("lshw-gtk"),
            QStringLiteral("gnome-system-monitor"),
            QStringLiteral("mate-system-monitor"),
            QStringLiteral("xfce4-taskmanager")};
}

QString SystemInfoViewer::find() {
    for (const QString& name : candidates()) {
        const QString path = QStandardPaths::findExecutable(name);
        if (!path.isEmpty())
            return path;
    }
    return {};
}

bool SystemInfoViewer::launch() {
    const QString path = find();
    // With no viewer found, no start is attempted. startDetached gives false when the program
    // cannot be started.
    return !path.isEmpty() && QProcess::startDetached(path, {});
}
