#pragma once

#include <QString>
#include <QStringList>

// Finds a system information viewer installed on this system and starts it, without a shell.
class SystemInfoViewer {
public:
    static QStringList candidates();
    // Full path of the first candidate found on PATH, or an empty string.
    static QString find();
    // Starts the viewer; false when none is installed or it could not be started.
    static bool launch();
};
