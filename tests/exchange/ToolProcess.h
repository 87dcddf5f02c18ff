#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// ruviziz-tool run as a user runs it: its exit code and what it printed.
struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

inline ToolRun tool(const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(RUVIZIZ_TOOL), args);
    process.waitForFinished(120000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}
