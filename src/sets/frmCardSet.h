#pragma once

#include "data/Currency.h"
#include "sets/CardSetStore.h"

#include <QDialog>

class CollectionEvents;
class Database;
class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

// "VELOR Card Set Information": choose, add, change and delete card sets. A stored or deleted
// set is told through CollectionEvents (setsChanged), so the card editor's set drop-downs follow.
class frmCardSet : public QDialog {
    Q_OBJECT
public:
    frmCardSet(Database& db, CollectionEvents& events, QWidget* parent = nullptr);

    // Prepares the window on the alphabetically first set and shows it modally. When a set was
    // renamed (and the cards' slots with it) that is told once, after the window closed.
    static void LoadTheForm(QWidget* parent, Database& db, CollectionEvents& events);

    // True once a rename was carried into the cards.
    bool renamedInCards() const { return m_renamedInCards; }

    static QString caption();
    static QString discardQuestion();
    static QStringList releaseCaptions();

    void LoadCardSetNameCombo();
    void LoadCardSetInfo();
    // "NEW" or "EDIT" while a set is being entered.
    const QString& entryMode() const { return m_mode; }
    int releaseOption() const { return m_release; }

protected:
    // Escape while a set is entered goes back to viewing it, as Cancel does.
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    bool entering() const;
    // True when nothing was typed since the entry began, or the user agrees to drop it.
    bool mayDiscard();
    QLayout* createChooserRow();
    QLayout* createEntryGrid();
    QWidget* createReleaseFrame();
    QToolButton* createPictureButton(const QString& name, int icon, const QString& tip);
    void fillBorderTypes();
    void setViewing(bool viewing);
    void showRecord(const CardSetRecord& record);
    void clearRecord();
    CardSetRecord record() const;
    void refreshEditorLists();
    // The entry checks' refusal, told to the user; false when the set may be stored.
    bool refused(CardSetStore::Check answer);

    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdDelete_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

    Database& m_db;
    Currency m_currency; // the value boxes show it
    CardSetStore m_store;
    CollectionEvents& m_events;
    QString m_mode;
    CardSetRecord m_entryStart;
    int m_release = 0;
    bool m_renamedInCards = false;
    QComboBox* m_chooser = nullptr;
    QToolButton* m_add = nullptr;
    QToolButton* m_edit = nullptr;
    QToolButton* m_delete = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_releaseDate = nullptr;
    QLineEdit* m_cards = nullptr;
    QLineEdit* m_needed = nullptr;
    QComboBox* m_border1 = nullptr;
    QComboBox* m_border2 = nullptr;
    QLineEdit* m_value1 = nullptr;
    QLineEdit* m_value2 = nullptr;
    QButtonGroup* m_releaseGroup = nullptr;
    QWidget* m_releaseFrame = nullptr;
    QPlainTextEdit* m_notes = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};
