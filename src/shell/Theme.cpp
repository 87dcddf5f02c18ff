/*
 * Handles the colour theme choice: its name as kept in Prog_Options, reading and storing it, and
 * the fixed light and dark palettes. System stands for the palette the desktop gives. Helpers
 * judge whether any palette is dark and derive the error colour and the amount box palette from
 * that.
 */
#include "shell/Theme.h"

#include "data/AppError.h"
#include "data/Database.h"
#include "shell/OptionStore.h"

#include <QColor>

// Light and Dark map to their names; System, and any other value, map to "System".
QString Theme::text(Choice choice) {
    switch (choice) {
    case Choice::Light:
        return QStringLiteral("Light");
    case Choice::Dark:
        return QStringLiteral("Dark");
    case Choice::System:
        break;
    }
    return QStringLiteral("System");
}

Theme::Choice Theme::stored(Database& db) {
    try {
        // The comparison trims and ignores case, so " dark " reads as Dark. Any other text,
        // "System" included, falls through to System.
        const QString setting = OptionStore::setting(db, optionName()).trimmed();
        for (Choice choice : {Choice::Light, Choice::Dark}) {
            if (setting.compare(text(choice), Qt::CaseInsensitive) == 0)
                return choice;
        }
    } catch (const AppError&) {
        // No row yet (a collection made before the choice existed): the desktop's colours.
    }
    return Choice::System;
}

// ON CONFLICT (Option) needs a unique index or key on Option, or SQLite rejects the statement. The
// name is stored, for example "Dark".
void Theme::store(Database& db, Choice choice) {
    // Added on first use: collections made before the choice existed have no row for it.
    db.exec(QStringLiteral("INSERT INTO Prog_Options (Option, Setting) VALUES (?, ?) ON CONFLICT "
                           "(Option) DO UPDATE SET Setting = excluded.Setting"),
            {optionName(), text(choice)});
}

// System returns the given palette unchanged.
QPalette Theme::palette(Choice choice, const QPalette& system) {
    switch (choice) {
    case Choice::Light:
        return light();
    case Choice::Dark:
        return dark();
    case Choice::System:
        break;
    }
    return system;
}

// A palette counts as dark when its window background is less light than its window text. dark()
// gives true (the background is much darker than the e6 text), and light() gives false (ef against
// black).
bool Theme::isDark(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

QColor Theme::errorText(const QPalette& palette) {
    // A light red is used on dark backgrounds and a deep red on light ones, so error text keeps
    // its contrast either way.
    return isDark(palette) ? QColor(0xff, 0x7b, 0x86) : QColor(0xb0, 0x00, 0x20);
}

QPalette Theme::amountBox(const QPalette& palette) {
    QPalette box = palette;
    const bool dark = isDark(palette);
    // The box is inverted against the theme: a dark theme gets a light grey box with black text,
    // and a light theme a dark grey box with white text. Only the Active and Inactive groups
    // change, so a disabled box keeps the palette's colours.
    const QColor base = dark ? QColor(0xe0, 0xe0, 0xe0) : QColor(0x40, 0x40, 0x40);
    const QColor text = dark ? QColor(Qt::black) : QColor(Qt::white);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        box.setColor(group, QPalette::Base, base);
        box.setColor(group, QPalette::Text, text);
    }
    return box;
}

QPalette Theme::light() {
    // The two-colour constructor derives every role from the button and window colours; the roles
    // set below then override those.
    QPalette p(QColor(0xef, 0xef, 0xef), QColor(0xef, 0xef, 0xef));
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(0xf5, 0xf5, 0xf5));
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::ButtonText, Qt::black);
    p.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(0xff, 0xff, 0xdc));
    p.setColor(QPalette::ToolTipText, Qt::black);
    p.setColor(QPalette::PlaceholderText, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Link, QColor(0x00, 0x55, 0xaa));
    // Disabled text of every kind is the same mid grey.
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(0x90, 0x90, 0x90));
    return p;
}

QPalette Theme::dark() {
    const QColor window(0x2d, 0x2f, 0x33);
    const QColor text(0xe6, 0xe6, 0xe6);
    QPalette p(window, window);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::Button, QColor(0x3a, 0x3d, 0x42));
    p.setColor(QPalette::Base, QColor(0x1f, 0x21, 0x24));
    p.setColor(QPalette::AlternateBase, QColor(0x28, 0x2a, 0x2e));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Highlight, QColor(0x3d, 0x7e, 0xc6));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(0x3a, 0x3d, 0x42));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(0x8c, 0x8f, 0x94));
    p.setColor(QPalette::Link, QColor(0x7f, 0xb8, 0xff));
    p.setColor(QPalette::Light, QColor(0x4a, 0x4d, 0x52));
    p.setColor(QPalette::Midlight, QColor(0x40, 0x43, 0x48));
    p.setColor(QPalette::Mid, QColor(0x26, 0x28, 0x2b));
    p.setColor(QPalette::Dark, QColor(0x1a, 0x1b, 0x1d));
    p.setColor(QPalette::Shadow, Qt::black);
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(0x7a, 0x7d, 0x82));
    // A disabled input field takes the window colour instead of the darker base.
    p.setColor(QPalette::Disabled, QPalette::Base, window);
    return p;
}
