// The program's language: English without translations, a language installed beside the program
// chosen by the user or by the system, the translations loaded, and every report text listed for
// the translation tools.
#include "reports/ReportCaptions.h"
#include "reports/ReportLayoutReader.h"
#include "shell/Translations.h"
#include "support/TestProgramDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

namespace {
// The compiled translations of the build, copied beside the test's program.
void installBuiltTranslations(const TestProgramDir& dir) {
    // Creates the translations folder first, because QFile::copy does not create missing folders.
    QDir().mkpath(dir.file(QStringLiteral("translations")));
    // RUVIZIZ_TRANSLATIONS_DIR must be defined when the test is built, as the folder holding the
    // compiled .qm files.
    const QDir built(QStringLiteral(RUVIZIZ_TRANSLATIONS_DIR));
    // Every .qm file is copied. A failed copy marks the test as failed but returns only from this
    // helper, so the caller goes on.
    for (const QString& file : built.entryList({QStringLiteral("*.qm")}, QDir::Files))
        QVERIFY(
            QFile::copy(built.filePath(file), dir.file(QStringLiteral("translations/") + file)));
}

// Walks a JSON value depth first and appends every string stored under a key named "text" or
// "caption", at any depth. Other values are only descended into.
void collectTexts(const QJsonValue& value, QStringList& texts) {
    if (value.isArray()) {
        for (const QJsonValue& item : value.toArray())
            collectTexts(item, texts);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if ((it.key() == QLatin1String("text") || it.key() == QLatin1String("caption")) &&
                it.value().isString())
                texts << it.value().toString();
            // Descends into every value, including strings, where the recursion simply stops.
            collectTexts(it.value(), texts);
        }
    }
}
} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void englishWithoutTranslations() {
        TestProgramDir dir;
        // With no translations installed, only English is offered.
        QCOMPARE(Translations::available().size(), 1);
        QCOMPARE(Translations::available().first().code, QStringLiteral("en"));
        // A choice of a language not installed leaves English.
        QVERIFY(Translations::choose(QStringLiteral("de")));
        QCOMPARE(Translations::chosen(), QStringLiteral("de"));
        QCOMPARE(Translations::effective(), QStringLiteral("en"));
    }

    // The choice is written to ruviziz.ini without losing the Database password already stored
    // there, and an empty choice clears it.
    void aChoiceIsStoredBesideThePassword() {
        TestProgramDir dir;
        QFile settings(dir.file(QStringLiteral("ruviziz.ini")));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[Database]\nPassword=kept\n");
        settings.close();
        QVERIFY(Translations::choose(QStringLiteral("de")));
        QVERIFY(Translations::choose({}));
        QCOMPARE(Translations::chosen(), QString());
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QVERIFY(settings.readAll().contains("Password=kept"));
    }

    void anInstalledLanguageIsOfferedChosenAndLoaded() {
        TestProgramDir dir;
        installBuiltTranslations(dir);
        const QList<Translations::Language> languages = Translations::available();
        // English comes first, then "de" from the copied files, with its name in its own language.
        QCOMPARE(languages.size(), 2);
        QCOMPARE(languages.at(1).code, QStringLiteral("de"));
        QCOMPARE(languages.at(1).name, QStringLiteral("Deutsch"));

        QVERIFY(Translations::choose(QStringLiteral("en")));
        QCOMPARE(Translations::effective(), QStringLiteral("en"));
        QVERIFY(Translations::choose(QStringLiteral("de")));
        // install returns the language it actually loaded.
        QCOMPARE(Translations::install(*QCoreApplication::instance()), QStringLiteral("de"));
        QCOMPARE(ReportCaptions::translated(QStringLiteral("Card Name")),
                 QStringLiteral("Kartenname"));
        // A text with no translation comes back unchanged.
        QCOMPARE(ReportCaptions::translated(QStringLiteral("a text no layout has")),
                 QStringLiteral("a text no layout has"));
        // Leave the other tests in English.
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>())
            QCoreApplication::removeTranslator(translator);
    }

    void everyLayoutTextIsListedForTheTranslationTools() {
        ReportLayoutReader::builtIn(QStringLiteral("drInventory")); // registers the layouts
        QStringList listed;
        // ReportCaptions::texts gives C strings, which are read as UTF-8.
        for (const char* text : ReportCaptions::texts())
            listed << QString::fromUtf8(text);
        const QStringList layouts =
            QDir(QStringLiteral(":/reports")).entryList({QStringLiteral("*.json")}, QDir::Files);
        // Guards against an empty or missing resource folder, which would let the loop below pass
        // with nothing checked.
        QVERIFY(layouts.size() >= 8);
        for (const QString& layout : layouts) {
            QFile file(QStringLiteral(":/reports/") + layout);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QStringList texts;
            collectTexts(QJsonDocument::fromJson(file.readAll()).object(), texts);
            for (const QString& text : texts) {
                // Only texts that contain a Latin letter must be listed; numbers and symbols are
                // exempt.
                if (text.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))) &&
                    !listed.contains(text))
                    QFAIL(qPrintable(layout + QStringLiteral(": \"") + text +
                                     QStringLiteral("\" is not in ReportCaptions")));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TranslationsTest)
#include "tst_translations.moc"
