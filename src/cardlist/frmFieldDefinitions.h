#pragma once

#include <QDialog>
#include <QList>

class QLineEdit;
class modMain;

// "Grid Field Definitions": the eleven initial widths of the card list's columns.
class frmFieldDefinitions : public QDialog {
    Q_OBJECT
public:
    explicit frmFieldDefinitions(modMain& shell, QWidget* parent = nullptr);

    static QString caption() { return QStringLiteral("Grid Field Definitions"); }
    static QString emptyBoxText() {
        return QStringLiteral("Every column needs a width: type a number from 0 to 999 in each "
                              "box.");
    }

private:
    void loadWidths();
    void cmdOK_Click();

    modMain& m_shell;
    QList<QLineEdit*> m_boxes;
};
