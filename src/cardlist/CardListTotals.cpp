#include "cardlist/CardListTotals.h"

#include "data/CardWorth.h"
#include "reports/NumberFormat.h"

#include <cmath>

void CardListTotals::add(double cardCopies, double cardValue) {
    addRounded(roundedCopies(cardCopies), roundedCents(cardValue));
}

void CardListTotals::addRounded(qint64 cardCopies, qint64 cardCents) {
    ++cards;
    copies += cardCopies;
    cents += cardCents;
}

qint64 CardListTotals::roundedCopies(double cardCopies) {
    return CardWorth::roundedCopies(cardCopies);
}

qint64 CardListTotals::roundedCents(double cardValue) {
    return CardWorth::roundedCents(cardValue);
}

namespace {
const NumberFormat& countFormat() {
    static const NumberFormat count(QStringLiteral("#,##0"));
    return count;
}

const QString dot = QStringLiteral(" \u00b7 ");
} // namespace

QString CardListTotals::copiesAndValue(const Currency& currency) const {
    return (copies == 1 ? tr("%1 copy") : tr("%1 copies")).arg(countFormat().formatScaled(copies)) +
           dot + tr("%1 owned value").arg(currency.formatCents(cents));
}

QString CardListTotals::selectionSummary(const Currency& currency) const {
    return tr("%1 selected").arg(countFormat().formatScaled(cards)) + dot +
           copiesAndValue(currency);
}

QString CardListTotals::summary(const Currency& currency, const QString& selectedCard,
                                qint64 ofCards) const {
    const QString shown = countFormat().formatScaled(cards);
    const bool one = (ofCards >= 0 ? ofCards : cards) == 1;
    QString text = ofCards >= 0 ? (one ? tr("%1 of %2 card") : tr("%1 of %2 cards"))
                                      .arg(shown, countFormat().formatScaled(ofCards))
                                : (one ? tr("%1 card") : tr("%1 cards")).arg(shown);
    text += dot + copiesAndValue(currency);
    if (!selectedCard.isEmpty())
        text += dot + selectedCard;
    return text;
}
