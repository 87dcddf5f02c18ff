/*
 * Builds the frameless splash window, which stays on top. It stacks a picture, the version, a
 * status line and an ownership line, fixes the window at the size the layout asks for, and centres
 * it on the primary screen's free area. Start-up code reports each phase through setActivity, and
 * activity reads it back.
 */
#include "mainwindow/frmSplash.h"

#include "mainwindow/Artwork.h"
#include "shell/AppVersion.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

frmSplash::frmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(AppVersion::applicationTitle());
    auto* layout = new QVBoxLayout(this);
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("imgSplash"));
    picture->setPixmap(Artwork::splash(QSize(500, 150)));
    layout->addWidget(picture);

    auto* version = new QLabel(AppVersion::text(), this);
    version->setObjectName(QStringLiteral("lblVersion"));
    version->setAlignment(Qt::AlignRight);
    layout->addWidget(version);

    m_activity = new QLabel(this);
    m_activity->setObjectName(QStringLiteral("lblActivity"));
    layout->addWidget(m_activity);

    auto* owner = new QLabel(tr("Copyright \u00A9 2026 the RUVIZIZ developers."), this);
    owner->setObjectName(QStringLiteral("lblOwner"));
    layout->addWidget(owner);
    // The size is fixed only after all four labels are in, so the hint covers them. The centring
    // below depends on this final size.
    setFixedSize(sizeHint());
    // Without a primary screen, the window keeps the position it was given.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmSplash::setActivity(const QString& text) {
    m_activity->setText(text);
}

QString frmSplash::activity() const {
    return m_activity->text();
}
