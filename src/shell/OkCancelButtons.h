#pragma once

#include <QDialogButtonBox>

class QDialog;
class QPushButton;

// The "OK" (cmdOK) and "Cancel" (cmdCancel) buttons of a set-up window. Cancel closes the window
// unchanged; what OK does is the window's own.
class OkCancelButtons : public QDialogButtonBox {
    Q_OBJECT
public:
    explicit OkCancelButtons(QDialog* dialog);

    QPushButton* okButton() const { return m_ok; }

private:
    QPushButton* m_ok;
};
