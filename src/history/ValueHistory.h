#pragma once

#include "history/ValuePoint.h"

#include <QList>
#include <QString>

class Database;

// The collection's value over time (Value_History): a snapshot holds one row for the whole
// collection (an empty set name) and one per card set, dated by day. Recording again on the
// same day replaces that day's rows, so the last snapshot of a day is the one kept.
class ValueHistory {
public:
    explicit ValueHistory(Database& db) : m_db(db) {}

    // Takes today's (or the given day's) figures, in one transaction. Throws AppError.
    void record(const QDate& day = QDate::currentDate());
    // The collection's points (setName empty) or one set's, oldest first.
    QList<ValuePoint> series(const QString& setName = {});
    // The sets that appear in the history, by name.
    QStringList sets();
    // Whether a snapshot of that day is already stored.
    bool hasSnapshot(const QDate& day);

    static QString dayText(const QDate& day) { return day.toString(Qt::ISODate); }

private:
    ValuePoint collectionNow();

    Database& m_db;
};
