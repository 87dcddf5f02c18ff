/*
 * Shows one ReportDocument in a QPrintPreviewWidget, which repaints its pages by calling
 * ReportPrinter::print on the preview's printer whenever it regenerates. createToolBar fills a bar
 * with print, PDF, CSV, page and zoom commands; arrangeToolBars moves the commands after the page
 * ones to a second bar whenever the window is narrower than one row needs. The window's geometry
 * is restored when it is built and saved in done, under one key shared by every report. The
 * document is held by reference, so it must outlive the dialog.
 */
#include "reports/frmReportPreview.h"

#include "data/AppError.h"
#include "data/CollectionFiles.h"
#include "reports/ReportDocument.h"
#include "reports/ReportPdfWriter.h"
#include "reports/ReportPrinter.h"
#include "shell/AppVersion.h"
#include "shell/ErrorBox.h"
#include "shell/FileDialog.h"
#include "shell/MessageBox.h"
#include "shell/ModalDialog.h"
#include "shell/WindowGeometry.h"

#include <QAction>
#include <QBoxLayout>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QResizeEvent>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
// Every report shares one preview place.
const QString geometryKey = QStringLiteral("frmReportPreview");
} // namespace

frmReportPreview::frmReportPreview(const ReportDocument& document, QWidget* parent)
    : QDialog(parent), m_document(document) {
    setObjectName(document.name);
    setWindowTitle(document.caption);
    // m_printer is set up for the document before the preview widget is built on it; the widget
    // paints through this printer.
    ReportPrinter::preparePrinter(m_printer, m_document);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_preview = new QPrintPreviewWidget(&m_printer, this);
    m_preview->setObjectName(QStringLiteral("ppvReport"));
    // Each regeneration of the preview draws the whole document again into the printer the widget
    // passes in.
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* printer) { ReportPrinter::print(*printer, m_document); });
    connect(m_preview, &QPrintPreviewWidget::previewChanged, this,
            &frmReportPreview::updatePageLabel);
    // createToolBar adds its bar to the layout made above, so the bar sits above the preview.
    createToolBar();
    layout->addWidget(m_preview, 1);
    m_preview->setZoomMode(QPrintPreviewWidget::FitToWidth);

    // A default size for a first opening: a 1920×1040 work area gives 1000×980, an 800×600 one
    // gives 760×540; a saved geometry then overrides it.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    resize(std::min(screen.width() - 40, 1000), screen.height() - 60);
    WindowGeometry::restore(*this, geometryKey);
}

// Accept, reject and Escape all end up here, so the geometry is saved however the window closes.
void frmReportPreview::done(int result) {
    WindowGeometry::save(*this, geometryKey);
    QDialog::done(result);
}

frmReportPreview::~frmReportPreview() = default;

// The command stays hidden while `save` is empty.
void frmReportPreview::setCsvSaver(std::function<void()> save) {
    m_saveCsv = std::move(save);
    m_cmdSaveCsv->setVisible(bool(m_saveCsv));
}

QAction* frmReportPreview::addCommand(QWidget* bar, const QString& name, const QString& text,
                                      const QKeySequence& shortcut, const QString& tip) {
    auto* command = new QAction(text, bar);
    command->setObjectName(name);
    if (!tip.isEmpty())
        command->setToolTip(tip);
    // A tool bar button shows no mnemonic, so Alt+letter is given as a shortcut of its own.
    QList<QKeySequence> keys;
    if (!shortcut.isEmpty())
        keys << shortcut;
    // For "&Print..." this adds Alt+P; a text with no '&', such as "|<", adds nothing.
    if (const QKeySequence alt = QKeySequence::mnemonic(text); !alt.isEmpty())
        keys << alt;
    command->setShortcuts(keys);
    bar->addAction(command);
    return command;
}

