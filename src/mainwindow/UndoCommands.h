#pragma once

#include <QObject>
#include <QString>

class CollectionEvents;
class ProgramState;
class QAction;
class QMenu;
class QWidget;

// Edit > Undo and Redo over the collection's change journal. The items name the change they
// would undo or redo as the menu opens; their keys work whenever the main window has the
// focus (a text box keeps Ctrl+Z for its own text).
class UndoCommands : public QObject {
    Q_OBJECT
public:
    UndoCommands(QWidget* window, ProgramState& state, CollectionEvents& events);

    // Adds both items at the top of `edit`.
    void addTo(QMenu* edit);
    void undo();
    void redo();

    // "Undo delete of 3 cards" from the pattern "&Undo %1"; a long name is cut short.
    static QString itemText(const QString& pattern, const QString& label);

Q_SIGNALS:
    // What was undone or redone (or that there was nothing), for the status bar.
    void told(const QString& message);

private:
    void nameItems();
    void replay(bool undo);

    QWidget* m_window;
    ProgramState& m_state;
    CollectionEvents& m_events;
    QAction* m_undo = nullptr;
    QAction* m_redo = nullptr;
};
