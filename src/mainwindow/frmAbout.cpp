#include "mainwindow/frmAbout.h"

#include "mainwindow/Artwork.h"
#include "mainwindow/SystemInfoViewer.h"
#include "shell/AppVersion.h"
#include "shell/MessageBox.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// QT_TRANSLATE_NOOP only marks the text for translation under the frmAbout context; the lookup
// happens at tr(noticeText) in the constructor, so the language in force when the dialog is built
// is used.
const char* noticeText = QT_TRANSLATE_NOOP(
    "frmAbout",
    "This program is not intended to have any affiliation with any nationally licensed "
    "product.  No references or assumptions have been made.  Any questions regarding this may "
    "be directed to the following email:");
}

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About %1").arg(AppVersion::applicationTitle()));
    setWindowIcon(Artwork::programIcon());
    auto* top = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("picIcon"));
    // A 48-pixel icon in a fixed 64-pixel column leaves a gap before the text; top alignment keeps
    // the icon level with the title however far the text wraps.
    icon->setPixmap(Artwork::programIcon().pixmap(48, 48));
    icon->setAlignment(Qt::AlignTop);
    icon->setFixedWidth(64);
    top->addWidget(icon);
    auto* texts = new QVBoxLayout;
    // Stretch factor 1 gives the text column all the width the icon does not take.
    top->addLayout(texts, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);

    // Each label gets its object name, wraps, and is appended to the text column in call order.
    auto add = [&](const QString& name, const QString& text) {
        auto* label = new QLabel(text, this);
        label->setObjectName(name);
        label->setWordWrap(true);
        texts->addWidget(label);
        return label;
    };
    QLabel* title =
        add(QStringLiteral("lblTitle"),
            tr("%1 - Inventory and Reporting System").arg(AppVersion::applicationTitle()));
    title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 12pt;"));
    add(QStringLiteral("lblVersion"), AppVersion::text());
    add(QStringLiteral("lblNotice"), tr(noticeText));
    QLabel* contact = add(QStringLiteral("lblContact"), QStringLiteral("ruviziz@example.org"));
    // The contact line is selectable so it can be copied; it is plain text, not a link.
    contact->setTextInteractionFlags(Qt::TextSelectableByMouse);
    add(QStringLiteral("lblOwner"), tr("Copyright \u00A9 2026 the RUVIZIZ developers."));
    add(QStringLiteral("lblDisclaimer"),
        tr("You may copy and share this program freely. It comes with no warranty "
           "of any kind."));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    // As the default button, OK is pressed by Enter.
    ok->setDefault(true);
    auto* sysInfo = new QPushButton(tr("&System Info..."), this);
    sysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    buttons->addWidget(ok);
    buttons->addWidget(sysInfo);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(sysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);
    setFixedWidth(480);
}

// One message covers both no viewer installed and a failed start, since launch returns false for
// either.
void frmAbout::StartSysInfo() {
    if (SystemInfoViewer::launch())
        return;
    MessageBox::show(this, AppVersion::applicationTitle(),
                     tr("System Information Is Unavailable At This Time"));
}