void frmReportPreview::createToolBar() {
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("tbrPreview"));
    // layout() is the dialog's QVBoxLayout from the constructor, which must already exist.
    layout()->addWidget(bar);
    connect(addCommand(bar, QStringLiteral("cmdPrint"), tr("&Print..."), QKeySequence::Print),
            &QAction::triggered, this, &frmReportPreview::printReport);
    connect(addCommand(bar, QStringLiteral("cmdSavePdf"), tr("Save as P&DF...")),
            &QAction::triggered, this, &frmReportPreview::saveAsPdf);
    // Kept in a member so setCsvSaver can show it; the lambda checks the function again, since the
    // action also has an Alt shortcut.
    m_cmdSaveCsv = addCommand(bar, QStringLiteral("cmdSaveCsv"), tr("Save as CS&V..."));
    m_cmdSaveCsv->setVisible(false);
    connect(m_cmdSaveCsv, &QAction::triggered, this, [this] {
        if (m_saveCsv)
            m_saveCsv();
    });
    bar->addSeparator();
    // The page buttons show symbols; their tips name them (also in the manual's table of keys).
    connect(addCommand(bar, QStringLiteral("cmdFirstPage"), QStringLiteral("|<"),
                       QKeySequence(Qt::CTRL | Qt::Key_Home), tr("First page")),
            &QAction::triggered, this, [this] { goToPage(1); });
    connect(addCommand(bar, QStringLiteral("cmdPreviousPage"), QStringLiteral("<"),
                       QKeySequence(Qt::Key_PageUp), tr("Previous page")),
            &QAction::triggered, this, [this] { goToPage(currentPage() - 1); });
    m_pageLabel = new QLabel(bar);
    m_pageLabel->setObjectName(QStringLiteral("lblPage"));
    m_pageLabel->setContentsMargins(8, 0, 8, 0);
    bar->addWidget(m_pageLabel);
    connect(addCommand(bar, QStringLiteral("cmdNextPage"), QStringLiteral(">"),
                       QKeySequence(Qt::Key_PageDown), tr("Next page")),
            &QAction::triggered, this, [this] { goToPage(currentPage() + 1); });
    connect(addCommand(bar, QStringLiteral("cmdLastPage"), QStringLiteral(">|"),
                       QKeySequence(Qt::CTRL | Qt::Key_End), tr("Last page")),
            &QAction::triggered, this, [this] { goToPage(m_document.pageCount()); });
    // Counts every action up to Last Page, the label's widget action and the hidden CSV command
    // included; the +1 below skips the separator added next, so the moved commands run from Zoom
    // In to Close, the separator before Close included.
    const qsizetype viewCommands = bar->actions().size();
    bar->addSeparator();
    connect(addCommand(bar, QStringLiteral("cmdZoomIn"), tr("Zoom &In"), QKeySequence::ZoomIn),
            &QAction::triggered, m_preview, [this] { m_preview->zoomIn(); });
    connect(addCommand(bar, QStringLiteral("cmdZoomOut"), tr("Zoom &Out"), QKeySequence::ZoomOut),
            &QAction::triggered, m_preview, [this] { m_preview->zoomOut(); });
    connect(addCommand(bar, QStringLiteral("cmdFitWidth"), tr("Fit &Width")), &QAction::triggered,
            m_preview, &QPrintPreviewWidget::fitToWidth);
    connect(addCommand(bar, QStringLiteral("cmdFitPage"), tr("Whole P&age")), &QAction::triggered,
            m_preview, &QPrintPreviewWidget::fitInView);
    bar->addSeparator();
    connect(addCommand(bar, QStringLiteral("cmdClose"), tr("&Close")), &QAction::triggered, this,
            &QDialog::accept);

    // On a narrow screen the zoom commands and Close go to a second row rather than behind the
    // bar's overflow button.
    m_bar = bar;
    m_viewActions = bar->actions().mid(viewCommands + 1);
    // The second bar starts hidden and goes directly below the first; the cast reaches
    // QBoxLayout::insertWidget, which QLayout lacks.
    m_viewBar = new QToolBar(this);
    m_viewBar->setObjectName(QStringLiteral("tbrPreviewView"));
    m_viewBar->hide();
    static_cast<QBoxLayout*>(layout())->insertWidget(layout()->indexOf(bar) + 1, m_viewBar);
}

void frmReportPreview::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    arrangeToolBars();
}

void frmReportPreview::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The first resize comes before the bar's buttons are laid out, when its width is not yet
    // known.
    arrangeToolBars();
}

// Does nothing until createToolBar has set m_bar.
void frmReportPreview::arrangeToolBars() {
    if (!m_bar)
        return;
    // Not isVisible(): before the window is shown, no child of it is visible.
    const bool split = !m_viewBar->isHidden();
    // The one-row width, measured while every command stands in the first bar.
    if (!split)
        m_oneRowWidth = m_bar->sizeHint().width();
    // With a one-row width of 900, a window 800 wide splits the bars; widened back to 950 it joins
    // them, and the next call measures again.
    const bool needed = width() < m_oneRowWidth;
    if (needed == split)
        return;
    QToolBar* from = needed ? m_bar : m_viewBar;
    QToolBar* to = needed ? m_viewBar : m_bar;
    // The commands are appended in list order, so moving them back restores their places at the
    // end of the first bar.
    for (QAction* command : m_viewActions) {
        from->removeAction(command);
        to->addAction(command);
    }
    m_viewBar->setVisible(needed);
}

int frmReportPreview::currentPage() const {
    return m_preview->currentPage();
}

void frmReportPreview::goToPage(int page) {
    // Clamps to 1..pageCount: page 0 goes to 1, a page past the end goes to the last one, and a
    // document with no pages stays at 1.
    m_preview->setCurrentPage(std::clamp(page, 1, std::max(1, m_document.pageCount())));
    updatePageLabel();
}

void frmReportPreview::updatePageLabel() {
    m_pageLabel->setText(tr("Page %1 of %2").arg(currentPage()).arg(m_document.pageCount()));
}

void frmReportPreview::printReport() {
    // A separate printer, so choices made in the print dialog do not alter the preview's printer.
    QPrinter printer(QPrinter::HighResolution);
    ReportPrinter::preparePrinter(printer, m_document);
    // The print dialog opens with every page of the report in range.
    printer.setFromTo(1, m_document.pageCount());
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("dlgPrint"));
    if (ModalDialog::exec(dialog) != QDialog::Accepted)
        return;
    // A failure is reported, and the preview stays open.
    if (!ReportPrinter::print(printer, m_document))
        MessageBox::show(this, AppVersion::applicationTitle(),
                         tr("The report could not be sent to the printer."),
                         MessageBox::Icon::Exclamation);
}

void frmReportPreview::saveAsPdf() {
    // The caption with its whitespace collapsed names the file in the home folder; "Price  Detail"
    // becomes "Price Detail.pdf".
    const QString suggested =
        QDir::home().filePath(m_document.caption.simplified() + QStringLiteral(".pdf"));
    const QString file = FileDialog::getSaveFileName(
        this, tr("Save Report as PDF"), suggested, tr("PDF files (*.pdf)"), QStringLiteral("pdf"));
    // An empty name means the file dialog was cancelled.
    if (file.isEmpty())
        return;
    try {
        ReportPdfWriter::write(m_document, file, CollectionFiles::programCollection());
    } catch (const AppError& error) {
        // A write error is shown, and the preview stays open.
        ErrorBox::showInModule(this, error, QStringLiteral("cmdSavePdf_Click"));
    }
}
