#pragma once

#include <QDialog>

// The about window: title, version, notices, and a way to the system information viewer.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    // Starts the system information viewer, or says that none is available.
    void StartSysInfo();
};
