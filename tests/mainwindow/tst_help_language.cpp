// The help window opens the manual in the language the program speaks, where that language's
// start page is installed, and the English one otherwise.
#include "mainwindow/frmHelp.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {
bool writeFile(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("<html><body>page</body></html>") > 0;
}
} // namespace

class HelpLanguageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startPageFollowsTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("germanInstalled");
        QTest::addColumn<bool>("expectGerman");
        QTest::newRow("German, installed") << "de" << true << true;
        QTest::newRow("German, not installed") << "de" << false << false;
        QTest::newRow("English") << "en" << true << false;
        QTest::newRow("system language unknown") << "" << true << false;
        QTest::newRow("another language without pages") << "fr" << true << false;
    }

    void startPageFollowsTheLanguage() {
        QFETCH(QString, language);
        QFETCH(bool, germanInstalled);
        QFETCH(bool, expectGerman);
        QTemporaryDir dir;
        const QString english = dir.filePath(QStringLiteral("help/index.html"));
        const QString german = dir.filePath(QStringLiteral("help/de/index.html"));
        QVERIFY(writeFile(english));
        if (germanInstalled)
            QVERIFY(writeFile(german));

        const QString chosen = frmHelp::indexFor(english, language);
        QCOMPARE(QFileInfo(chosen).absoluteFilePath(),
                 QFileInfo(expectGerman ? german : english).absoluteFilePath());
        frmHelp window;
        QVERIFY(window.showContents(chosen));
        QCOMPARE(QFileInfo(window.currentFile()).absoluteFilePath(),
                 QFileInfo(chosen).absoluteFilePath());
    }

    // The German start page links into the English pages where it has none of its own: every
    // link must reach a page of the manual.
    void germanStartPageLinksReachPages() {
        const QDir manual(QStringLiteral(RUVIZIZ_SOURCE_DIR "/docs/manual/de"));
        QFile page(manual.filePath(QStringLiteral("index.html")));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(page.readAll());
        const QRegularExpression link(QStringLiteral("href=\"([^\"#]+)[^\"]*\""));
        int links = 0;
        for (auto match = link.globalMatch(html); match.hasNext();) {
            const QString target = match.next().captured(1);
            if (target.contains(QLatin1String("://")))
                continue;
            ++links;
            QVERIFY2(QFileInfo::exists(manual.filePath(target)), qPrintable(target));
        }
        QVERIFY(links > 0);
    }
};

QTEST_MAIN(HelpLanguageTest)
#include "tst_help_language.moc"
