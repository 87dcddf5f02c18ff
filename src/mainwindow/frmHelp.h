#pragma once

#include <QDialog>

class QTextBrowser;

// The user manual: HTML pages installed beside the program, shown in a window of their own.
class frmHelp : public QDialog {
    Q_OBJECT
public:
    explicit frmHelp(QWidget* parent = nullptr);

    // The contents page in `language` ("de"): the page of that name in the folder named after
    // the language beside the English one, when it is installed; else the English page.
    static QString indexFor(const QString& englishIndex, const QString& language);
    // Opens the manual at its contents page; false when the manual is not installed.
    bool showContents(const QString& indexFile);
    QString currentPage() const;
    QString currentFile() const;

private:
    QTextBrowser* m_browser;
};
