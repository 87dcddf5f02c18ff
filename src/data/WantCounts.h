#pragma once

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

// How many copies of a card the collector wants and keeps, and what follows from them: the
// copies still missing and the copies that can go. What is still wanted is never traded, so a
// card is on the want list or the trade list, never on both. Every reader bounds the stored
// counts as the editor does; a bad stored count reads as the nearest bound.
class WantCounts {
    Q_DECLARE_TR_FUNCTIONS(WantCounts)
public:
    static constexpr int standardKeep = 1;
    // Counts beyond any collection: a typing slip must not make a want of millions.
    static constexpr int largestCount = 9999;

    static int bounded(double count);
    // The stored option "DefaultKeep" as a count: the standard keep when it is not a number.
    static int defaultKeep(const QString& stored);

    static qint64 missing(qint64 copies, int wanted);
    static qint64 tradeable(qint64 copies, int keep, int wanted);
    // What the counts mean for one card, for the editor: "keeps 8: you still want 3" when more
    // are wanted than kept, "2 can go" when some can be traded; empty when nothing follows.
    static QString meaning(qint64 copies, int wanted, int keep);
    // The same for many cards at once, where the copies differ: said only when the wanted
    // count holds back more than the keep count.
    static QString meaningForMany(int wanted, int keep);
};
