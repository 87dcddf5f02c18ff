#pragma once

#include <QWidget>

class QLabel;

// Shown while the program starts; the status line tells the start-up phase.
class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

    void setActivity(const QString& text);
    QString activity() const;

private:
    QLabel* m_activity;
};
