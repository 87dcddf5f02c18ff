#include "mainwindow/modMain.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("RUVIZIZ"));
    QApplication::setOrganizationName(QStringLiteral("RUVIZIZ"));
    modMain shell;
    if (!shell.Main())
        return 1;
    return QApplication::exec();
}
