#pragma once

#include "shell/Theme.h"

#include <QObject>
#include <QPalette>
#include <QString>
#include <functional>

class Database;
class QAction;
class QMenu;
class QWidget;

// View > Theme: the program in the desktop's colours, or in its own light or dark palette (with
// the Fusion style, which draws every control from the palette). The choice is stored in the
// collection first and applied only when stored.
class ThemeSwitch : public QObject {
    Q_OBJECT
public:
    using DatabaseSource = std::function<Database*()>;

    ThemeSwitch(QWidget* window, DatabaseSource database);

    QMenu* createMenu(QWidget* parent);
    // The collection's stored choice, applied (after opening or restoring a collection).
    void applyStored();
    void apply(Theme::Choice choice);
    Theme::Choice current() const { return m_current; }

private:
    void choose(Theme::Choice choice);
    void syncChecks();

    QWidget* m_window;
    DatabaseSource m_database;
    QPalette m_systemPalette;
    QString m_systemStyle;
    Theme::Choice m_current = Theme::Choice::System;
    bool m_applied = false; // a palette of the program's own was set once
    QList<std::pair<Theme::Choice, QAction*>> m_items;
};
