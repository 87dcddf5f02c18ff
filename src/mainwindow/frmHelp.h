#pragma once

#include <QDialog>
#include <QKeySequence>
#include <memory>

class HelpSearch;
class QLabel;
class QLineEdit;
class QTextBrowser;

// The user manual: HTML pages installed beside the program, shown in a window of their own,
// with a find box that searches every page.
class frmHelp : public QDialog {
    Q_OBJECT
public:
    explicit frmHelp(QWidget* parent = nullptr);
    ~frmHelp() override;

    // The contents page in `language` ("de"): the page of that name in the folder named after
    // the language beside the English one, when it is installed; else the English page.
    static QString indexFor(const QString& englishIndex, const QString& language);
    // Opens the manual at its contents page; false when the manual is not installed.
    bool showContents(const QString& indexFile);
    QString currentPage() const;
    QString currentFile() const;
    // The text of the find box, searched forwards or backwards; false (and "Not found" beside
    // the box) when no page holds it.
    bool findNext(bool backward = false);

private:
    // The window's own keys (made first, so the manual's table of keys lists them first).
    void createFindKeys();
    // The find box, its buttons and its keys.
    QLayout* createFindBar();
    // A key of the window, or of `scope` alone when that is one of its controls.
    void addKey(QWidget* scope, const QString& name, const QString& command,
                const QList<QKeySequence>& keys, void (frmHelp::*run)());
    void focusFindBox();
    void findForward() { findNext(false); }
    void findBackward() { findNext(true); }

    QTextBrowser* m_browser;
    QLineEdit* m_find = nullptr;
    QLabel* m_findStatus = nullptr;
    std::unique_ptr<HelpSearch> m_search;
};
