#pragma once

#include <QString>

class AppError;
class QWidget;

// The question a window asks when the disk has no room for the automatic backup before a
// change: go on without one? No is the default.
class BackupQuestion {
public:
    static bool goOnWithout(QWidget* parent, const QString& caption, const AppError& reason,
                            const QString& question);
};
