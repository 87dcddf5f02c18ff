#pragma once

#include <QDate>

// One day's figures of the collection, or of one card set, in the value history.
struct ValuePoint {
    QDate date;
    qint64 cards = 0; // the collection: every card; a set: the distinct cards owned in it
    qint64 copies = 0;
    qint64 valueCents = 0;

    bool operator==(const ValuePoint&) const = default;
};
