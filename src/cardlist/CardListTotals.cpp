/*
 * Sums cards, copies and cents as callers add or remove each card, and turns those sums into the
 * status bar texts. Every text is built from three pieces: a card count (optionally "of" a
 * filtered total), the copies with their value, and an optional selected card name, joined by a
 * middle dot. The set variants wrap the same pieces in "Set '…': ".
 */
#include "cardlist/CardListTotals.h"

#include "data/CardWorth.h"
#include "reports/NumberFormat.h"

// Sums the figures exactly as given, with no rounding here, so removeRounded with the same figures
// undoes it.
void CardListTotals::addRounded(qint64 cardCopies, qint64 cardCents) {
    ++cards;
    copies += cardCopies;
    cents += cardCents;
}

void CardListTotals::removeRounded(qint64 cardCopies, qint64 cardCents) {
    --cards;
    copies -= cardCopies;
    cents -= cardCents;
}

namespace {
// Built on first use and shared: the grouped whole-number pattern the header's examples show, such
// as "1,215".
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

QString CardListTotals::setCopiesAndValue(const Currency& currency) const {
    return (copies == 1 ? tr("%1 copy of this set") : tr("%1 copies of this set"))
               .arg(countFormat().formatScaled(copies)) +
           dot + currency.formatCents(cents);
}

QString CardListTotals::cardCount(qint64 ofCards) const {
    const QString shown = countFormat().formatScaled(cards);
    // With a filtered total, the total picks singular or plural. For example, 1 shown of 27 gives
    // "1 of 27 cards", not "card". Without a total, the shown count decides.
    const bool one = (ofCards >= 0 ? ofCards : cards) == 1;
    return ofCards >= 0 ? (one ? tr("%1 of %2 card") : tr("%1 of %2 cards"))
                              .arg(shown, countFormat().formatScaled(ofCards))
                        : (one ? tr("%1 card") : tr("%1 cards")).arg(shown);
}

QString CardListTotals::selectionSummary(const Currency& currency) const {
    return tr("%1 selected").arg(countFormat().formatScaled(cards)) + dot +
           copiesAndValue(currency);
}

QString CardListTotals::summary(const Currency& currency, const QString& selectedCard,
                                qint64 ofCards) const {
    QString text = cardCount(ofCards) + dot + copiesAndValue(currency);
    // The selected card's name is appended only when one is given, so the text never ends in a
    // bare separator.
    if (!selectedCard.isEmpty())
        text += dot + selectedCard;
    return text;
}

QString CardListTotals::setSummary(const Currency& currency, const QString& setName,
                                   const QString& selectedCard, qint64 ofCards) const {
    QString figures = cardCount(ofCards) + dot + setCopiesAndValue(currency);
    if (!selectedCard.isEmpty())
        figures += dot + selectedCard;
    // Both values go in through a single arg call, so a "%1" inside the set name is not filled in
    // a second time.
    return tr("Set '%1': %2").arg(setName, figures);
}

QString CardListTotals::setSelectionSummary(const Currency& currency,
                                            const QString& setName) const {
    return tr("Set '%1': %2")
        .arg(setName, tr("%1 selected").arg(countFormat().formatScaled(cards)) + dot +
                          setCopiesAndValue(currency));
}
