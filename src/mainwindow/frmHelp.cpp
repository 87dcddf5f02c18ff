#include "mainwindow/frmHelp.h"

#include "shell/AppVersion.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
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
    QPushButton* forward = button(QStringLiteral("cmdForward"), tr("&Forward"));
    bar->addStretch();
    QPushButton* close = button(QStringLiteral("cmdClose"), tr("Close"));
    layout->addLayout(bar);
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("txtHelp"));
    m_browser->setOpenExternalLinks(false);
    layout->addWidget(m_browser);
    connect(contents, &QPushButton::clicked, m_browser, &QTextBrowser::home);
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    back->setEnabled(false);
    forward->setEnabled(false);
    resize(760, 600);
}

QString frmHelp::indexFor(const QString& englishIndex, const QString& language) {
    if (language.isEmpty() || language == QLatin1String("en"))
        return englishIndex;
    const QFileInfo english(englishIndex);
    const QString translated = english.dir().filePath(language + u'/' + english.fileName());
    return QFileInfo::exists(translated) ? translated : englishIndex;
}

bool frmHelp::showContents(const QString& indexFile) {
    if (!QFileInfo::exists(indexFile))
        return false;
    m_browser->setSource(QUrl::fromLocalFile(indexFile));
    return true;
}

QString frmHelp::currentPage() const {
    return m_browser->source().fileName();
}

QString frmHelp::currentFile() const {
    return m_browser->source().toLocalFile();
}
