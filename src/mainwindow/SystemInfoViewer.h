#pragma once

#include <QString>
#include <QStringList>

// Finds a system information viewer installed on this system and starts it. Only the system's
// own program folders are searched and the viewer is started directly, never through a shell.
class SystemInfoViewer {
public:
    static QStringList candidates();
    static QStringList searchPaths();
    // Tests point the search at folders of their own; an empty list restores the default.
    static void setSearchPaths(const QStringList& paths);
    // Full path of the first candidate found, or an empty string.
    static QString find();
    // Starts the viewer; false when none is installed or it could not be started.
    static bool launch();
};
