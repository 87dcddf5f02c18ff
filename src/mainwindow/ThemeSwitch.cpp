/*
 * Builds the View > Theme menu with three checkable items in one exclusive group and applies the
 * chosen theme to the whole application. The desktop's palette and style name are captured at
 * construction, so System can bring them back after Light or Dark was shown. A choice from the
 * menu is stored through the database source before it is applied, and syncChecks puts the check
 * mark on m_current after every change or failure.
 */
#include "mainwindow/ThemeSwitch.h"

#include "data/AppError.h"
#include "shell/ErrorBox.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QStyle>

// The palette and style are captured here, before any apply, so they are the desktop's own;
// creating a second switch after a theme was set would capture the program's palette instead.
ThemeSwitch::ThemeSwitch(QWidget* window, DatabaseSource database)
    : QObject(window), m_window(window), m_database(std::move(database)),
      m_systemPalette(QApplication::palette()), m_systemStyle(QApplication::style()->name()) {}

QMenu* ThemeSwitch::createMenu(QWidget* parent) {
    auto* menu = new QMenu(tr("&Theme"), parent);
    menu->setObjectName(QStringLiteral("mnuViewTheme"));
    menu->menuAction()->setObjectName(QStringLiteral("mnuViewThemeItem"));
    auto* group = new QActionGroup(menu);
    const QList<std::tuple<Theme::Choice, QString, QString>> items{
        {Theme::Choice::System, QStringLiteral("mnuThemeSystem"), tr("&System")},
        {Theme::Choice::Light, QStringLiteral("mnuThemeLight"), tr("&Light")},
        {Theme::Choice::Dark, QStringLiteral("mnuThemeDark"), tr("&Dark")},
    };
    for (const auto& [choice, name, caption] : items) {
        QAction* item = menu->addAction(caption);
        item->setObjectName(name);
        item->setCheckable(true);
        group->addAction(item);
        // The choice is captured by value, so each item selects its own theme.
        connect(item, &QAction::triggered, this, [this, choice] { choose(choice); });
        m_items.append({choice, item});
    }
    syncChecks();
    return menu;
}

void ThemeSwitch::applyStored() {
    if (Database* db = m_database())
        apply(Theme::stored(*db));
}

void ThemeSwitch::apply(Theme::Choice choice) {
    // The desktop's colours are already shown at start: no style change (and no re-polish of
    // every widget) for the usual case.
    const bool unchanged = choice == m_current && !m_applied;
    m_current = choice;
    if (unchanged) {
        syncChecks();
        return;
    }
    m_applied = true;
    if (choice == Theme::Choice::System) {
        QApplication::setStyle(m_systemStyle);
        QApplication::setPalette(m_systemPalette);
    } else {
        QApplication::setStyle(QStringLiteral("Fusion"));
        QApplication::setPalette(Theme::palette(choice, m_systemPalette));
    }
    syncChecks();
}

void ThemeSwitch::choose(Theme::Choice choice) {
    Database* db = m_database();
    try {
        // Without a database the choice is applied but not stored. A throwing store skips apply,
        // so the theme shown stays as it was.
        if (db)
            Theme::store(*db, choice);
        apply(choice);
    } catch (const AppError& error) {
        ErrorBox::showInModule(m_window, error, QStringLiteral("mnuViewTheme_Click"));
        syncChecks(); // the check stays on the theme still shown
    }
}

void ThemeSwitch::syncChecks() {
    for (const auto& [choice, item] : m_items)
        item->setChecked(choice == m_current);
}
