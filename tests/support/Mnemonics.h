#pragma once

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenuBar>
#include <QStringList>
#include <QTabBar>
#include <QToolBar>
#include <QWidget>

// The Alt letters of one window that more than one control claims ("f: &File, &Find:"): labels,
// buttons, group boxes, tabs, tool bar commands and the menu bar's titles. Two claims make
// Alt+letter reach only one of them (or, for a menu and a field, type the letter).
class Mnemonics {
public:
    static QChar letterOf(const QString& text) {
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
            if (text.at(i) != QLatin1Char('&'))
                continue;
            if (text.at(i + 1) == QLatin1Char('&')) {
                ++i; // "&&" is a plain ampersand
                continue;
            }
            return text.at(i + 1).toLower();
        }
        return {};
    }

    static QStringList clashes(const QWidget* window) {
        QMap<QChar, QStringList> claims;
        const auto claim = [&](const QString& text) {
            const QChar letter = letterOf(text);
            if (!letter.isNull())
                claims[letter] << text;
        };
        for (const QLabel* label : window->findChildren<QLabel*>())
            claim(label->text());
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
            claim(button->text());
        for (const QGroupBox* box : window->findChildren<QGroupBox*>())
            claim(box->title());
        for (const QTabBar* tabs : window->findChildren<QTabBar*>())
            for (int i = 0; i < tabs->count(); ++i)
                claim(tabs->tabText(i));
        for (const QToolBar* bar : window->findChildren<QToolBar*>())
            for (const QAction* command : bar->actions())
                claim(command->text());
        for (const QMenuBar* bar : window->findChildren<QMenuBar*>())
            for (const QAction* title : bar->actions())
                claim(title->text());
        QStringList found;
        for (auto it = claims.cbegin(); it != claims.cend(); ++it)
            if (it.value().size() > 1)
                found << QStringLiteral("%1: %2").arg(it.key()).arg(it.value().join(u", "));
        return found;
    }
};
