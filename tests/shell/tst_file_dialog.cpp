// The save dialog's default suffix: added to a chosen name that has none, and only then.
#include "shell/FileDialog.h"

#include <QTest>

class FileDialogTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // In test mode, getSaveFileName returns the name given to setNextFileName without showing a
    // dialog; cleanup switches this off again.
    void init() { FileDialog::setTestMode(true); }
    void cleanup() { FileDialog::setTestMode(false); }

    void aNameWithoutSuffixGetsTheDefault_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no suffix") << "/tmp/report"
                                   << "pdf"
                                   << "/tmp/report.pdf";
        // Only a dot in the last part of the path counts as a suffix. "v1.2" is a folder, so
        // ".pdf" is still added.
        QTest::newRow("a dot in the folder only") << "/tmp/v1.2/report"
                                                  << "pdf"
                                                  << "/tmp/v1.2/report.pdf";
        // Any suffix the name already has is kept, whatever its case and whether or not it matches
        // the default.
        QTest::newRow("its own suffix kept") << "/tmp/report.PDF"
                                             << "pdf"
                                             << "/tmp/report.PDF";
        QTest::newRow("another suffix kept") << "/tmp/cards.txt"
                                             << "csv"
                                             << "/tmp/cards.txt";
        // With an empty default suffix the name is returned unchanged.
        QTest::newRow("no default") << "/tmp/backup"
                                    << ""
                                    << "/tmp/backup";
        // An empty name, as from a cancelled dialog, stays empty rather than becoming ".pdf".
        QTest::newRow("cancelled") << ""
                                   << "pdf"
                                   << "";
    }
    void aNameWithoutSuffixGetsTheDefault() {
        QFETCH(QString, chosen);
        QFETCH(QString, suffix);
        QFETCH(QString, expected);
        FileDialog::setNextFileName(chosen);
        QCOMPARE(FileDialog::getSaveFileName(nullptr, QStringLiteral("Save"), QString(), QString(),
                                             suffix),
                 expected);
    }
};

QTEST_GUILESS_MAIN(FileDialogTest)
#include "tst_file_dialog.moc"
