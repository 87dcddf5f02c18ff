/*
 * Builds the Language menu: one checkable item per choice in an exclusive QActionGroup, each
 * recorded with its code in m_items. A triggered item stores its code through Translations.
 * syncChecks then marks the items again from Translations::chosen after every attempt, so the
 * checks follow what is stored rather than what was clicked.
 */
#include "mainwindow/LanguageSwitch.h"

#include "data/ProgramDirectory.h"
#include "shell/MessageBox.h"
#include "shell/Translations.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

// The window is the QObject parent, so the switch lives as long as the window.
LanguageSwitch::LanguageSwitch(QWidget* window) : QObject(window), m_window(window) {}

QMenu* LanguageSwitch::createMenu(QWidget* parent) {
    auto* menu = new QMenu(tr("&Language"), parent);
    menu->setObjectName(QStringLiteral("mnuOptionsLanguage"));
    menu->menuAction()->setObjectName(QStringLiteral("mnuOptionsLanguageItem"));
    auto* group = new QActionGroup(menu);
    // An empty code stands for the system language; its object name then ends in "System".
    const auto add = [&](const QString& code, const QString& caption, const QString& name) {
        QAction* item = menu->addAction(caption);
        item->setObjectName(QStringLiteral("mnuLanguage_") +
                            (code.isEmpty() ? QStringLiteral("System") : code));
        item->setCheckable(true);
        group->addAction(item);
        // code and name are captured by value, as the connection outlives this call.
        connect(item, &QAction::triggered, this, [this, code, name] { choose(code, name); });
        m_items.append({code, item});
    };
    // The empty name leads choose to the message about following the system.
    add({}, tr("&System Language"), {});
    menu->addSeparator();
    for (const Translations::Language& language : Translations::available())
        add(language.code, language.name, language.name);
    syncChecks();
    return menu;
}

void LanguageSwitch::choose(const QString& code, const QString& name) {
    // Picking the language already stored does nothing and shows no message.
    if (code == Translations::chosen())
        return;
    if (!Translations::choose(code)) {
        MessageBox::show(m_window, tr("Language"),
                         tr("The language could not be stored in the settings file %1.")
                             .arg(ProgramDirectory::settingsPath()),
                         MessageBox::Icon::Exclamation);
        // After a failed store, this puts the check back on the stored choice, undoing the group's
        // move to the clicked item.
        syncChecks();
        return;
    }
    syncChecks();
    MessageBox::show(m_window, tr("Language"),
                     name.isEmpty()
                         ? tr("RUVIZIZ will follow the system's language the next time it starts.")
                         : tr("RUVIZIZ will speak %1 the next time it starts.").arg(name),
                     MessageBox::Icon::Information);
}

void LanguageSwitch::syncChecks() {
    const QString chosen = Translations::chosen();
    // One item is checked when the stored code matches a listed one; none is checked when it
    // matches no item.
    for (const auto& [code, item] : m_items)
        item->setChecked(code == chosen);
}
