#pragma once

#include "bulkchange/BulkEdit.h"

#include <QDialog>
#include <QList>

class BulkChange;
class Database;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// Edit > Change Selected Cards: the fields to set for the card list's selected cards, each
// "(unchanged)" until chosen, and how many cards the choice would change. Lookup values come
// from the editor's own lists.
class frmChangeCards : public QDialog {
    Q_OBJECT
public:
    frmChangeCards(Database& db, BulkChange& change, int selected, QWidget* parent = nullptr);

    static QString caption();
    static QString unchangedText();
    QList<BulkEdit> edits() const;

    // Shows the window for `cards`; returns how many cards changed (0 when cancelled).
    static int LoadTheForm(QWidget* parent, Database& db, const QStringList& cards);

private:
    QComboBox* lookupBox(Database& db, const QString& name, int comboCode);
    void addSlotRows(class QFormLayout* form, Database& db);
    void updateCount();

    BulkChange& m_change;
    int m_selected;
    QComboBox* m_type = nullptr;
    QComboBox* m_rarity = nullptr;
    QComboBox* m_affiliation = nullptr;
    QComboBox* m_notes = nullptr;
    QComboBox* m_slot = nullptr;
    QComboBox* m_set = nullptr;
    QComboBox* m_border = nullptr;
    QComboBox* m_copiesHow = nullptr;
    QSpinBox* m_copies = nullptr;
    QLineEdit* m_value = nullptr;
    QLabel* m_count = nullptr;
    QPushButton* m_ok = nullptr;
};
