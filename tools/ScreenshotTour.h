#pragma once

#include "DialogScript.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

class Database;
class QDialog;
class QWidget;
class ScreenshotCollection;
class ShotWriter;
class frmCardList;
class mdiMain;

// Goes through the running program as a user would, opening each window through its menu item
// or button, setting it to what the manual describes and grabbing it. Every modal window but the
// last Grid Setup (which adds the picture column) is cancelled, so no card changes.
class ScreenshotTour {
public:
    ScreenshotTour(mdiMain& main, Database& db, const ScreenshotCollection& collection,
                   ShotWriter& shots);

    void run();
    // The windows that could not be opened or set up as expected.
    const QStringList& problems() const { return m_problems; }

private:
    using Prepare = std::function<void(QDialog&)>;

    void mainWindowAndList();
    void findBox();
    void cardEditor();
    void listWindows();
    void selectedCards();
    void lookupsAndSets();
    void collecting();
    void quickEntry();
    void reports();
    void exchange();
    void options();
    // Last but the help: it changes the card list's columns.
    void pictureColumn();
    void help();

    // Expects the modal window `window` to open from `open`, prepares it and grabs it as
    // `picture`, then cancels it.
    void shootModal(const QString& window, const QString& picture, const QSize& size,
                    const std::function<void()>& open, const Prepare& prepare = {});
    void trigger(const QString& menuItem);
    void click(QWidget& window, const QString& button);
    frmCardList* cardList();
    // Selects these rows of the card list (counted from 1), the first one current.
    void selectRows(const QList<int>& rows);
    int rowOf(const QString& cardName);
    QString pictureCard(const QString& type);
    // Waits until the card list has read the thumbnails of the rows it shows.
    void waitForThumbnails();

    mdiMain& m_main;
    Database& m_db;
    const ScreenshotCollection& m_collection;
    ShotWriter& m_shots;
    DialogScript m_script;
    QStringList m_problems;
};
