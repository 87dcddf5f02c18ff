#include "cardlist/CardListTotals.h"

#include "reports/NumberFormat.h"

#include <cmath>

void CardListTotals::add(double cardCopies, double cardValue) {
    ++cards;
    // Each card's value is rounded to the cent, as the price report shows it.
    if (std::isfinite(cardCopies))
        copies += std::llround(cardCopies);
    if (std::isfinite(cardValue))
        cents += std::llround(cardValue * 100);
}

QString CardListTotals::summary(const QString& selectedCard) const {
    static const NumberFormat count(QStringLiteral("#,##0"));
    static const NumberFormat money(QStringLiteral("\"$\"#,##0.00"));
    const QString dot = QStringLiteral(" \u00b7 ");
    QString text = count.formatScaled(cards) +
                   (cards == 1 ? QStringLiteral(" card") : QStringLiteral(" cards")) + dot +
                   count.formatScaled(copies) +
                   (copies == 1 ? QStringLiteral(" copy") : QStringLiteral(" copies")) + dot +
                   money.formatScaled(cents) + QStringLiteral(" owned value");
    if (!selectedCard.isEmpty())
        text += dot + selectedCard;
    return text;
}
