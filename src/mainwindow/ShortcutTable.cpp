/*
 * Collects rows of window, command and keys by walking a window's widgets. add reads the main
 * window's menu bar through addMenu, then its object tree through addChildren, then the handled
 * keys. Every path ends in addRow, which drops entries without keys and merges a command met
 * twice. m_seen holds actions already walked, so a menu item is not listed again under a tool
 * button's tip. html renders the rows, and withTable splices them between the page's markers.
 */
#include "mainwindow/ShortcutTable.h"

#include <QAction>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace {
// A caption as the user reads it: without the ampersands that mark its access key ("&&" is an
// ampersand shown).
QString readable(QString text) {
    // For example, "Save && &Close": "&&" becomes \x01, the lone '&' is removed, and \x01 turns
    // back into '&', giving "Save & Close".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text.trimmed();
}

QString keysText(const QList<QKeySequence>& keys) {
    // Empty sequences are skipped. PortableText gives the same text on every platform, such as
    // "Ctrl+S".
    QStringList texts;
    for (const QKeySequence& key : keys)
        if (!key.isEmpty())
            texts << key.toString(QKeySequence::PortableText);
    return texts.join(QStringLiteral(", "));
}

// A greyed-out item's keys do nothing; the table says so rather than leaving them out.
QString withState(const QString& command, const QAction& action) {
    return action.isEnabled()
               ? command
               : ShortcutTable::tr("%1 (greyed out, for reference only)").arg(command);
}

// Another window, shown inside this one or on its own: its keys are its own.
bool isOtherWindow(const QObject& object) {
    const auto* widget = qobject_cast<const QWidget*>(&object);
    return widget && (widget->isWindow() || qobject_cast<const QMdiSubWindow*>(widget));
}

QString escaped(const QString& text) {
    return text.toHtmlEscaped();
}
} // namespace

QString ShortcutTable::windowName(Window window) {
    switch (window) {
    case Window::Main:
        return tr("Main window");
    case Window::CardList:
        return tr("Card list");
    case Window::CardEditor:
        return tr("Card editor");
    case Window::QuickEntry:
        return tr("Quick inventory and quick price");
    case Window::ReportPreview:
        return tr("Report preview");
    case Window::Help:
        return tr("Help");
    }
    return {};
}

void ShortcutTable::add(Window window, const QWidget& root, const Handled& handled) {
    const QString name = windowName(window);
    // Done first, so menu actions are in m_seen before addChildren meets them as children.
    if (const auto* main = qobject_cast<const QMainWindow*>(&root); main && main->menuWidget())
        addMenu(name, *main->menuWidget(), {});
    addChildren(name, root);
    for (const auto& [command, key] : handled)
        addRow(name, command, {key});
}

void ShortcutTable::addMenu(const QString& window, const QWidget& menu, const QString& path) {
    for (QAction* action : menu.actions()) {
        if (action->isSeparator())
            continue;
        // Nested menus join their captions, for example "File > Export > Cards".
        const QString item = path.isEmpty()
                                 ? readable(action->text())
                                 : path + QStringLiteral(" > ") + readable(action->text());
        // A submenu gives no row of its own; its items carry its name in their path.
        if (action->menu()) {
            addMenu(window, *action->menu(), item);
            continue;
        }
        // Marked as seen even when hidden, so addChildren does not list a hidden menu item by its
        // tip either.
        m_seen << action;
        if (action->isVisible())
            addRow(window, withState(item, *action), action->shortcuts());
    }
}

void ShortcutTable::addChildren(const QString& window, const QObject& parent) {
    // Children come in creation order. A skipped window is not descended into, so none of its keys
    // appear.
    for (const QObject* child : parent.children()) {
        if (isOtherWindow(*child))
            continue;
        if (const auto* action = qobject_cast<const QAction*>(child)) {
            // A tool button's tip names its command where its text is only a symbol.
            if (action->isVisible() && !m_seen.contains(action))
                addRow(window, withState(readable(action->toolTip()), *action),
                       action->shortcuts());
            // Marked after the check, so the first place an action is met decides its row.
            m_seen << action;
        } else if (const auto* shortcut = qobject_cast<const QShortcut*>(child)) {
            // whatsThis names the command when set; otherwise the object name stands in.
            const QString command =
                shortcut->whatsThis().isEmpty() ? shortcut->objectName() : shortcut->whatsThis();
            addRow(window, readable(command), shortcut->keys());
        }
        addChildren(window, *child);
    }
}

void ShortcutTable::addRow(const QString& window, const QString& command,
                           const QList<QKeySequence>& keys) {
    const QString text = keysText(keys);
    if (text.isEmpty())
        return;
    // A second entry for the same command in the same window appends its keys, for example
    // "Ctrl+F, F3".
    for (Row& row : m_rows) {
        if (row.window == window && row.command == command) {
            row.keys += QStringLiteral(", ") + text;
            return;
        }
    }
    m_rows << Row{window, command, text};
}

QString ShortcutTable::html() const {
    // Every cell is HTML-escaped, so a '&' or '<' in a caption shows as written.
    QString html = QStringLiteral("<table border=\"1\" cellpadding=\"4\" cellspacing=\"0\">\n"
                                  "<tr><th>%1</th><th>%2</th><th>%3</th></tr>\n")
                       .arg(escaped(tr("Window")), escaped(tr("Command")), escaped(tr("Keys")));
    for (const Row& row : m_rows)
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>\n")
                    .arg(escaped(row.window), escaped(row.command), escaped(row.keys));
    return html + QStringLiteral("</table>\n");
}

QString ShortcutTable::withTable(const QString& page, const QString& table) {
    // Only the first occurrence of each marker counts; an end marker before the begin marker
    // counts as missing.
    const qsizetype begin = page.indexOf(beginMarker());
    const qsizetype end = page.indexOf(endMarker());
    if (begin < 0 || end < begin)
        return {};
    const qsizetype from = begin + beginMarker().size();
    // Keeps everything up to and including the begin marker and from the end marker on; whatever
    // lay between them is replaced by the table.
    return page.left(from) + u'\n' + table + page.mid(end);
}
