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

    static QString caption() { return QStringLiteral("Grid Field Definitions"); }
    static QString emptyBoxText() {
        return QStringLiteral("Every column needs a width: type a number from 0 to 999 in each "
                              "box.");
    }
    static QString appliesText() {
        return QStringLiteral("New widths apply when the list's columns are next rebuilt (Grid "
                              "Setup, or reopening the list).");
    }

private:
    void loadWidths();
    void cmdOK_Click();

    ProgramState& m_state;
    CollectionEvents& m_events;
    QList<QLineEdit*> m_boxes;
};
