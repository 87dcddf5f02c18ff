/*
 * Checks the exact texts shown for errors and at start-up, with lines split by CR LF: the shared
 * four-line layout of number, location, line and description, the option and database-open texts,
 * and the version string. Errors raised by the database carry the engine name as their source and
 * the line of the failing call, while program errors carry the program name. A last check makes
 * sure the font family named Arial resolves to one with the same metrics.
 */
#include "data/AppError.h"
#include "data/Database.h"
#include "data/ErrorText.h"
#include "shell/AppVersion.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QTest>

class ErrorTextTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sharedTextHasItsFourLines() {
        // The location is the source followed directly by the location text, so that text brings
        // its own leading blank: "RUVIZIZ" + " MODULE.LoadGridDefs" gives "RUVIZIZ
        // MODULE.LoadGridDefs".
        QCOMPARE(ErrorText::shared(3021, QStringLiteral("RUVIZIZ"),
                                   QStringLiteral(" MODULE.LoadGridDefs"), 42,
                                   QStringLiteral("No current record.")),
                 QStringLiteral("Error: 3021\r\nLocation: RUVIZIZ MODULE.LoadGridDefs\r\n42\r\nNo "
                                "current record."));
        // A line of 0 is still written as its own line rather than left out.
        QCOMPARE(ErrorText::shared(5, QStringLiteral("SQLite"),
                                   QStringLiteral(" frmCardInfo.LoadCardInfo"), 0,
                                   QStringLiteral("database is locked")),
                 QStringLiteral("Error: 5\r\nLocation: SQLite frmCardInfo.LoadCardInfo\r\n0\r\n"
                                "database is locked"));
    }

    void engineErrorsCarryTheEngineAndTheFailingLine() {
        Database db(QStringLiteral(":memory:"), Database::Mode::Create);
        int line = 0;
        try {
            // __LINE__ + 1 is the line of the exec call below, so that call must stay directly
            // under this one for the comparison to hold.
            line = __LINE__ + 1;
            db.exec(QStringLiteral("SELECT * FROM No_Such_Table"));
            // Reached only if exec returns without throwing.
            QFAIL("the statement should fail");
        } catch (const AppError& error) {
            QCOMPARE(error.source(), QStringLiteral("SQLite"));
            // SQLite reports a missing table with its generic error code 1.
            QCOMPARE(error.number(), 1);
            QCOMPARE(error.line(), line);
            QVERIFY(error.description().contains(QLatin1String("No_Such_Table")));
            // moduleLocation("X") supplies the " MODULE.X" part, and the third line carries the
            // recorded line number.
            QVERIFY(
                ErrorText::shared(error, ErrorText::moduleLocation(QStringLiteral("X")))
                    .startsWith(QStringLiteral("Error: 1\r\nLocation: SQLite MODULE.X\r\n%1\r\n")
                                    .arg(line)));
        }
    }

    void programErrorsCarryTheProgramName() {
        const AppError error =
            AppError::program(AppError::NoCurrentRow, QStringLiteral("No current record."));
        QCOMPARE(error.source(), QStringLiteral("RUVIZIZ"));
        QCOMPARE(error.number(), 3021);
        // Program errors also record a line, so it must be positive.
        QVERIFY(error.line() > 0);
    }

    void startUpTexts() {
        QCOMPARE(ErrorText::dbOpen(QStringLiteral("disk I/O error")),
                 QStringLiteral(
                     "Unable to open database.  Reason: \r\n\r\ndisk I/O error\r\nmodMain::Main"));
        const AppError error(19, QStringLiteral("SQLite"), QStringLiteral("constraint failed"));
        // This text uses the "ERR:" prefix and a fixed handler name as its last line, not the
        // four-line layout.
        QCOMPARE(ErrorText::progOptions(error),
                 QStringLiteral("ERR: 19\r\nconstraint failed\r\nfrmUpdate::cmdUpdate_Click"));
    }

    void versionText() {
        // With no arguments the build's own version is used, so only its prefix and suffix are
        // checked.
        QCOMPARE(AppVersion::text(0, 9, 227), QStringLiteral("Version 0.9.227 BETA"));
        QVERIFY(AppVersion::text().startsWith(QLatin1String("Version 0.9.")));
        QVERIFY(AppVersion::text().endsWith(QLatin1String(" BETA")));
    }

    // The layouts name Arial; it must resolve to a family with Arial's metrics, or text would
    // wrap differently on screen, on paper and in PDF files.
    void arialResolvesToAMetricCompatibleFamily() {
        // QFontInfo reports the family that was actually matched, not the one that was asked for.
        const QString family = QFontInfo(QFont(QStringLiteral("Arial"))).family();
        QVERIFY2(family == QLatin1String("Liberation Sans") || family == QLatin1String("Arimo") ||
                     family == QLatin1String("Arial"),
                 qPrintable(QStringLiteral("Arial resolves to ") + family +
                            QStringLiteral("; install fonts-liberation")));
    }
};

QTEST_MAIN(ErrorTextTest)
#include "tst_errortext.moc"
