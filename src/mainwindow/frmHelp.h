#pragma once

#include <QDialog>

class QTextBrowser;

// The user manual: HTML pages installed beside the program, shown in a window of their own.
class frmHelp : public QDialog {
    Q_OBJECT
public:
    explicit frmHelp(QWidget* parent = nullptr);

    // Opens the manual at its contents page; false when the manual is not installed.
    bool showContents(const QString& indexFile);
    QString currentPage() const;

private:
    QTextBrowser* m_browser;
};
