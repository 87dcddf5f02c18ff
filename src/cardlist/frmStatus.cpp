/*
 * A fixed-size tool window with one label and one progress bar. Positions are given in twips and
 * converted to pixels. setStatus sets the title and text and starts a new range at 0; setValue
 * then advances it.
 */
#include "cardlist/frmStatus.h"

#include "shell/Twips.h"

#include <QLabel>
#include <QProgressBar>

frmStatus::frmStatus(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint) {
    setObjectName(QStringLiteral("frmStatus"));
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("lblStatus"));
    m_label->move(Twips::toPixels(45), Twips::toPixels(120));
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("pbrStatus"));
    m_bar->setMinimum(0);
    m_bar->setGeometry(Twips::toPixels(45), Twips::toPixels(360), Twips::toPixels(8715),
                       Twips::toPixels(255));
    setFixedSize(Twips::toPixels(8805), Twips::toPixels(735));
}

void frmStatus::setStatus(const QString& caption, const QString& text, int maximum) {
    setWindowTitle(caption);
    m_label->setText(text);
    m_label->adjustSize();
    // A zero or negative count becomes a range of 0 to 1, so the bar never gets an empty range,
    // which QProgressBar shows as a busy indicator.
    m_bar->setMaximum(std::max(maximum, 1));
    m_bar->setValue(0);
}

void frmStatus::setValue(int value) {
    // A value past the maximum shows a full bar.
    m_bar->setValue(std::min(value, m_bar->maximum()));
}
