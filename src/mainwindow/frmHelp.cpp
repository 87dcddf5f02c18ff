/*
 * Help window: a row of Contents, Back, Forward and Close buttons over a QTextBrowser, and a find
 * bar below that searches the shown page through a HelpSearch built on the browser. Ctrl+F, F3 and
 * Shift+F3 work anywhere in the window, while Enter and Shift+Enter search only from the find box.
 * showContents loads an index file and tells HelpSearch it is the contents page; indexFor picks a
 * translated index when one sits beside the English one.
 */
#include "mainwindow/frmHelp.h"

#include "mainwindow/HelpSearch.h"
#include "shell/AppVersion.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

frmHelp::frmHelp(QWidget* parent) : QDialog(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(tr("%1 Help").arg(AppVersion::applicationTitle()));
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    const auto button = [&](const QString& name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        bar->addWidget(b);
        return b;
    };
    QPushButton* contents = button(QStringLiteral("cmdContents"), tr("&Contents"));
    QPushButton* back = button(QStringLiteral("cmdBack"), tr("&Back"));
    // Not Alt+F, which the find box's label has.
    QPushButton* forward = button(QStringLiteral("cmdForward"), tr("For&ward"));
    bar->addStretch();
    QPushButton* close = button(QStringLiteral("cmdClose"), tr("Close"));
    layout->addLayout(bar);
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("txtHelp"));
    // Links are not handed to the desktop's handler; the browser follows them itself.
    m_browser->setOpenExternalLinks(false);
    layout->addWidget(m_browser);
    // The search must exist before the find keys and find bar are made, since their slots use it.
    // As a member it is destroyed before the QObject base deletes the browser, so its reference to
    // the browser stays valid.
    m_search = std::make_unique<HelpSearch>(*m_browser);
    createFindKeys();
    layout->addLayout(createFindBar());
    connect(contents, &QPushButton::clicked, m_browser, &QTextBrowser::home);
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    // The browser reports availability only when its history changes, so both buttons are disabled
    // explicitly below until then.
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    back->setEnabled(false);
    forward->setEnabled(false);
    resize(760, 600);
}

// Defined here, where HelpSearch is a complete type, as unique_ptr needs for its deletion.
frmHelp::~frmHelp() = default;

QLayout* frmHelp::createFindBar() {
    auto* bar = new QHBoxLayout;
    auto* label = new QLabel(tr("&Find:"), this);
    label->setObjectName(QStringLiteral("lblHelpFind"));
    m_find = new QLineEdit(this);
    m_find->setObjectName(QStringLiteral("txtHelpFind"));
    label->setBuddy(m_find);
    auto* next = new QPushButton(tr("Find &Next"), this);
    next->setObjectName(QStringLiteral("cmdFindNext"));
    auto* previous = new QPushButton(tr("Find &Previous"), this);
    previous->setObjectName(QStringLiteral("cmdFindPrevious"));
    m_findStatus = new QLabel(this);
    m_findStatus->setObjectName(QStringLiteral("lblHelpFindStatus"));
    // The casts give the braced list one element type, so it deduces as a list of QWidget
    // pointers.
    for (QWidget* widget :
         {static_cast<QWidget*>(label), static_cast<QWidget*>(m_find), static_cast<QWidget*>(next),
          static_cast<QWidget*>(previous), static_cast<QWidget*>(m_findStatus)})
        bar->addWidget(widget);
    bar->addStretch();
    connect(next, &QPushButton::clicked, this, &frmHelp::findForward);
    connect(previous, &QPushButton::clicked, this, &frmHelp::findBackward);
    // Typing clears the previous "Not found" message.
    connect(m_find, &QLineEdit::textEdited, m_findStatus, &QLabel::clear);
    // Enter in the box searches rather than pressing the window's default button.
    addKey(m_find, QStringLiteral("shortcutHelpFindEnter"), tr("Find next (in the find box)"),
           {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}, &frmHelp::findForward);
    addKey(m_find, QStringLiteral("shortcutHelpFindShiftEnter"),
           tr("Find previous (in the find box)"),
           {QKeySequence(Qt::SHIFT | Qt::Key_Return), QKeySequence(Qt::SHIFT | Qt::Key_Enter)},
           &frmHelp::findBackward);
    return bar;
}

void frmHelp::addKey(QWidget* scope, const QString& name, const QString& command,
                     const QList<QKeySequence>& keys, void (frmHelp::*run)()) {
    auto* shortcut = new QShortcut(scope);
    shortcut->setObjectName(name);
    shortcut->setWhatsThis(command); // what the manual's table of keys calls it
    shortcut->setKeys(keys);
    // Window keys keep the default window context; keys scoped to the find box use WidgetShortcut,
    // so Enter searches only while the box has focus and still presses a focused button elsewhere.
    if (scope != this)
        shortcut->setContext(Qt::WidgetShortcut);
    connect(shortcut, &QShortcut::activated, this, run);
}

void frmHelp::createFindKeys() {
    addKey(this, QStringLiteral("shortcutHelpFind"), tr("Go to the find box"),
           {QKeySequence(Qt::CTRL | Qt::Key_F)}, &frmHelp::focusFindBox);
    addKey(this, QStringLiteral("shortcutHelpFindNext"), tr("Find next"),
           {QKeySequence(Qt::Key_F3)}, &frmHelp::findForward);
    addKey(this, QStringLiteral("shortcutHelpFindPrevious"), tr("Find previous"),
           {QKeySequence(Qt::SHIFT | Qt::Key_F3)}, &frmHelp::findBackward);
}

void frmHelp::focusFindBox() {
    m_find->setFocus(Qt::ShortcutFocusReason);
    m_find->selectAll();
}

// An empty box searches nothing, clears the status and returns false; `backward` picks the
// direction.
bool frmHelp::findNext(bool backward) {
    if (m_find->text().isEmpty()) {
        m_findStatus->clear();
        return false;
    }
    const bool found = m_search->find(m_find->text(), backward);
    m_findStatus->setText(found ? QString() : tr("Not found"));
    return found;
}

// "/help/index.html" with "de" becomes "/help/de/index.html" when that file exists, otherwise the
// English path; an empty language or "en" returns the English path unchanged.
QString frmHelp::indexFor(const QString& englishIndex, const QString& language) {
    if (language.isEmpty() || language == QLatin1String("en"))
        return englishIndex;
    const QFileInfo english(englishIndex);
    const QString translated = english.dir().filePath(language + u'/' + english.fileName());
    return QFileInfo::exists(translated) ? translated : englishIndex;
}

// A missing file returns false and leaves the browser on whatever it showed.
bool frmHelp::showContents(const QString& indexFile) {
    if (!QFileInfo::exists(indexFile))
        return false;
    m_browser->setSource(QUrl::fromLocalFile(indexFile));
    m_search->setContentsPage(indexFile);
    return true;
}

// Only the file name of the shown page, with no folder; empty before any page is loaded.
QString frmHelp::currentPage() const {
    return m_browser->source().fileName();
}

// The full local path of the shown page, for callers that need its folder.
QString frmHelp::currentFile() const {
    return m_browser->source().toLocalFile();
}
