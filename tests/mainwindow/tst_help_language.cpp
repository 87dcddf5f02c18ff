// The help window opens the manual in the language the program speaks, where that language's
// start page is installed, and the English one otherwise; its find box searches every page of
// that manual.
#include "mainwindow/HelpPageOrder.h"
#include "mainwindow/frmHelp.h"
#include "support/Mnemonics.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

namespace {
bool writeFile(const QString& path, const QByteArray& body = "page") {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write("<html><head><title>gamma title</title></head><body>" + body +
                      "</body></html>") > 0;
}

// A small manual: the contents link b before a (not their order by name), c is linked from
// nowhere, and one link leaves the folder. "gamma" stands twice on a, once on c, and in every
// page's title (which is no text of the page).
struct Manual {
    QTemporaryDir dir;
    QString page(const QString& name) const {
        return HelpPageOrder::key(dir.filePath(QStringLiteral("help/") + name));
    }
    bool write() {
        return writeFile(page("index.html"),
                         "<h1>Contents</h1><a href=\"#top\">top</a> <a href=\"b.html\">B</a> "
                         "<a href=\"a.html#part\">A</a> <a href=\"b.html\">B again</a> "
                         "<a href=\"missing.html\">gone</a> <a href=\"../shared.html\">shared</a> "
                         "<a href=\"https://example.org/x.html\">web</a> Fish &amp; Chips") &&
               writeFile(page("a.html"), "<p>alpha <b>Gam</b>ma</p><p>and gamma again</p>") &&
               writeFile(page("b.html"), "<p>beta</p>") &&
               writeFile(page("c.html"), "<p>gamma delta</p>") &&
               writeFile(page("../shared.html"), "<p>shared words</p>");
    }
};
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

    // The contents page, its links in order (each once, only pages that exist, wherever they
    // lie), then the folder's other pages by name.
    void pagesFollowTheContents() {
        Manual manual;
        QVERIFY(manual.write());
        QCOMPARE(
            HelpPageOrder::pages(manual.page("index.html")),
            QStringList({manual.page("index.html"), manual.page("b.html"), manual.page("a.html"),
                         manual.page("../shared.html"), manual.page("c.html")}));
    }

    void aSearchGoesOnRoundTheManual_data() {
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("backward");
        QTest::addColumn<QStringList>("tried");
        const QStringList pages{"index", "b", "a", "c"};
        QTest::newRow("from the first") << "index" << false << QStringList{"b", "a", "c", "index"};
        QTest::newRow("from the middle") << "a" << false << QStringList{"c", "index", "b", "a"};
        QTest::newRow("from the last") << "c" << false << QStringList{"index", "b", "a", "c"};
        QTest::newRow("backwards from the first")
            << "index" << true << QStringList{"c", "a", "b", "index"};
        QTest::newRow("backwards from the middle")
            << "a" << true << QStringList{"b", "index", "c", "a"};
        QTest::newRow("from a page of no manual") << "other" << false << pages;
    }
    void aSearchGoesOnRoundTheManual() {
        QFETCH(QString, current);
        QFETCH(bool, backward);
        QFETCH(QStringList, tried);
        const auto paths = [](const QStringList& names) {
            QStringList result;
            for (const QString& n : names)
                result << HelpPageOrder::key(QStringLiteral("/manual/") + n +
                                             QStringLiteral(".html"));
            return result;
        };
        QCOMPARE(HelpPageOrder::after(
                     paths({"index", "b", "a", "c"}),
                     QStringLiteral("/manual/") + current + QStringLiteral(".html"), backward),
                 paths(tried));
    }

