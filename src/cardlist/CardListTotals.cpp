#include "cardlist/CardListTotals.h"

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
    return std::isfinite(cardCopies) ? std::llround(cardCopies) : 0;
}

qint64 CardListTotals::roundedCents(double cardValue) {
    // Each card's value is rounded to the cent, as the price report shows it.
    return std::isfinite(cardValue) ? std::llround(cardValue * 100) : 0;
}

namespace {
const NumberFormat& countFormat() {
    static const NumberFormat count(QStringLiteral("#,##0"));
    return count;
}

const QString dot = QStringLiteral(" \u00b7 ");
} // namespace

QString CardListTotals::copiesAndValue(const Currency& currency) const {
    return countFormat().formatScaled(copies) +
           (copies == 1 ? QStringLiteral(" copy") : QStringLiteral(" copies")) + dot +
           currency.formatCents(cents) + QStringLiteral(" owned value");
}

QString CardListTotals::selectionSummary(const Currency& currency) const {
    return countFormat().formatScaled(cards) + QStringLiteral(" selected") + dot +
           copiesAndValue(currency);
}

QString CardListTotals::summary(const Currency& currency, const QString& selectedCard,
                                qint64 ofCards) const {
    const QString of =
        ofCards >= 0 ? QStringLiteral(" of ") + countFormat().formatScaled(ofCards) : QString();
    QString text = countFormat().formatScaled(cards) + of +
                   ((ofCards >= 0 ? ofCards : cards) == 1 ? QStringLiteral(" card")
                                                          : QStringLiteral(" cards")) +
                   dot + copiesAndValue(currency);
    if (!selectedCard.isEmpty())
        text += dot + selectedCard;
    return text;
}
