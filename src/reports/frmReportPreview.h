#pragma once

#include <QDialog>
#include <QPrinter>
#include <functional>

class QLabel;
class QPrintPreviewWidget;
class QToolBar;
struct ReportDocument;

// The modal preview of one report, titled with the report's caption: the user pages through
// it, zooms, prints it or saves it as a PDF, and closes it. It paints the laid-out pages as
// they are; nothing is laid out again here.
class frmReportPreview : public QDialog {
    Q_OBJECT
public:
    explicit frmReportPreview(const ReportDocument& document, QWidget* parent = nullptr);
    ~frmReportPreview() override;

    QPrintPreviewWidget* preview() const { return m_preview; }
    const ReportDocument& document() const { return m_document; }
    int currentPage() const;

    void printReport();
    void saveAsPdf();
    // Shows "Save as CSV..." (cmdSaveCsv), which runs `save`: the report's rows to a file.
    void setCsvSaver(std::function<void()> save);
    // Closing keeps the window's place for the next preview.
    void done(int result) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QAction* addCommand(QWidget* bar, const QString& name, const QString& text,
                        const QKeySequence& shortcut = {}, const QString& tip = {});
    void createToolBar();
    // One row of commands where the window is wide enough for it, else two.
    void arrangeToolBars();
    void goToPage(int page);
    void updatePageLabel();

    const ReportDocument& m_document;
    QPrinter m_printer{QPrinter::HighResolution};
    QPrintPreviewWidget* m_preview = nullptr;
    QLabel* m_pageLabel = nullptr;
    QAction* m_cmdSaveCsv = nullptr;
    QToolBar* m_bar = nullptr;
    QToolBar* m_viewBar = nullptr;
    QList<QAction*> m_viewActions;
    int m_oneRowWidth = 0;
    std::function<void()> m_saveCsv;
};
