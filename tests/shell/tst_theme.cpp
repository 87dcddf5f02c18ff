// The colour choice: read back as stored (any letter case), the desktop's colours when nothing or
// something unreadable is stored, and palettes that are what they say.
#include "data/Database.h"
#include "shell/Theme.h"
#include "support/TestCollection.h"

#include <QGuiApplication>
#include <QTest>

class ThemeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theStoredChoice_data() {
        QTest::addColumn<QString>("setting"); // "-": no row
        QTest::addColumn<Theme::Choice>("choice");
        QTest::newRow("no row") << "-" << Theme::Choice::System;
        QTest::newRow("dark") << "Dark" << Theme::Choice::Dark;
        QTest::newRow("other case, blanks") << " light " << Theme::Choice::Light;
        QTest::newRow("unreadable") << "Purple" << Theme::Choice::System;
        QTest::newRow("empty") << "" << Theme::Choice::System;
    }
    void theStoredChoice() {
        QFETCH(QString, setting);
        QFETCH(Theme::Choice, choice);
        TestCollection collection;
        Database& db = collection.db();
        db.exec(QStringLiteral("DELETE FROM Prog_Options WHERE Option = 'Theme'"));
        if (setting != QLatin1String("-"))
            db.exec(QStringLiteral("INSERT INTO Prog_Options (Option, Setting) VALUES ('Theme', "
                                   "?)"),
                    {setting});
        QCOMPARE(Theme::stored(db), choice);
    }

    void storingAddsOrReplacesTheRow() {
        TestCollection collection;
        Database& db = collection.db();
        db.exec(QStringLiteral("DELETE FROM Prog_Options WHERE Option = 'Theme'"));
        Theme::store(db, Theme::Choice::Dark);
        QCOMPARE(Theme::stored(db), Theme::Choice::Dark);
        Theme::store(db, Theme::Choice::System);
        QCOMPARE(Theme::stored(db), Theme::Choice::System);
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Prog_Options WHERE Option = "
                                          "'Theme'"))
                     .toInt(),
                 1);
    }

    void palettesAreWhatTheySay() {
        const QPalette system = QGuiApplication::palette();
        QCOMPARE(Theme::palette(Theme::Choice::System, system), system);
        const QPalette dark = Theme::palette(Theme::Choice::Dark, system);
        const QPalette light = Theme::palette(Theme::Choice::Light, system);
        QVERIFY(Theme::isDark(dark));
        QVERIFY(!Theme::isDark(light));
        // Text stays readable on each: far from its base in lightness.
        for (const QPalette& p : {dark, light}) {
            QVERIFY(std::abs(p.color(QPalette::Text).lightness() -
                             p.color(QPalette::Base).lightness()) > 150);
            QVERIFY(std::abs(Theme::errorText(p).lightness() -
                             p.color(QPalette::Base).lightness()) > 60);
            // The amount boxes stand out from the window and their text reads on them.
            const QPalette box = Theme::amountBox(p);
            QVERIFY(std::abs(box.color(QPalette::Base).lightness() -
                             p.color(QPalette::Window).lightness()) > 100);
            QVERIFY(std::abs(box.color(QPalette::Text).lightness() -
                             box.color(QPalette::Base).lightness()) > 150);
        }
        // A desktop's own dark scheme (not the program's palette) is told by its colours.
        QPalette desktopDark(QColor(0x30, 0x30, 0x30), QColor(0x25, 0x25, 0x25));
        desktopDark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
        QVERIFY(Theme::isDark(desktopDark));
        QCOMPARE(Theme::amountBox(desktopDark).color(QPalette::Text), QColor(Qt::black));
    }
};

QTEST_MAIN(ThemeTest)
#include "tst_theme.moc"
