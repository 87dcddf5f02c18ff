#pragma once

#include <QList>
#include <QString>

class QCoreApplication;

// The language the program speaks. English is the source language and needs no file; every other
// one is a pair of compiled translations in the `translations` folder beside the program
// (ruviziz_core_LANG.qm for the core's texts, ruviziz_gui_LANG.qm for the windows'). The system's
// locale chooses among them unless the user chose one (General/Language in ruviziz.ini); a
// choice takes effect at the next start, as every window is built in its language.
class Translations {
public:
    struct Language {
        QString code; // "en", "de", ...
        QString name; // in its own language: "English", "Deutsch"
    };

    // English first, then every language whose translations are installed.
    static QList<Language> available();
    // The stored choice; empty when the system's locale decides.
    static QString chosen();
    // Stores a choice (empty: follow the system again). Returns false when the settings file
    // cannot be written.
    static bool choose(const QString& code);
    // The language used: the stored choice if installed, else the first of the system's
    // languages that is, else English.
    static QString effective();
    // Loads the effective language's translations (and Qt's own for its standard buttons, when
    // installed) into the application. Returns the language loaded.
    static QString install(QCoreApplication& app);

    static QString directory();

private:
    static bool installed(const QString& code);
};
