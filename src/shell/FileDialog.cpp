/*
 * Wraps Qt's open and save dialogs behind a test switch. One static state holds the switch, a
 * queue of file names to hand out and the captions that were asked for. A test turns the mode on,
 * queues names, runs the code and then reads the captions.
 */
#include "shell/FileDialog.h"

#include <QFileDialog>
#include <QFileInfo>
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
        // An empty queue answers as a cancelled dialog does, with an empty name.
        return seam().fileNames.isEmpty() ? QString() : seam().fileNames.dequeue();
    }
    return QFileDialog::getOpenFileName(parent, caption, directory, filter);
}

QString FileDialog::getSaveFileName(QWidget* parent, const QString& caption,
                                    const QString& directory, const QString& filter,
                                    const QString& defaultSuffix) {
    QString file;
    if (seam().testMode) {
        seam().captions.append(caption);
        file = seam().fileNames.isEmpty() ? QString() : seam().fileNames.dequeue();
    } else {
        file = QFileDialog::getSaveFileName(parent, caption, directory, filter);
    }
    // Test names get the suffix too. A name that already has any suffix keeps it: with "pdf",
    // "list.txt" stays as it is, while "list" becomes "list.pdf".
    if (!file.isEmpty() && !defaultSuffix.isEmpty() && QFileInfo(file).suffix().isEmpty())
        file += QLatin1Char('.') + defaultSuffix;
    return file;
}

void FileDialog::setTestMode(bool on) {
    seam().testMode = on;
    // Switching either way drops the queued names and the recorded captions, so nothing from one
    // test reaches the next.
    seam().fileNames.clear();
    seam().captions.clear();
}

void FileDialog::setNextFileName(const QString& fileName) {
    seam().fileNames.enqueue(fileName);
}

const QStringList& FileDialog::shownCaptions() {
    return seam().captions;
}
