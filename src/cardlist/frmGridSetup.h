/*
 * Declares the dialog that edits which card-list columns appear and their order. A GridLayoutList
 * holds the state, and the two list widgets only display it.
 */
#pragma once

#include "cardlist/GridLayoutList.h"

#include <QDialog>
#include <QStyle>

class AvailableFieldList;
class LayoutFieldList;
class QListWidget;
class QToolButton;
class CollectionEvents;
class ProgramState;

// "Card Grid Setup": which columns the card list shows, and in which order.
class frmGridSetup : public QDialog {
    Q_OBJECT
public:
    frmGridSetup(ProgramState& state, CollectionEvents& events, QWidget* parent = nullptr);

    static QString caption();
    // The layout as edited so far, readable by the caller after the dialog closes.
    const GridLayoutList& layoutList() const { return m_layout; }

private:
    QToolButton* createButton(const QString& name, QStyle::StandardPixmap icon, const QString& tip,
                              void (frmGridSetup::*handler)());
    void LoadAvailableFields();
    // Static: it only adds items to the given list and does not depend on the dialog's state.
    static void fill(QListWidget* list, const QStringList& names);
    void LoadSelectedFields();
    void showLayout();
    void cmdAddOne_Click();
    void cmdAddAll_Click();
    void cmdRemoveOne_Click();
    void cmdRemoveAll_Click();
    void cmdMoveUp_Click();
    void cmdMoveDown_Click();
    void cmdOK_Click();

    ProgramState& m_state;
    CollectionEvents& m_events;
    // The selected fields, their order and the selected row; the right list is redrawn from it.
    GridLayoutList m_layout;
    AvailableFieldList* m_available = nullptr;
    LayoutFieldList* m_selected = nullptr;
};
