/*
 * Entry point of the windowed program: a lone --help, -h or --version is answered on standard
 * output with exit code 0; otherwise it builds the Qt application, sets the application and
 * organization names, installs translations and hands control to the modMain shell, whose Main()
 * must succeed before the event loop runs.
 */
#include "mainwindow/modMain.h"
#include "shell/Translations.h"

#include <QApplication>

#include <cstdio>

namespace {
// --help and --version answer on the standard output before any window (or display) is needed.
bool answeredConventions(int argc, char* argv[]) {
    // Only a single argument is looked at: with none or several, the window starts as usual, so
    // "--version extra" is not answered here.
    if (argc != 2)
        return false;
    if (qstrcmp(argv[1], "--help") == 0 || qstrcmp(argv[1], "-h") == 0) {
        std::fputs("usage: ruviziz [--help | --version]\n"
                   "  Starts RUVIZIZ on the collection KR_VELOR.mdb beside the program.\n"
                   "  ruviziz-tool creates, checks, backs up, exports, imports and reports\n"
                   "  on a collection without a window (ruviziz-tool --help).\n",
                   stdout);
        return true;
    }
    if (qstrcmp(argv[1], "--version") == 0) {
        std::printf("ruviziz (RUVIZIZ) %d.%d.%d\n", RUVIZIZ_VERSION_MAJOR, RUVIZIZ_VERSION_MINOR,
                    RUVIZIZ_VERSION_PATCH);
        return true;
    }
    return false;
}
} // namespace

int main(int argc, char* argv[]) {
    if (answeredConventions(argc, argv))
        return 0;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("RUVIZIZ"));
    QApplication::setOrganizationName(QStringLiteral("RUVIZIZ"));
    Translations::install(app);
    modMain shell;
    // When Main reports failure, the event loop is never entered and the process ends with exit
    // code 1.
    if (!shell.Main())
        return 1;
    return QApplication::exec();
}
