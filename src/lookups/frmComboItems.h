#pragma once

#include "lookups/LookupListStore.h"

#include <QDialog>
#include <QStyle>

class CollectionEvents;
class Database;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QToolButton;

// The lookup list editor: adds, changes and deletes the entries of one lookup list. A change or
// deletion is carried into the cards; each one is told through CollectionEvents, with the card
// editor's drop-downs that the list feeds.
class frmComboItems : public QDialog {
    Q_OBJECT
public:
    frmComboItems(Database& db, LookupList list, CollectionEvents& events,
                  QWidget* parent = nullptr);

    // Opens the editor modally for the list with this value column, table and caption. When the
    // list cannot be read the user is told and the window is not shown. When the editor changed
    // texts the cards show, that is told once, after the window closed.
    static void LoadUpTheCombo(QWidget* parent, Database& db, const QString& column,
                               const QString& table, const QString& caption,
                               CollectionEvents& events);

    // True once a rename or deletion changed texts that the card list shows.
    bool changedCardList() const { return m_changedCardList; }

    // Fills the list from the table and selects its first entry; false when it cannot be read.
    bool LoadItemList();

    static QString dbErrorTitle();
    static QString dbErrorText();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* createViewFrame();
    QWidget* createAddFrame();
    QWidget* createEditFrame();
    QWidget* createDeleteFrame();
    QToolButton* createPictureButton(QWidget* parent, const QString& name,
                                     QStyle::StandardPixmap icon, const QString& tip);
    QPushButton* createButton(QWidget* parent, const QString& name, const QString& text);
    void showFrame(QWidget* frame);
    void reloadAndRefresh();
    // Tells the user why a card type with details keeps its name.
    void protectedType(const QString& reason);
    void noteCardsChanged();
    void updateToolTips();
    QString selectedEntry() const;

    void cmdAdd_Click();
    void cmdAddYes_Click();
    void cmdEdit_Click();
    void cmdEditYes_Click();
    void cmdDelete_Click();
    void cmdDeleteyes_Click();
    // The automatic backup before a change, or the user's yes to go on without one.
    bool backedUp(const QString& question);

    Database& m_db;

    LookupListStore m_store;
    CollectionEvents& m_events;
    bool m_changedCardList = false;
    QString m_oldEntry;
    QStackedWidget* m_frames = nullptr;
    QWidget* m_view = nullptr;
    QWidget* m_add = nullptr;
    QWidget* m_edit = nullptr;
    QWidget* m_delete = nullptr;
    QListWidget* m_items = nullptr;
    QLineEdit* m_addText = nullptr;
    QLineEdit* m_editText = nullptr;
    QLabel* m_deleteEntry = nullptr;
};
