/*
 * Converts twips (1/1440 inch) to pixels at the primary screen's logical resolution, rounding to
 * the nearest pixel.
 */
#include "shell/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

int Twips::toPixels(int twips) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen, 96 dots per inch is assumed.
    return toPixels(twips, screen ? screen->logicalDotsPerInchX() : 96.0);
}

int Twips::toPixels(int twips, double dotsPerInch) {
    // At 96 dpi, 1440 twips give 96 pixels and 15 twips give 1.
    return static_cast<int>(std::lround(twips * dotsPerInch / 1440.0));
}
