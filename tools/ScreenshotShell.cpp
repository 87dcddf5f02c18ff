/*
 * Passes each activity text on to the program first, then grabs the splash window the first time
 * it is visible; a grab that fails is tried again at the next text.
 */
#include "ScreenshotShell.h"

#include "ShotWriter.h"

#include <QApplication>
#include <QWidget>

void ScreenshotShell::setActivity(const QString& text) {
    modMain::setActivity(text);
    if (m_splashShot)
        return;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("frmSplash") && window->isVisible()) {
            m_splashShot = m_shots.shoot(*window, QStringLiteral("splash"));
            return;
        }
    }
}
