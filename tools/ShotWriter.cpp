#include "ShotWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPixmap>
#include <QSet>
#include <QTimer>
#include <QWidget>

namespace {
// Long enough for a timer of 0 ms, a small picture decoded on a thread of its own and Qt's
// fades (a line edit's clear button takes 160 ms to appear).
constexpr int settleMs = 200;
} // namespace

ShotWriter::ShotWriter(const QString& folder) : m_folder(folder) {}

void ShotWriter::settle(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    QCoreApplication::sendPostedEvents();
}

bool ShotWriter::shoot(QWidget& window, const QString& name, const QSize& size) {
    if (size.isValid())
        window.resize(size);
    settle(settleMs);
    const QImage grabbed = window.grab().toImage();
    if (grabbed.isNull() || grabbed.width() < 2 || grabbed.height() < 2) {
        m_problems
            << QStringLiteral("%1: the window %2 showed nothing").arg(name, window.objectName());
        return false;
    }
    const QString file = QDir(m_folder).filePath(name + QStringLiteral(".png"));
    QImageWriter writer(file, "png");
    // PNG's quality is its compression: 0 is the strongest, still without loss.
    writer.setQuality(0);
    if (!writer.write(smallest(grabbed))) {
        m_problems << QStringLiteral("%1: %2").arg(file, writer.errorString());
        return false;
    }
    m_written.append({QFileInfo(file).fileName(), grabbed.size(), QFileInfo(file).size()});
    return true;
}

QImage ShotWriter::smallest(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            colours.insert(line[x]);
            if (colours.size() > 256)
                return rgb;
        }
    }
    // Every pixel's colour is in the table, so the nearest colour is the colour itself.
    return rgb.convertToFormat(QImage::Format_Indexed8, QList<QRgb>(colours.begin(), colours.end()),
                               Qt::ThresholdDither | Qt::AvoidDither);
}
