/*
 * Handles the queued non-input events once, then returns without waiting for more.
 */
#include "reports/HoldOn.h"

#include <QCoreApplication>

void HoldOn() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
