/*
 * Picks the program's language and loads its translations. English needs no files, and any other
 * language counts as installed only when both its core and its gui .qm file exist in the
 * translations folder. available() scans for gui files and keeps those whose core file is there
 * too. chosen() and choose() read and write the user's choice in the INI settings file.
 * effective() settles on the choice, then the system's UI languages, then English, and install()
 * loads that language's files as translators owned by the application.
 */
#include "shell/Translations.h"

#include "data/ProgramDirectory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

namespace {
const QString languageKey = QStringLiteral("General/Language");
const QString english = QStringLiteral("en");

QString qmPath(const QString& part, const QString& code) {
    // For example qmPath("gui", "de") gives the translations folder followed by
    // "/ruviziz_gui_de.qm".
    return Translations::directory() + QStringLiteral("/ruviziz_%1_%2.qm").arg(part, code);
}

void load(QCoreApplication& app, const QString& file, const QString& directory) {
    // The translator is parented to the application, so installed ones live as long as it does;
    // one whose file does not load is deleted, so a missing file is simply passed over.
    auto* translator = new QTranslator(&app);
    if (translator->load(file, directory))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}
} // namespace

QString Translations::directory() {
    return ProgramDirectory::file(QStringLiteral("translations"));
}

bool Translations::installed(const QString& code) {
    return code == english || (QFileInfo::exists(qmPath(QStringLiteral("core"), code)) &&
                               QFileInfo::exists(qmPath(QStringLiteral("gui"), code)));
}

QList<Translations::Language> Translations::available() {
    QList<Language> languages{{english, QStringLiteral("English")}};
    const QStringList files =
        QDir(directory()).entryList({QStringLiteral("ruviziz_gui_*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        // 12 is the length of "ruviziz_gui_" and 3 that of ".qm": "ruviziz_gui_de.qm" has 17
        // characters, so mid(12, 2) gives "de".
        const QString code = file.mid(12, file.size() - 12 - 3);
        // English is skipped because it is already first in the list; installed() also requires
        // the matching core file.
        if (code != english && installed(code)) {
            const QLocale locale(code);
            QString name = locale.nativeLanguageName();
            if (!name.isEmpty())
                name[0] = name[0].toUpper();
            // When Qt knows no name for the code, the code itself is shown.
            languages.append({code, name.isEmpty() ? code : name});
        }
    }
    return languages;
}

QString Translations::chosen() {
    const QSettings settings(ProgramDirectory::settingsPath(), QSettings::IniFormat);
    return settings.value(languageKey).toString();
}

bool Translations::choose(const QString& code) {
    QSettings settings(ProgramDirectory::settingsPath(), QSettings::IniFormat);
    if (code.isEmpty())
        settings.remove(languageKey);
    else
        settings.setValue(languageKey, code);
    // sync() writes at once, so status() reports whether the file could be written.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QString Translations::effective() {
    const QString choice = chosen();
    // A stored choice whose files are gone is ignored, and the system's languages decide instead.
    if (!choice.isEmpty() && installed(choice))
        return choice;
    for (const QString& name : QLocale::system().uiLanguages()) {
        // Only the language part is matched against the file names: "de-CH" becomes the locale
        // name "de_CH", and section() keeps "de".
        const QString code = QLocale(name).name().section(QLatin1Char('_'), 0, 0);
        if (installed(code))
            return code;
    }
    return english;
}

QString Translations::install(QCoreApplication& app) {
    const QString code = effective();
    if (code == english)
        return code;
    // Qt's own qtbase file comes from Qt's translation folder. The program's paths from qmPath()
    // already hold their folder, so no directory is passed for them.
    load(app, QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    load(app, qmPath(QStringLiteral("core"), code), {});
    load(app, qmPath(QStringLiteral("gui"), code), {});
    return code;
}
