#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

// The small progress window shown while a long card list load runs.
class frmStatus : public QWidget {
    Q_OBJECT
public:
    explicit frmStatus(QWidget* parent = nullptr);

    void setStatus(const QString& caption, const QString& text, int maximum);
    void setValue(int value);

private:
    QLabel* m_label;
    QProgressBar* m_bar;
};
