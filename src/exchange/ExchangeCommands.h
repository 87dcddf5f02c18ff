#pragma once

#include "collection/CollectionRestore.h"
#include "exchange/frmExport.h"

#include <QObject>
#include <functional>

class AppError;
class CardListModel;
class CollectionEvents;
class ProgramState;
class QWidget;
struct ExportTable;

// The File menu's commands that move cards and whole collections in and out: export of the card
// list, import from CSV, back up and restore. The main window owns it and lends it what it
// needs through the hooks; what changed goes out through CollectionEvents.
class ExchangeCommands : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        // The card list's model, the list loaded first when it is not.
        std::function<CardListModel*()> loadedCardList;
        // Closes the collection, runs the function and opens it again (see modMain).
        std::function<void(const std::function<void()>&)> reopenCollection;
        std::function<void(const QString&)> showStatus;
    };

    ExchangeCommands(QWidget* window, ProgramState& state, CollectionEvents& events, Hooks hooks);

    void exportCardList(frmExport::Format format);
    void importCards();
    void backUpCollection();
    void backUpCollectionWithPictures();
    void restoreCollection();
    void gatherPictures();

    // The rows and visible columns the card list shows, as shown.
    static ExportTable shownTable(const CardListModel& model);

private:
    QString exportTarget(frmExport::Format format);
    bool runImport(const QString& file);
    bool confirmRestore(const QString& file, qint64 cards);
    // False when the restore was given up: the user would not go on without keeping the
    // current collection when the disk had no room for it. Throws AppError.
    bool prepareRestore(const CollectionRestore::Source& source,
                        CollectionRestore::Prepared& prepared);
    // Asks, after a disk too full for the automatic backup, whether to go on without it.
    bool goOnWithoutBackup(const QString& caption, const AppError& error, const QString& question);

    QWidget* m_window;
    ProgramState& m_state;
    CollectionEvents& m_events;
    Hooks m_hooks;
};
