#pragma once

#include "data/Currency.h"

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

// What the card list counts in its status bar: cards, their copies and their worth, each card's
// figures rounded by the one rule (CardWorth) before they are added. In a list narrowed to a set
// the copies and worth are those of the slots naming that set, as the sets overview counts them.
struct CardListTotals {
    Q_DECLARE_TR_FUNCTIONS(CardListTotals)

public:
    qint64 cards = 0;
    qint64 copies = 0;
    qint64 cents = 0;

    // One card's copies and worth in cents, or takes them out again.
    void addRounded(qint64 cardCopies, qint64 cardCents);
    void removeRounded(qint64 cardCopies, qint64 cardCents);
    // "1,215 cards · 3,402 copies · $12,345.67 owned value", followed by the selected card's
    // name when there is one. With `ofCards` (the list filtered): "12 of 1,215 cards · ...".
    // The value in the collection's currency.
    QString summary(const Currency& currency, const QString& selectedCard = {},
                    qint64 ofCards = -1) const;
    // "12 selected · 30 copies · $45.00 owned value"
    QString selectionSummary(const Currency& currency) const;
    // The same of a list narrowed to a set: "Set 'First Light': 27 cards · 50 copies of this set
    // · $564.84", with `ofCards` "Set 'First Light': 5 of 27 cards · ...".
    QString setSummary(const Currency& currency, const QString& setName,
                       const QString& selectedCard = {}, qint64 ofCards = -1) const;
    // "Set 'First Light': 12 selected · 20 copies of this set · $45.00"
    QString setSelectionSummary(const Currency& currency, const QString& setName) const;

private:
    // "30 copies · $45.00 owned value"
    QString copiesAndValue(const Currency& currency) const;
    // "20 copies of this set · $45.00"
    QString setCopiesAndValue(const Currency& currency) const;
    // "12 cards", or "12 of 1,215 cards" with ofCards.
    QString cardCount(qint64 ofCards) const;
};
