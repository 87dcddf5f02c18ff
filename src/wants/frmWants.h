#pragma once

#include "wants/CardWantChange.h"

#include <QDialog>
#include <QStringList>

class Database;
class NamedCountBox;
class QLabel;

// Sets the wanted and keep counts of the cards selected in the card list, all at once; a count
// left "unchanged" stays as each card has it. The counts are the core's (CardWants).
class frmWants : public QDialog {
    Q_OBJECT
public:
    frmWants(int cards, int defaultKeep, QWidget* parent = nullptr);

    static QString caption();
    static QString unchangedText();
    // Shows the window for `cards` and stores what it sets; returns how many cards' counts
    // changed (0 when cancelled, or after a failure shown in an error box).
    static int LoadTheForm(QWidget* parent, Database& db, const QStringList& cards);
    // Asks for the collection's default keep count and stores it; false when cancelled.
    static bool editDefaultKeep(QWidget* parent, Database& db);

    CardWantChange change() const;
    NamedCountBox* wantedBox() const { return m_wanted; }
    NamedCountBox* keepBox() const { return m_keep; }

private:
    void showMeaning();

    int m_defaultKeep = 0;
    QLabel* m_meaning = nullptr;
    NamedCountBox* m_wanted = nullptr;
    NamedCountBox* m_keep = nullptr;
};
