#include "mainwindow/modMain.h"
#include "shell/Translations.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("RUVIZIZ"));
    QApplication::setOrganizationName(QStringLiteral("RUVIZIZ"));
    Translations::install(app);
    modMain shell;
    if (!shell.Main())
        return 1;
    return QApplication::exec();
}
