#pragma once

#include "data/Currency.h"

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

// What the card list holds as it was loaded: its cards, the copies owned in all three slots and
// their value (each slot's copies at its value), counted while the rows are read.
struct CardListTotals {
    Q_DECLARE_TR_FUNCTIONS(CardListTotals)

public:
    qint64 cards = 0;
    qint64 copies = 0;
    qint64 cents = 0;

    // One card's copies and value (in the collection's currency).
    void add(double cardCopies, double cardValue);
    // One card's copies and value as add() counts them.
    void addRounded(qint64 cardCopies, qint64 cardCents);
    static qint64 roundedCopies(double cardCopies);
    static qint64 roundedCents(double cardValue);
    // "1,215 cards · 3,402 copies · $12,345.67 owned value", followed by the selected card's
    // name when there is one. With `ofCards` (the list filtered): "12 of 1,215 cards · ...".
    // The value in the collection's currency.
    QString summary(const Currency& currency, const QString& selectedCard = {},
                    qint64 ofCards = -1) const;
    // "12 selected · 30 copies · $45.00 owned value"
    QString selectionSummary(const Currency& currency) const;

private:
    // "30 copies · $45.00 owned value"
    QString copiesAndValue(const Currency& currency) const;
};
