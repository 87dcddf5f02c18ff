/*
 * Keeps windows on their screen and keeps their places in the INI settings under the "Windows"
 * group. fitEveryWindow() installs an application-wide event filter. On each top-level, non-popup
 * widget's first Show, the filter marks the widget with a dynamic property and calls
 * fitToScreen(). fitToScreen() takes the real frame margins, or an assumed frame when none has
 * been reported, and applies fitted() against the screen's available area. restore() and save()
 * keep a widget's saveGeometry() data, and childState() and saveChildState() keep a child window's
 * open, maximized and rect values.
 */
#include "shell/WindowGeometry.h"

#include "data/ProgramDirectory.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <QWindow>

namespace {
const QString group = QStringLiteral("Windows");
const char* const fittedProperty = "ruvizizFitted";
// What a window manager typically adds before it has told the real frame.
const QMargins usualFrame(8, 32, 8, 8);

QSettings settings() {
    return QSettings(ProgramDirectory::settingsPath(), QSettings::IniFormat);
}

// keyOf("Main", "geometry") gives "Windows/Main/geometry".
QString keyOf(const QString& window, const char* value) {
    return group + QLatin1Char('/') + window + QLatin1Char('/') + QLatin1String(value);
}

// Fits every window once, at its first showing, before it reaches the screen.
class FirstShowFitter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The filter always returns false, so every event, the Show included, still reaches the
        // widget.
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        // The property limits fitting to the first showing, so a window shown again where the user
        // left it is not moved; popups are left alone.
        if (!widget->isWindow() || widget->property(fittedProperty).toBool() ||
            (widget->windowFlags() & Qt::Popup) == Qt::Popup)
            return false;
        widget->setProperty(fittedProperty, true);
        WindowGeometry::fitToScreen(*widget);
        return false;
    }
};
} // namespace

QRect WindowGeometry::fitted(const QRect& wanted, const QRect& available, const QMargins& frame) {
    // Works on the outer rectangle, frame included, so the title bar stays on screen. Example:
    // wanted (0,0) 1000x800, frame (8,32,8,8), available 1280x720. The outer rectangle (-8,-32)
    // 1016x840 is shrunk to a height of 720, then moved to (0,0). With the frame removed this
    // gives (8,32) 1000x680.
    QRect outer = wanted.marginsAdded(frame);
    outer.setWidth(std::min(outer.width(), available.width()));
    outer.setHeight(std::min(outer.height(), available.height()));
    // The size is clamped first, so the moves that follow can always bring the whole rectangle
    // inside; left and top are checked last, so the top-left corner stays visible.
    if (outer.right() > available.right())
        outer.moveRight(available.right());
    if (outer.bottom() > available.bottom())
        outer.moveBottom(available.bottom());
    if (outer.left() < available.left())
        outer.moveLeft(available.left());
    if (outer.top() < available.top())
        outer.moveTop(available.top());
    return outer.marginsRemoved(frame);
}

void WindowGeometry::fitToScreen(QWidget& window) {
    // Maximized and full-screen windows are sized by the system and are not touched.
    if (window.isMaximized() || window.isFullScreen())
        return;
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    QMargins frame = window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
    // Null margins mean the window manager has not yet told the frame.
    if (frame.isNull())
        frame = usualFrame;
    const QRect wanted = window.geometry();
    const QRect fit = fitted(wanted, screen->availableGeometry(), frame);
    if (fit.size() != wanted.size())
        window.resize(fit.size().expandedTo(window.minimumSize().boundedTo(fit.size())));
    // The window is only moved when it already has an explicit position (WA_Moved); otherwise the
    // window manager still places it.
    if (fit.topLeft() != wanted.topLeft() && window.testAttribute(Qt::WA_Moved))
        window.move(fit.topLeft());
}

void WindowGeometry::fitEveryWindow(QObject* owner) {
    if (!owner)
        return;
    // The fitter is a child of owner and lives as long as it does.
    auto* fitter = new FirstShowFitter(owner);
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(fitter);
}

bool WindowGeometry::restore(QWidget& window, const QString& key) {
    const QByteArray stored = settings().value(keyOf(key, "geometry")).toByteArray();
    // An empty value means nothing is stored; restoreGeometry() returns false for data it cannot
    // read.
    return !stored.isEmpty() && window.restoreGeometry(stored);
}

void WindowGeometry::save(const QWidget& window, const QString& key) {
    QSettings store = settings();
    store.setValue(keyOf(key, "geometry"), window.saveGeometry());
}

WindowGeometry::ChildState WindowGeometry::childState(const QString& key) {
    QSettings store = settings();
    ChildState state;
    state.open = store.value(keyOf(key, "open"), false).toBool();
    // With nothing stored, a child window counts as closed but maximized.
    state.maximized = store.value(keyOf(key, "maximized"), true).toBool();
    // A missing rect reads as a null QRect.
    state.geometry = store.value(keyOf(key, "rect")).toRect();
    return state;
}

void WindowGeometry::saveChildState(const QString& key, const ChildState& state) {
    QSettings store = settings();
    store.setValue(keyOf(key, "open"), state.open);
    store.setValue(keyOf(key, "maximized"), state.maximized);
    store.setValue(keyOf(key, "rect"), state.geometry);
}
