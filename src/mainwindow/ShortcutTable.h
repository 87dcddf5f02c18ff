#pragma once

#include <QCoreApplication>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <utility>

class QWidget;

// The manual's table of keys, read from the windows themselves: every action with a shortcut
// (a menu item by its menu path), every QShortcut, and the keys a window's own code handles.
class ShortcutTable {
    Q_DECLARE_TR_FUNCTIONS(ShortcutTable)
public:
    enum class Window { Main, CardList, CardEditor, QuickEntry, ReportPreview, Help };
    struct Row {
        QString window;
        QString command;
        QString keys; // QKeySequence::PortableText, several joined by ", "
        bool operator==(const Row&) const = default;
    };
    // A key a window's code handles itself (not an action or a QShortcut): what it does, the key.
    using Handled = QList<std::pair<QString, QKeySequence>>;

    static QString windowName(Window window);
    // The keys of `root`: its menu bar's, then those of its own widgets in the order they were
    // made (not those of another window inside it, such as a dialog or an MDI child), then
    // `handled`. Hidden actions are left out; a command named twice keeps one row with all its
    // keys.
    void add(Window window, const QWidget& root, const Handled& handled = {});
    const QList<Row>& rows() const { return m_rows; }

    // The rows as an HTML table, one line per row.
    QString html() const;
    // `page` with what lies between its markers replaced by `table`; a null string when the
    // page lacks them.
    static QString withTable(const QString& page, const QString& table);
    static QString beginMarker() { return QStringLiteral("<!-- keys:begin -->"); }
    static QString endMarker() { return QStringLiteral("<!-- keys:end -->"); }

private:
    void addRow(const QString& window, const QString& command, const QList<QKeySequence>& keys);
    void addMenu(const QString& window, const QWidget& menu, const QString& path);
    void addChildren(const QString& window, const QObject& parent);

    QList<Row> m_rows;
    QList<const QObject*> m_seen; // actions already in a row
};
