// Takes the manual's pictures of every window from the running program:
//   manual_screenshots [FOLDER]
// writes FOLDER/NAME.png (by default docs/manual/images of the source tree) and lists them.
// scripts/manual-screenshots.sh runs it under a virtual X server at scale 1.
#include "ScreenshotCollection.h"
#include "ScreenshotShell.h"
#include "ScreenshotTour.h"
#include "ShotWriter.h"
#include "data/AppError.h"
#include "mainwindow/mdiMain.h"
#include "shell/FileDialog.h"
#include "shell/MessageBox.h"
#include "shell/ModalDialog.h"
#include "shell/Translations.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <cstdio>

namespace {
// No box or dialog waits for a user: message boxes are answered with their default, file
// dialogs with the name queued, and modal windows are handed to the tour.
void answerWithoutShowing() {
    MessageBox::setTestMode(true);
    FileDialog::setTestMode(true);
    ModalDialog::setTestMode(true);
}

int report(const ShotWriter& shots, const QStringList& problems) {
    qint64 total = 0;
    for (const ShotWriter::Written& written : shots.written()) {
        std::printf("%-26s %4d x %-4d %8lld bytes\n", qPrintable(written.file),
                    written.size.width(), written.size.height(), written.bytes);
        total += written.bytes;
    }
    std::printf("%lld pictures, %lld bytes in %s\n", qint64(shots.written().size()), total,
                qPrintable(QDir::toNativeSeparators(shots.folder())));
    for (const QString& problem : problems)
        std::fprintf(stderr, "manual_screenshots: %s\n", qPrintable(problem));
    return problems.isEmpty() ? 0 : 1;
}
} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("RUVIZIZ"));
    QApplication::setOrganizationName(QStringLiteral("RUVIZIZ"));
    // Amounts and dates as an English-speaking collector sees them, whatever this machine's.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // A text cursor that blinks would be in one picture and not in the next.
    QApplication::setCursorFlashTime(0);
    const QString folder = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1])
                                         : QStringLiteral(RUVIZIZ_SOURCE_DIR "/docs/manual/images"))
                               .absolutePath();
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "manual_screenshots: cannot create %s\n", qPrintable(folder));
        return 2;
    }
    try {
        const ScreenshotCollection collection;
        Translations::install(app);
        answerWithoutShowing();
        ShotWriter shots(folder);
        QStringList problems;
        {
            ScreenshotShell shell(shots);
            if (!shell.Main()) {
                std::fprintf(stderr, "manual_screenshots: the program did not start\n");
                return 2;
            }
            ScreenshotTour tour(*shell.mainWindow(), *shell.state().database(), collection, shots);
            tour.run();
            problems = shots.problems() + tour.problems();
        }
        return report(shots, problems);
    } catch (const AppError& error) {
        std::fprintf(stderr, "manual_screenshots: %s\n", qPrintable(error.description()));
        return 2;
    }
}
