#pragma once

#include <QDialog>
#include <QList>

class QLineEdit;
class CollectionEvents;
class ProgramState;

// "Grid Field Definitions": the eleven initial widths of the card list's columns.
class frmFieldDefinitions : public QDialog {
    Q_OBJECT
public:
    frmFieldDefinitions(ProgramState& state, CollectionEvents& events, QWidget* parent = nullptr);

    static QString caption();
    static QString emptyBoxText();
    static QString appliesText();

private:
    void loadWidths();
    void cmdOK_Click();

    ProgramState& m_state;
    CollectionEvents& m_events;
    QList<QLineEdit*> m_boxes;
};
