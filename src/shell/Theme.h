#pragma once

#include <QPalette>
#include <QString>

class Database;

// The program's colours: the desktop's (System), or a light or a dark palette of its own. Every
// window takes its colours from the palette; the few colours drawn by hand ask isDark() for
// their variant.
class Theme {
public:
    enum class Choice { System, Light, Dark };

    static QString optionName() { return QStringLiteral("Theme"); }
    static QString text(Choice choice);
    // The stored choice; System when none is stored or it cannot be read.
    static Choice stored(Database& db);
    // Throws AppError.
    static void store(Database& db, Choice choice);

    // The palette for the choice; `system` is the desktop's.
    static QPalette palette(Choice choice, const QPalette& system);
    // Whether the palette draws light text on a dark window (a desktop's dark scheme too).
    static bool isDark(const QPalette& palette);
    // A red that reads as an error on the palette's base.
    static QColor errorText(const QPalette& palette);
    // The quick entry windows' amount boxes stand out from the window: light text on a dark box,
    // or on a dark palette dark text on a light box.
    static QPalette amountBox(const QPalette& palette);

private:
    static QPalette light();
    static QPalette dark();
};
