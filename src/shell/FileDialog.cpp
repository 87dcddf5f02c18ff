#include "shell/FileDialog.h"

#include <QFileDialog>
#include <QQueue>

namespace {
struct SeamState {
    bool testMode = false;
    QQueue<QString> fileNames;
    QStringList captions;
};

SeamState& seam() {
    static SeamState state;
    return state;
}
} // namespace

QString FileDialog::getOpenFileName(QWidget* parent, const QString& caption,
                                    const QString& directory, const QString& filter) {
    if (seam().testMode) {
        seam().captions.append(caption);
        return seam().fileNames.isEmpty() ? QString() : seam().fileNames.dequeue();
    }
    return QFileDialog::getOpenFileName(parent, caption, directory, filter);
}

QString FileDialog::getSaveFileName(QWidget* parent, const QString& caption,
                                    const QString& directory, const QString& filter) {
    if (seam().testMode) {
        seam().captions.append(caption);
        return seam().fileNames.isEmpty() ? QString() : seam().fileNames.dequeue();
    }
    return QFileDialog::getSaveFileName(parent, caption, directory, filter);
}

void FileDialog::setTestMode(bool on) {
    seam().testMode = on;
    seam().fileNames.clear();
    seam().captions.clear();
}

void FileDialog::setNextFileName(const QString& fileName) {
    seam().fileNames.enqueue(fileName);
}

const QStringList& FileDialog::shownCaptions() {
    return seam().captions;
}
