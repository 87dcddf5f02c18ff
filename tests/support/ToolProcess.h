#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// ruviziz-tool run as a user runs it: its exit code and what it printed. A test that runs the
// tool defines RUVIZIZ_TOOL (the built program's path) in its CMakeLists.txt.
struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
    // Both streams, for a test that looks only for a text, wherever it was printed.
    QString output() const { return out + err; }
};

inline ToolRun runTool(const QStringList& args, int timeoutMs = 120000) {
    QProcess process;
    process.start(QStringLiteral(RUVIZIZ_TOOL), args);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}
