#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QWidget;

// Options > Language: the system's language, or one of the languages installed. The choice is
// stored in the settings file and takes effect at the next start.
class LanguageSwitch : public QObject {
    Q_OBJECT
public:
    explicit LanguageSwitch(QWidget* window);

    QMenu* createMenu(QWidget* parent);

private:
    void choose(const QString& code, const QString& name);
    void syncChecks();

    QWidget* m_window;
    QList<std::pair<QString, QAction*>> m_items;
};
