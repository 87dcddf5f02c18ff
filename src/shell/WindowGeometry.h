#pragma once

#include <QMargins>
#include <QRect>
#include <QString>

class QObject;
class QWidget;

// Window sizes that suit the screen: a window's first size never runs off the available part of
// its screen (a large scale factor makes a small screen), and the places of the main window, the
// card list and the report preview are kept in ruviziz.ini from one run to the next.
class WindowGeometry {
public:
    // The wanted outer rectangle made to fit inside available: shrunk where it is larger, then
    // moved inside. frame is what the window manager adds around the client area.
    static QRect fitted(const QRect& wanted, const QRect& available, const QMargins& frame);

    // Shrinks and moves a window so that it fits its screen.
    static void fitToScreen(QWidget& window);
    // From now on every window is fitted to its screen when it is first shown.
    static void fitEveryWindow(QObject* owner);

    // Restores the geometry stored under key; false when none is stored (or it cannot be
    // read), in which case the window keeps its size.
    static bool restore(QWidget& window, const QString& key);
    static void save(const QWidget& window, const QString& key);

    // A child window's place inside its frame (for the card list in the main window).
    struct ChildState {
        bool open = false;
        bool maximized = true;
        QRect geometry;
    };
    static ChildState childState(const QString& key);
    static void saveChildState(const QString& key, const ChildState& state);
};