    // Next and Previous through the manual: the hits of the page shown, then those of the next
    // page holding the text, round to the first; letter case and markup do not count.
    void findGoesFromHitToHitThroughThePages_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("backward");
        QTest::addColumn<QStringList>("hits"); // "page:position" of each hit in turn
        QTest::newRow("on the page shown")
            << "contents" << false << QStringList{"index.html:0", "index.html:0"};
        QTest::newRow("on later pages, then round to the first")
            << "GAMMA" << false
            << QStringList{"a.html:6", "a.html:16", "c.html:0", "a.html:6", "a.html:16"};
        QTest::newRow("backwards: the last page first, each page from its end")
            << "gamma" << true << QStringList{"c.html:0", "a.html:16", "a.html:6", "c.html:0"};
        QTest::newRow("an escaped character")
            << "fish & chips" << false << QStringList{"index.html:41", "index.html:41"};
        QTest::newRow("in a page beyond the folder, linked from the contents")
            << "shared" << false << QStringList{"index.html:30", "shared.html:0", "index.html:30"};
    }
    void findGoesFromHitToHitThroughThePages() {
        QFETCH(QString, text);
        QFETCH(bool, backward);
        QFETCH(QStringList, hits);
        Manual manual;
        QVERIFY(manual.write());
        frmHelp window;
        QVERIFY(window.showContents(manual.page("index.html")));
        auto* browser = window.findChild<QTextBrowser*>(QStringLiteral("txtHelp"));
        window.findChild<QLineEdit*>(QStringLiteral("txtHelpFind"))->setText(text);
        QStringList found;
        for (qsizetype i = 0; i < hits.size(); ++i) {
            QVERIFY(window.findNext(backward));
            const QTextCursor cursor = browser->textCursor();
            QCOMPARE(cursor.selectedText().toLower(), text.toLower());
            found << QStringLiteral("%1:%2").arg(window.currentPage()).arg(cursor.selectionStart());
        }
        QCOMPARE(found, hits);
        QVERIFY(window.findChild<QLabel*>(QStringLiteral("lblHelpFindStatus"))->text().isEmpty());
    }

    // Text that no page shows (a title, a tag, a link's target) is not found: the box says so and
    // the page and its selection stay.
    void whatNoPageShowsIsNotFound_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("nowhere") << "zebra";
        QTest::newRow("a title") << "gamma title";
        QTest::newRow("markup") << "href";
    }
    void whatNoPageShowsIsNotFound() {
        QFETCH(QString, text);
        Manual manual;
        QVERIFY(manual.write());
        frmHelp window;
        QVERIFY(window.showContents(manual.page("b.html")));
        auto* browser = window.findChild<QTextBrowser*>(QStringLiteral("txtHelp"));
        auto* box = window.findChild<QLineEdit*>(QStringLiteral("txtHelpFind"));
        box->setText(QStringLiteral("beta"));
        QVERIFY(window.findNext());
        box->setText(text);
        QVERIFY(!window.findNext());
        QCOMPARE(window.currentPage(), QStringLiteral("b.html"));
        QCOMPARE(browser->textCursor().selectedText(), QStringLiteral("beta"));
        auto* status = window.findChild<QLabel*>(QStringLiteral("lblHelpFindStatus"));
        QCOMPARE(status->text(), QStringLiteral("Not found"));
        // Typing again takes the word back.
        QTest::keyClick(box, Qt::Key_A);
        QVERIFY(status->text().isEmpty());
    }

    // Ctrl+F reaches the box from the page; Enter and Shift+Enter there, F3 and Shift+F3 anywhere,
    // and the buttons search on and back.
    void keysAndButtonsSearch() {
        Manual manual;
        QVERIFY(manual.write());
        frmHelp window;
        QVERIFY(window.showContents(manual.page("index.html")));
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* browser = window.findChild<QTextBrowser*>(QStringLiteral("txtHelp"));
        auto* box = window.findChild<QLineEdit*>(QStringLiteral("txtHelpFind"));
        browser->setFocus();
        QTest::keyClick(browser, Qt::Key_F, Qt::ControlModifier);
        QTRY_VERIFY(box->hasFocus());
        QTest::keyClicks(box, QStringLiteral("gamma"));
        const auto at = [&] {
            return QStringLiteral("%1:%2")
                .arg(window.currentPage())
                .arg(browser->textCursor().selectionStart());
        };
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(at(), QStringLiteral("a.html:6"));
        QTest::keyClick(box, Qt::Key_Enter);
        QCOMPARE(at(), QStringLiteral("a.html:16"));
        QTest::keyClick(box, Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(at(), QStringLiteral("a.html:6"));
        browser->setFocus();
        QTest::keyClick(browser, Qt::Key_F3);
        QCOMPARE(at(), QStringLiteral("a.html:16"));
        QTest::keyClick(browser, Qt::Key_F3, Qt::ShiftModifier);
        QCOMPARE(at(), QStringLiteral("a.html:6"));
        window.findChild<QPushButton*>(QStringLiteral("cmdFindPrevious"))->click();
        QCOMPARE(at(), QStringLiteral("c.html:0"));
        window.findChild<QPushButton*>(QStringLiteral("cmdFindNext"))->click();
        QCOMPARE(at(), QStringLiteral("a.html:6"));
        // Back returns to the pages the search opened.
        window.findChild<QPushButton*>(QStringLiteral("cmdBack"))->click();
        QCOMPARE(window.currentPage(), QStringLiteral("c.html"));
        QVERIFY(window.isVisible()); // Enter in the box pressed no button that closes
        QCOMPARE(Mnemonics::clashes(&window), QStringList());
    }
};

QTEST_MAIN(HelpLanguageTest)
#include "tst_help_language.moc"
